#include "reports/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "reports/windows/FLaporan9.h"
#include "reports/windows/Flaporan.h"
#include "reports/windows/Laporan.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaReports()
{
    ui::daftarJendela(QStringLiteral("Laporan"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Laporan(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("Flaporan"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Flaporan(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("FLaporan9"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new FLaporan9(database::koneksi(), k.induk);
    });
}

}  // namespace selvantar
