#include "purchases/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "purchases/windows/TPembelian.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaPurchases()
{
    static const Sesi kosong;
    ui::daftarJendela(QStringLiteral("TPembelian"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new TPembelian(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
