#include "sales/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "sales/windows/Tpenjualan.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaSales()
{
    static const Sesi kosong;
    ui::daftarJendela(QStringLiteral("Tpenjualan"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Tpenjualan(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
