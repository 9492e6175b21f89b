#include "integration/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "integration/windows/JRetail.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaIntegration()
{
    ui::daftarJendela(QStringLiteral("JRetail"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new JRetail(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
