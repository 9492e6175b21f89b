#include "reports/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "reports/windows/FLaporan9.h"
#include "reports/windows/Flaporan.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Laporan.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaReports()
{
    ui::daftarJendela(QStringLiteral("Laporan"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Laporan(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    // The receivable and payable windows hand over the report button to show ("tombol") and
    // their partner ("kode", "nama"); the report list's dispatcher hands over nothing.
    ui::daftarJendela(QStringLiteral("Flaporan2"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Flaporan2(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
        const QString tombol = k.nilai.value(QStringLiteral("tombol")).toString();
        if (!tombol.isEmpty())
            w->serahkan(tombol, k.nilai.value(QStringLiteral("kode")).toString(),
                        k.nilai.value(QStringLiteral("nama")).toString());
        return w;
    });
    ui::daftarJendela(QStringLiteral("Flaporan"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Flaporan(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("FLaporan9"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new FLaporan9(database::koneksi(), k.induk);
    });
}

}  // namespace selvantar
