#pragma once
// "Transaksi Penjualan" ("Daftar Transaksi Penjualan"): the sales of a date range; a click shows a
// sale's figures and lines. Its openers show the one button they need: "Srt Jalan" (`Command4`,
// the menu and the sales window's "Daftar Transaksi"), "Pilih" for the sale an adjustment refers to
// (`cmdpilih2`) or for the sale to return whole (`cmdpilih`); the purchase window opens it in its
// transfer-receive mode (`Check1`), listing the sales handed over from another database.
#include <functional>
#include <QPointer>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QWidget>

#include "core/sesi.h"
#include "sales/daftar_jual.h"
#include "ui/detail_dokumen.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace selvantar {

class Tpenjualan;

class Htpenjualan : public QWidget {
    Q_OBJECT
public:
    // `pemanggil`: the sales window the picks fill, when it opened the list.
    Htpenjualan(const QSqlDatabase& db, const Sesi& sesi, Tpenjualan* pemanggil = nullptr, QWidget* induk = nullptr);

    // Shows the opener's button: "Command4", "cmdpilih", "cmdpilih2", or "mutasi" for the
    // transfer-receive mode.
    void siapkan(const QString& untuk);
    // From now on "Tampilkan" lists only the sales of customer `kode` (a return's customer picks
    // among its own sales); empty: every customer's.
    void saringPelanggan(const QString& kode) { kodePelanggan_ = kode; }

    // The transfer-receive mode's opener (the purchase window, opened by name): "Pilih" hands it
    // the received sale as named values, "nomor" and "baris" (maps of "kode", "nama", "jumlah",
    // "satuan", "harga", "total"), while `pembuka` is open.
    void aturPenerimaMutasi(QWidget* pembuka, std::function<void(const QVariantMap&)> penerima);

    // "Tampilkan": the list of the date range.
    void isi_data();
    // A click on row `baris`: its figures and lines.
    void tampilDetail(int baris);
    // The picks, the reprint and the delivery note.
    void pilihRetur();
    void pilihPenyesuaian();
    // "Pilih" of the transfer-receive mode: the selected sale received as a purchase.
    void terimaMutasi();
    // "Ambil Data": the database chooser, to pull the sales waiting in another database.
    void ambilData();
    void cetakUlang();
    void suratJalan();

    QLabel* Label7;
    QDateEdit* DTPicker1;  // "Dari"
    QDateEdit* DTPicker2;  // "Sampai"
    QLineEdit* Text1;
    QLineEdit* Text2;
    QCheckBox* Check1;  // hidden: transfer-receive mode
    QPushButton* Command1;  // "Tampilkan"
    QTableView* ListView1;
    QTableWidget* flexgrid;
    QLineEdit* Text3;  // the sale clicked last
    QLineEdit* txttotal;
    QLineEdit* txtbiaya;
    QLineEdit* TxtPPn;
    QLineEdit* totals;
    QLineEdit* txtuangmuka;
    QLineEdit* txtsisa;
    QGroupBox* Frame4;
    QLabel* Label12;  // "= Sudah pernah diproses"
    QPushButton* cmdpilih;
    QPushButton* cmdpilih2;
    QPushButton* Command2;  // "Pilih" (transfer)
    QPushButton* Command3;  // "Ambil Data" (transfer)
    QPushButton* cmd_cetak;  // "Cetak Ulang"
    QPushButton* Command4;   // "Srt Jalan"
    QPushButton* cmdkeluar;

private:
    class Model;
    daftar_jual::Sumber sumber() const;
    QString nomorTerpilih() const;
    void cetak(bool suratJalan);

    QSqlDatabase db_;
    Sesi sesi_;
    QPointer<Tpenjualan> pemanggil_;
    QString kodePelanggan_;
    QPointer<QWidget> pembukaMutasi_;
    std::function<void(const QVariantMap&)> penerimaMutasi_;
    Model* model_;
    ui::KotakDetail kotak_;
};

}  // namespace selvantar
