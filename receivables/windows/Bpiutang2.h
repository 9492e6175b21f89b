#pragma once
// "REMINDER PIUTANG" / "REMINDER HUTANG": the open receivables (payables) due on a chosen day,
// with their total, the print "Daftar Tagihan" and the move of one item's due date through
// `BhutangJT`. `Bhutang2` is the same window on the payables.
#include <QSqlDatabase>
#include <QWidget>

#include "platform/report/laporan.h"
#include "receivables/daftar_pos.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace selvantar {

class BhutangJT;

// The print of the items due: the layout `ctkreminder` with the company lines, the date shown
// and the signature block.
platform::laporan::Laporan cetakReminder(const QSqlDatabase& db, const daftar_pos::DaftarTagihan& tagihan,
                                         const QString& tanggal);

class Bpiutang2 : public QWidget {
    Q_OBJECT
public:
    Bpiutang2(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    daftar_pos::Sisi sisi() const { return sisi_; }

    QLabel* Label5;  // the title
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label2;  // today
    QDateEdit* DTPicker1;
    QLineEdit* Text1;
    QPushButton* Command2;  // "Tampilkan"
    QTableWidget* flexgrid;
    QLineEdit* tpiutang = nullptr;  // the total of a receivables reminder ...
    QLineEdit* thutang = nullptr;   // ... or of a payables one
    QPushButton* Command1;          // reschedule
    QPushButton* Command3;          // "Cetak"
    QPushButton* Command4;          // "Keluar"

    // The items due on the date chosen.
    void isi_data();
    // Opens the due-date editor for the current row.
    BhutangJT* reschedule();
    void cetak();

protected:
    Bpiutang2(const QSqlDatabase& db, const QString& userId, daftar_pos::Sisi sisi, QWidget* induk);

private:
    daftar_pos::Sisi sisi_;
    QSqlDatabase db_;
    QString userId_;
    QLineEdit* total_;
};

class Bhutang2 : public Bpiutang2 {
    Q_OBJECT
public:
    Bhutang2(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);
};

// "Edit Jatuh Tempo": the new due date of one open item. Its opener makes its own "Update"
// visible; a stored date closes it and shows the opener's list again.
class BhutangJT : public QWidget {
    Q_OBJECT
public:
    BhutangJT(const QSqlDatabase& db, const QString& userId, Bpiutang2* pembuka, QWidget* induk = nullptr);

    QLineEdit* txtnomor;
    QLineEdit* Text2;  // the old due date
    QDateEdit* DTPicker1;
    QLineEdit* Text1;  // the new one
    QPushButton* CPiutang;
    QPushButton* CHutang;

    void update();

private:
    QSqlDatabase db_;
    QString userId_;
    Bpiutang2* pembuka_;
};

}  // namespace selvantar
