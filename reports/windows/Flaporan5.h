#pragma once
// "Laporan": the ledgers of one account over a date range. It holds the account (number and name,
// chosen with the account picker), the range (two read-only date texts fed by their pickers,
// today when it opens), a progress bar and one "OK" button per ledger, all hidden at one place;
// the report list's dispatcher shows the chosen one: the detail ledger (optionally after
// rebuilding the account's running balances), the general ledger by day, and the flow of the
// account to its counter accounts.
#include <QSqlDatabase>
#include <QWidget>

#include "reports/bingkai.h"
#include "reports/buku_besar.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace selvantar {

class Flaporan5 : public QWidget {
    Q_OBJECT
public:
    Flaporan5(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    void Bbantu_Click();  // detail ledger
    void bbesar_Click();  // general ledger by day
    void aKas_Click();    // account flow

    QGroupBox* Frame1;
    QLabel* Label3;
    QLineEdit* txtkode;
    QLineEdit* txtnama;
    QToolButton* Command1;  // account picker
    QGroupBox* Frame2;
    QLabel* label1;
    QLineEdit* Text1;
    QDateEdit* DTPicker1;
    QLabel* Label2;
    QLineEdit* Text2;
    QDateEdit* DTPicker2;
    QProgressBar* P1;
    QPushButton* Bbantu;
    QPushButton* bbesar;
    QPushButton* aKas;
    QPushButton* Command2;  // "Keluar"

private:
    void pilihAkun();
    // The account's rebuild inside a save; false when it did not complete (said already).
    bool hitung_ulang_perkiraan();
    void tampilkanAkun(reports::LaporanAkun jenis);

    QSqlDatabase db_;
    QString userId_;
    reports::BingkaiCetak bingkai_;
};

}  // namespace selvantar
