#pragma once
// "Kartu Barang": one item's stock log over a period, in date order ("Tampilkan") or in the
// order the rows were entered ("Smart Query "), with its opening and closing balance and
// totals; and the carrying of the cashier program's pending sales into the log.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "masterdata/kartu_barang.h"
#include "platform/report/laporan.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace selvantar {

class ModelKartu;

class Kartubarang : public QWidget {
    Q_OBJECT
public:
    Kartubarang(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Fills the card for an item as the item list's "(K)artu" does: its data, today's rows.
    void tampilkanBarang(const QString& kode);

    // What "Cetak" hands to the layout `kmbarang`: the rows of the order last shown.
    kartu::PermintaanCetak permintaanCetak() const;
    // The layout `kmbarang` bound to the card's rows, with the header and balance texts set.
    static platform::laporan::Laporan laporanCetak(const kartu::LaporanKartu& l);

    QLineEdit* Text2;   // code
    QLineEdit* Text4;   // name
    QLineEdit* Text8;   // stock on hand
    QLabel* Label15;    // small unit
    QGroupBox* Frame1;  // "Stock Opname Terakhir"
    QLineEdit* Text6;   // date of the last stock close
    QLineEdit* Text7;   // quantity at that close
    QLabel* Label14;
    QLineEdit* Txttgl1;
    QDateEdit* DTPicker1;
    QLineEdit* Txttgl2;
    QDateEdit* DTPicker2;
    QGroupBox* Frame2;  // "Informasi Mutasi"
    QLabel* Label7;     // "Mutasi": a double click shows the cashier update
    QLineEdit* Text12;  // opening balance
    QLineEdit* txtkeluar;
    QLineEdit* txtmasuk;
    QLineEdit* Txtmutasi;
    QLineEdit* Text13;  // closing balance
    QLineEdit* txtkeluar1;
    QLineEdit* txtmasuk1;
    QLabel* Label22;    // row count
    QLineEdit* Text14;  // entry range of the last date-order display (hidden)
    QLineEdit* Text15;
    QTableView* flexgrid;
    QPushButton* Command1;   // "Tampilkan"
    QPushButton* Command6;   // "Smart Query "
    QPushButton* Command2;   // "Cetak"
    QPushButton* cmdkeluar;  // "Keluar"
    QPushButton* Command3;   // "Update Kartu Penjualan Cashier"
    QProgressBar* P1;

    ModelKartu* model() const { return model_; }

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void tampilkan();
    void tampilTanggal(bool totalBulat, bool ambilRentang);
    void smartQuery();
    void cetak();
    void updateKasir();
    void isiInformasi(const kartu::Tampilan& t, bool totalBulat);
    void kosongkanInformasi();

    QSqlDatabase db_;
    Sesi sesi_;
    ModelKartu* model_;
    kartu::Urutan urutan_ = kartu::Urutan::Tanggal;
};

}  // namespace selvantar
