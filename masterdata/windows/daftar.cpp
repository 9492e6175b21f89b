#include "masterdata/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "masterdata/windows/Kartubarang.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaMasterdata()
{
    // The opener names the item in "kode" (the item list's current row).
    ui::daftarJendela(QStringLiteral("Kartubarang"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        auto* w = new Kartubarang(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
        const QString kode = k.nilai.value(QStringLiteral("kode")).toString();
        if (!kode.isEmpty())
            w->tampilkanBarang(kode);
        return w;
    });
}

}  // namespace selvantar
