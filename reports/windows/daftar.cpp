#include "reports/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "reports/windows/Laporan.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaReports()
{
    ui::daftarJendela(QStringLiteral("Laporan"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Laporan(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
