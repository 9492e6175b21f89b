#include "integration/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "integration/windows/JRetail.h"
#include "integration/windows/SimpleClientMain.h"
#include "ui/registri.h"

namespace selvantar {

namespace {

// A window of the company file, for the session of its opener.
template <typename Jendela>
void daftar(const QString& nama)
{
    ui::daftarJendela(nama, [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Jendela(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace

void daftarJendelaIntegration()
{
    daftar<JRetail>(QStringLiteral("JRetail"));
    daftar<SimpleClientMain>(QStringLiteral("SimpleClientMain"));
}

}  // namespace selvantar
