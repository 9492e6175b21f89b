#pragma once
// "Piutang" / "Hutang": the receivable (or payable) documents of a date range, open ones on the
// tab "Belum Lunas" (overdue ones red) and settled ones on "Sudah Lunas"; a click shows a
// document's lines, and a settled document can be deleted with its lines. `Hthutang` is the
// same window on the payables.
#include <QSqlDatabase>
#include <QWidget>

#include "receivables/daftar_pos.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace selvantar {

class Htpiutang : public QWidget {
    Q_OBJECT
public:
    Htpiutang(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);

    QDateEdit* DTPicker1;  // "Dari"
    QDateEdit* DTPicker2;  // "Sampai"
    QLineEdit* Text1;      // hidden copies of the two dates
    QLineEdit* Text2;
    QTabWidget* SSTab1;
    QTableView* ListView1;  // "Belum Lunas"
    QTableView* ListView2;  // "Sudah Lunas"
    QLineEdit* totals;
    QTableWidget* flexgrid;
    QLineEdit* txttotal;
    QPushButton* cmdhapus;
    QPushButton* cmdkeluar;

    // The open list, and the settled list, of the date range.
    void isi_data();
    void isi_data2();
    // The lines of the document on that row of the list shown.
    void tampilDetail(QTableView* daftar, int baris);
    // Deletes the settled document selected, after asking.
    void hapus();

protected:
    Htpiutang(const QSqlDatabase& db, const QString& userId, daftar_pos::Sisi sisi, QWidget* induk);

private:
    class Model;
    void gantiTab(int tab);
    void tampil_detail();
    void aturTotal();

    daftar_pos::Sisi sisi_;
    QSqlDatabase db_;
    QString userId_;
    Model* terbuka_;
    Model* lunas_;
};

class Hthutang : public Htpiutang {
    Q_OBJECT
public:
    Hthutang(const QSqlDatabase& db, const QString& userId, QWidget* induk = nullptr);
};

}  // namespace selvantar
