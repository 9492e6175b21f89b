#include "core/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "core/windows/frmuser.h"
#include "core/windows/multiuser.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaCore()
{
    // The program's first window; a good login opens the main window from there.
    ui::daftarJendela(QStringLiteral("frmuser"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new frmuser(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("multiuser"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new multiuser(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
