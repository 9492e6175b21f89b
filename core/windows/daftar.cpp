#include "core/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "core/windows/multiuser.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaCore()
{
    ui::daftarJendela(QStringLiteral("multiuser"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new multiuser(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
