#pragma once
// "Rekonsiliasi": an account's journal lines of a date range not yet reconciled, with a tick
// box each; "Valid" marks the ticked ones reconciled.
#include <QSqlDatabase>
#include <QWidget>

#include "ledger/rekonsiliasi.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace selvantar {
struct Sesi;

class valid : public QWidget {
    Q_OBJECT
public:
    valid(const QSqlDatabase& db, const Sesi& sesi, QWidget* induk = nullptr);

    // Refills the list for the account and the dates shown.
    void isi_data();

    QLineEdit* txtkode;  // account number
    QLineEdit* txtnama;  // account name
    QPushButton* Command1;  // opens the account picker
    QDateEdit* DTPicker2;   // "Dari Tanggal"
    QLineEdit* Text1;
    QDateEdit* DTPicker1;   // "Sampai Tanggal"
    QLineEdit* Text7;
    QTreeWidget* ListView1;
    QPushButton* cmdsimpan;  // "Valid"
    QPushButton* Command2;   // "Keluar"

    // Where each list row keeps its place in the lines listed.
    static constexpr int peranIndeks = Qt::UserRole + 1;

private:
    void pilihPerkiraan();
    void validkan();

    QSqlDatabase db_;
    QString userId_;
    QList<ledger::BarisRekonsiliasi> baris_;  // as listed: the save checks them again
};

}  // namespace selvantar
