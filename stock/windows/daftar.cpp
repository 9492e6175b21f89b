#include "stock/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "stock/windows/Penyesuaian.h"
#include "stock/windows/Penyesuaian2.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaStock()
{
    // The main window's "Stock O&pname" opens it once it has found an item.
    ui::daftarJendela(QStringLiteral("Penyesuaian"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Penyesuaian(database::koneksi(), k.induk);
    });
    // "Pe&nyesuaian Per Barang": the re-stock of single items.
    ui::daftarJendela(QStringLiteral("Penyesuaian2"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Penyesuaian2(database::koneksi(), k.sesi ? *k.sesi : Sesi{}, k.induk);
    });
}

}  // namespace selvantar
