#include "purchases/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "purchases/windows/Hopembelian.h"
#include "purchases/windows/Htpembelian.h"
#include "purchases/windows/TPembelian.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaPurchases()
{
    static const Sesi kosong;
    ui::daftarJendela(QStringLiteral("TPembelian"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new TPembelian(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    // Opened by the purchase window's order button, its picks go back to that window.
    ui::daftarJendela(QStringLiteral("Hopembelian"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Hopembelian(database::koneksi(), k.sesi ? *k.sesi : kosong, qobject_cast<TPembelian*>(k.induk),
                               k.induk);
    });
    // The purchase list; "pilih" names the pick button its opener shows, whose pick goes back
    // through the opener's receiver.
    ui::daftarJendela(QStringLiteral("Htpembelian"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Htpembelian(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
        w->siapkan(k.nilai.value(QStringLiteral("pilih")).toString(), k.penerima);
        return w;
    });
}

}  // namespace selvantar
