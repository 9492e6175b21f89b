#include "ledger/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "ledger/windows/sak.h"
#include "ledger/windows/Anggaran.h"
#include "ledger/windows/Bbantu.h"
#include "ledger/windows/DSaldo.h"
#include "ledger/windows/perkiraan.h"
#include "ui/registri.h"

namespace selvantar {
namespace {

// A window made on the shared connection with the opener's login state.
template <typename Jendela>
void daftar(const QString& nama)
{
    ui::daftarJendela(nama, [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Jendela(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace

void daftarJendelaLedger()
{
    ui::daftarJendela(QStringLiteral("sak"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new sak(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    daftar<DSaldo>(QStringLiteral("DSaldo"));
    daftar<Bbantu>(QStringLiteral("Bbantu"));
    daftar<Anggaran>(QStringLiteral("Anggaran"));
    daftar<perkiraan>(QStringLiteral("perkiraan"));
}

}  // namespace selvantar
