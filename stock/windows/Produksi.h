#pragma once
// "Proses Produksi": an assembling. The finished item is chosen with "Hasil" (the item picker's
// product pick), its quantity typed in `Text5` ("=" takes the sum of the material quantities),
// and the materials typed in the stock line grid, which refuses the finished item and any
// quantity above the warehouse stock. The unit cost `Text7` is the material total ÷ the
// quantity. "Proses" writes the assembling (stock/assembling.h) under the number drawn at the
// save; then "Cetak" shows its note and "Simpan Recurring" keeps it as a template, which
// "Ambil Recurring" takes back from the template list.
#include <QSqlDatabase>

#include "core/sesi.h"
#include "stock/assembling.h"
#include "stock/windows/JendelaDokumenStok.h"

class QComboBox;
class QLabel;
class QTimer;

namespace selvantar {

class Produksi : public JendelaDokumenStok {
    Q_OBJECT
public:
    Produksi(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // "Transaksi Baru": empty lines and finished item, description "Assembling", reference "-",
    // a new number; the date and the group stay.
    void baru() override;
    // "Proses".
    void simpan() override;
    void cetak() override;
    void simpanRecurring();
    // A template taken from the list: its header, finished item and repriced lines replace the
    // window's; a take stopped by a missing material counts no line.
    void ambil(const assembling::Ambilan& a);

    // `Text7` := material total ÷ quantity, "0.00" for a quantity that is 0 or not a number.
    void hitungHargaSatuan();

    // The document as the window shows it.
    assembling::Produksi dokumen() const;

    QComboBox* Combo2;  // the group
    QLabel* Label13;    // the clock
    QTimer* Timer1;
    QLineEdit* Text3;   // finished item: code
    QLineEdit* Text4;   // name
    QLineEdit* Text5;   // quantity
    QLineEdit* Text6;   // unit
    QLineEdit* Text7;   // unit cost
    QPushButton* Command1;  // "Hasil"
    QLineEdit* Text8;  // hidden: the sum of the line quantities
    QPushButton* Command2;  // "Ambil Recurring"
    QPushButton* Command3;  // "Simpan Recurring"

protected:
    bool eventFilter(QObject* objek, QEvent* peristiwa) override;

private:
    void isiGrup();
    void bukaHasil();
    void bukaRecurring();
    // `Text8` := the sum of the line quantities.
    void jumlahkanBahan();
    void jumlahDariBahan();
    void enterJumlah();
};

}  // namespace selvantar
