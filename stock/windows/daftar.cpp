#include "stock/windows/daftar.h"

#include "core/database.h"
#include "stock/windows/Penyesuaian.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaStock()
{
    // The main window's "Stock O&pname" opens it once it has found an item.
    ui::daftarJendela(QStringLiteral("Penyesuaian"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Penyesuaian(database::koneksi(), k.induk);
    });
}

}  // namespace selvantar
