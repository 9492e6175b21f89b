#pragma once
// "Daftar Mutasi": the transfers between the warehouse and the display shelf of a date range,
// those typed in the transfer window and those the purchase list moved to the shelf, and the
// lines of the one clicked, each in its own unit. It writes nothing.
#include <QSqlDatabase>
#include <QWidget>

#include "ui/registri.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class DMutasi : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    explicit DMutasi(const QSqlDatabase& db, QWidget* induk = nullptr);

    // Fills the list with the transfers from the first date to the last, both included.
    void isi_data();
    // Shows the lines of the list's row `baris` (0-based).
    void tampilRincian(int baris);
    void segarkanDaftar() override { isi_data(); }

    QDateEdit* DTPicker1;  // "Dari"
    QDateEdit* DTPicker2;  // "Sampai"
    QLineEdit* Text1;      // hidden copies of the dates
    QLineEdit* Text2;
    QPushButton* Command1;  // "Tampilkan"
    QTableView* ListView1;  // "Header Mutasi"
    QTableView* flexgrid;   // "Detail Mutasi"
    QPushButton* cmdkeluar;

    ModelDaftar* modelKepala() const { return kepala_; }
    ModelDaftar* modelRincian() const { return rincian_; }

private:
    QSqlDatabase db_;
    ModelDaftar* kepala_;
    ModelDaftar* rincian_;
};

}  // namespace selvantar
