#pragma once
// "Penyesuaian Barang": the re-stock of one item as the account chooser prepared it. "Proses"
// posts it (stock/restock.h) and shows the stored numbers; "Cetak" then shows the note
// "Nota Re-Stock". Closing it empties the re-stock list behind it and brings that list back.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "platform/report/laporan.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace selvantar {

// The note of a stored re-stock: its lines with its header, the company's name, address and
// telephone, and the journal number given. Throws Galat when the rows cannot be read.
platform::laporan::Laporan notaReStock(const QSqlDatabase& db, const QString& nomorRs, const QString& nomorJurnal);

class PenyesuaianB : public QWidget {
    Q_OBJECT
public:
    // The grid's columns.
    enum Kolom { KolKode, KolNama, KolJumlah, KolSatuan, KolHarga, KolTotal, KolStok, JumlahKolom };

    PenyesuaianB(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The line: the item, the quantity Q, its average cost P shown in the "Standard" format (also
    // in `beli`), the total Q × P as shown, and the item's total stock in the hidden column.
    void setBaris(const QString& kode, const QString& nama, const QString& satuan, double jumlah, double hpp,
                  double stokTotal);

    void proses();
    void cetak();

    QLineEdit* txtnomorrs;  // "Nomor"
    QLineEdit* txtnomor;    // "Nomor Jurnal"
    QLineEdit* Text2;       // the date as text
    QDateEdit* DTPicker1;
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QLineEdit* txtket;
    QRadioButton* untung;  // "Keuntungan"
    QRadioButton* rugi;    // "Kerugian"
    QTableWidget* flexgrid;
    QLineEdit* beli;       // the price over the "Harga Satuan" cell
    QLineEdit* Text1;      // the item's total stock before the re-stock (hidden)
    QCheckBox* Check1;     // "Gudang": the location (hidden)
    QLabel* Label5;        // the clock (hidden)
    QTimer* Timer1;
    QPushButton* cmdsimpan;  // "Proses"
    QPushButton* CmdCetak;   // "Cetak"
    QPushButton* Command2;   // "Keluar"

protected:
    void closeEvent(QCloseEvent* peristiwa) override;
    void resizeEvent(QResizeEvent* peristiwa) override;

private:
    QString teksSel(int kolom) const;
    void letakkanBeli();

    QSqlDatabase db_;
    Sesi sesi_;
};

}  // namespace selvantar
