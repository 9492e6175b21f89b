#pragma once
// "Daftar Costing": the costings of a date range, the lines of the one clicked, and their prints:
// "Cetak Detail" the clicked costing's note (as a reprint, with the user's name), "Cetak Daftar"
// the daily list of the range. "Costing Baru" opens the costing window. It writes nothing.
#include <functional>
#include <QPointer>
#include <QSqlDatabase>
#include <QWidget>

#include "core/sesi.h"
#include "ui/registri.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace selvantar {

class ModelDaftar;

class HCosting : public QWidget, public ui::DaftarSegar {
    Q_OBJECT
public:
    // Opens a registered window by name, bringing an open one forward (the main window's way).
    using PembukaJendela = std::function<QWidget*(const QString& nama)>;

    HCosting(const QSqlDatabase& db, const Sesi& sesi, PembukaJendela bukaJendela = {}, QWidget* induk = nullptr);

    // Fills the list with the costings from the first date to the last, both included. The
    // chosen costing stays chosen.
    void isi_data();
    // The list's row `baris` (0-based) becomes the chosen costing: its lines and total shown.
    void pilihBaris(int baris);
    void cetakDetail();
    void cetakDaftar();
    void costingBaru();
    void segarkanDaftar() override { isi_data(); }

    QDateEdit* DTPicker1;  // "Dari"
    QDateEdit* DTPicker2;  // "Sampai"
    QLineEdit* Text1;      // the dates as text
    QLineEdit* Text2;
    QPushButton* Command3;  // "Tampilkan"
    QTableView* ListView1;  // "Header Transaksi"
    QTableView* flexgrid;   // "Detail Transaksi"
    QLineEdit* txttotal;
    QLineEdit* Text3;       // hidden: the chosen costing's number
    QPushButton* Command1;  // "Costing Baru"
    QPushButton* Command2;  // "Cetak Detail"
    QPushButton* Command4;  // "Cetak Daftar"
    QPushButton* cmdkeluar;

    ModelDaftar* modelKepala() const { return kepala_; }
    ModelDaftar* modelRincian() const { return rincian_; }

private:
    QSqlDatabase db_;
    Sesi sesi_;
    ModelDaftar* kepala_;
    ModelDaftar* rincian_;
    PembukaJendela bukaJendela_;
    QPointer<QWidget> costing_;  // the costing window opened on its own, without a main window
};

}  // namespace selvantar
