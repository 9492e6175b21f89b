#pragma once
// "Daftar Costing": the costings of a date range, the lines of the one clicked, and their prints:
// "Cetak Detail" the clicked costing's note (as a reprint, with the user's name), "Cetak Daftar"
// the daily list of the range. "Costing Baru" opens the costing window. It writes nothing.
#include <functional>
#include <QPointer>
#include <QSqlDatabase>

#include "core/sesi.h"
#include "stock/windows/DaftarDokumenStok.h"

namespace selvantar {

// ListView1 is "Header Transaksi", flexgrid "Detail Transaksi".
class HCosting : public DaftarDokumenStok {
    Q_OBJECT
public:
    // Opens a registered window by name, bringing an open one forward (the main window's way).
    using PembukaJendela = std::function<QWidget*(const QString& nama)>;

    HCosting(const QSqlDatabase& db, const Sesi& sesi, PembukaJendela bukaJendela = {}, QWidget* induk = nullptr);

    // Fills the list with the costings from the first date to the last, both included. The
    // chosen costing stays chosen.
    void isi_data() override;
    // The list's row `baris` (0-based) becomes the chosen costing: its lines and total shown.
    void pilihBaris(int baris);
    void cetakDetail();
    void cetakDaftar();
    void costingBaru();

    QPushButton* Command3;  // "Tampilkan"
    QLineEdit* txttotal;
    QLineEdit* Text3;       // hidden: the chosen costing's number
    QPushButton* Command1;  // "Costing Baru"
    QPushButton* Command2;  // "Cetak Detail"
    QPushButton* Command4;  // "Cetak Daftar"
    QPushButton* cmdkeluar;

private:
    Sesi sesi_;
    PembukaJendela bukaJendela_;
    QPointer<QWidget> costing_;  // the costing window opened on its own, without a main window
};

}  // namespace selvantar
