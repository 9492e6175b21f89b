/*
 * Builds a report, fills its signature block from the database and opens the preview, all inside
 * one guarded call whose result goes back to the caller.
 */
#include "receivables/windows/cetakan.h"

#include "cashbank/windows/tanda_tangan.h"
#include "platform/report/pratinjau.h"
#include "ui/simpan_ui.h"

namespace selvantar {

bool tampilkanCetakan(QWidget* induk, const QSqlDatabase& db, const std::function<platform::laporan::Laporan()>& buat)
{
    return ui::jalankanAtauLapor(induk, [&] {
        platform::laporan::Laporan r = buat();
        isiTandaTangan(r, db);
        platform::laporan::tampilkan(induk, r);
    });
}

}  // namespace selvantar
