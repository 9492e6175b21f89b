#pragma once
// "Daftar Mutasi": the transfers between the warehouse and the display shelf of a date range,
// those typed in the transfer window and those the purchase list moved to the shelf, and the
// lines of the one clicked, each in its own unit. It writes nothing.
#include <QSqlDatabase>

#include "stock/windows/DaftarDokumenStok.h"

namespace selvantar {

// ListView1 is "Header Mutasi", flexgrid "Detail Mutasi".
class DMutasi : public DaftarDokumenStok {
    Q_OBJECT
public:
    explicit DMutasi(const QSqlDatabase& db, QWidget* induk = nullptr);

    // Fills the list with the transfers from the first date to the last, both included.
    void isi_data() override;
    // Shows the lines of the list's row `baris` (0-based).
    void tampilRincian(int baris);

    QPushButton* Command1;  // "Tampilkan"
    QPushButton* cmdkeluar;
};

}  // namespace selvantar
