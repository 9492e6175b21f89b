#include "masterdata/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "masterdata/windows/DPemasok.h"
#include "masterdata/windows/Dbarang.h"
#include "masterdata/windows/Dpelanggan.h"
#include "masterdata/windows/Dsales.h"
#include "masterdata/windows/Kartubarang.h"
#include "masterdata/windows/aksi_barang.h"
#include "ui/jendela_utama.h"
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
    ui::daftarJendela(QStringLiteral("DPemasok"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new DPemasok(database::koneksi(), k.sesi, k.induk);
    });
    // The salesman list; its opener shows "Isi baru" (Command3) or the setup buttons by name.
    ui::daftarJendela(QStringLiteral("Dsales"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Dsales(database::koneksi(), k.sesi, k.induk);
    });
    // The customer list; as the setup wizard's step only when the opener says "setup": opened
    // from the menu, the launcher or the toolbar it is the normal list, wizard running or not.
    ui::daftarJendela(QStringLiteral("Dpelanggan"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Dpelanggan(database::koneksi(), k.sesi, k.induk);
        if (k.nilai.value(QStringLiteral("setup")).toBool())
            w->modeSetup();
        return w;
    });
    // The item list; "setup" true from the opener makes it the wizard's item step. The
    // windows it opens on an item go through the main window, like its menu opens them.
    ui::daftarJendela(QStringLiteral("Dbarang"), [](const ui::KonteksJendela& k) -> QWidget* {
        Dbarang::PembukaJendela buka;
        if (auto* utama = ui::jendelaUtama(k.induk))
            buka = [utama](const QString& nama, const QVariantMap& nilai) {
                return utama->bukaJendela(nama, {}, nilai);
            };
        const bool setup = k.nilai.value(QStringLiteral("setup")).toBool();
        return new Dbarang(database::koneksi(), k.sesi, std::move(buka), setup, k.induk);
    });
    // New item, shelf data, item edit, cost edit and inactive items.
    daftarJendelaBarang();
}

}  // namespace selvantar
