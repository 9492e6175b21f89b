#pragma once
// "Buku Bantu": one account's journal lines over a date range, with the balance before it, the
// period totals and the closing balance; a click on a line shows its whole journal. Prints the
// ledger through the layout `rdbbantu` (optionally after rebuilding the account's running
// balances) and exports it to a spreadsheet.
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "ledger/buku_bantu.h"
#include "platform/report/laporan.h"
#include "platform/spreadsheet/lembar.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;

namespace selvantar {

class Bbantu : public QWidget {
    Q_OBJECT
public:
    Bbantu(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // The account to show, as the balance list and the picker hand it over; the window refreshes.
    void setAkun(const QString& perkiraan, const QString& nama);

    // The detail grid's headings and widths, 200 rows.
    void tampil();
    // The refresh ("Tampilkan").
    void isi_data();

    // What "Cetak" shows: the layout `rdbbantu` bound to the account's lines in the range, with
    // or without the running balance of each line.
    platform::laporan::Laporan laporanCetak(bool saldoPerBaris) const;
    // What "Export Ke Excel" writes.
    platform::lembar::Lembar lembarEkspor(bool formatOtomatis) const;

    const ledger::BukuBantu& buku() const { return buku_; }

    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QPushButton* Command1;  // account picker
    QLineEdit* Text6;       // from
    QDateEdit* DTPicker2;
    QLineEdit* Text7;       // to
    QDateEdit* DTPicker1;
    QPushButton* Command3;  // "Tampilkan"
    QTableView* ListView1;
    QLineEdit* txtdebet;
    QLineEdit* txtkredit;
    QLineEdit* txtsaldo;    // movement
    QLineEdit* txtSalAwal;
    QLineEdit* TxtSalAkhir;
    QTableWidget* flexgrid;
    QLineEdit* txtdebet2;
    QLineEdit* txtkredit2;
    QLabel* Label8;
    QPushButton* CmdCetak;
    QPushButton* Command9;  // "Export Ke Excel"
    QPushButton* Command2;  // "Keluar"
    QProgressBar* P1;

private:
    void pilihAkun();
    void tampilkanJurnal(int baris);
    void cetak();
    void ekspor();
    QDate mulai() const;
    QDate sampai() const;

    QSqlDatabase db_;
    Sesi sesi_;
    ledger::BukuBantu buku_;
    class Model;
    Model* model_;
};

}  // namespace selvantar
