#pragma once
// "Proses Produksi": an assembling. The finished item is chosen with "Hasil" (the item picker's
// product pick), its quantity typed in `Text5` ("=" takes the sum of the material quantities),
// and the materials typed in the stock line grid, which refuses the finished item and any
// quantity above the warehouse stock. The unit cost `Text7` is the material total ÷ the
// quantity. "Proses" writes the assembling (stock/assembling.h) under the number drawn at the
// save; then "Cetak" shows its note and "Simpan Recurring" keeps it as a template, which
// "Ambil Recurring" takes back from the template list.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "stock/assembling.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace selvantar {

class GridStok;

class Produksi : public QWidget {
    Q_OBJECT
public:
    Produksi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // "Transaksi Baru": empty lines and finished item, description "Assembling", reference "-",
    // a new number; the date and the group stay.
    void baru();
    void simpan();
    void cetak();
    void simpanRecurring();
    // A template taken from the list: its header, finished item and repriced lines replace the
    // window's; a take stopped by a missing material counts no line.
    void ambil(const assembling::Ambilan& a);

    // `Text7` := material total ÷ quantity, "0.00" for a quantity that is 0 or not a number.
    void hitungHargaSatuan();

    // The document as the window shows it.
    assembling::Produksi dokumen() const;

    GridStok* grid;
    QLineEdit* txtnomor;
    QDateEdit* DTPicker1;
    QLineEdit* Text2;
    QLineEdit* txtref;
    QLineEdit* txtket;
    QComboBox* Combo2;  // the group
    QLabel* Label13;    // the clock
    QTimer* Timer1;
    QLineEdit* Text3;   // finished item: code
    QLineEdit* Text4;   // name
    QLineEdit* Text5;   // quantity
    QLineEdit* Text6;   // unit
    QLineEdit* Text7;   // unit cost
    QPushButton* Command1;  // "Hasil"
    QLineEdit* txttotal;
    QLineEdit* Text8;  // hidden: the sum of the line quantities
    QPushButton* cmdsimpan;  // "Proses"
    QPushButton* cmdbaru;
    QPushButton* CmdCetak;
    QPushButton* Command2;  // "Ambil Recurring"
    QPushButton* Command3;  // "Simpan Recurring"
    QPushButton* cmdkeluar;

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void tulisNomor();
    void isiGrup();
    void bukaHasil();
    void bukaRecurring();
    void totalBerubah(const QString& teks);
    void jumlahDariBahan();
    void enterJumlah();

    QSqlDatabase db_;
    Sesi sesi_;
};

}  // namespace selvantar
