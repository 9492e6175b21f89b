#include "ledger/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "ledger/windows/Hjurnal.h"
#include "ledger/windows/Isijurnal.h"
#include "ledger/windows/sak.h"
#include "ui/registri.h"

namespace selvantar {

namespace {

// A window of type W on the program's connection, for the session of its opener.
template <typename W>
void daftar(const QString& nama)
{
    ui::daftarJendela(nama, [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new W(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace

void daftarJendelaLedger()
{
    daftar<sak>(QStringLiteral("sak"));
    daftar<Isijurnal>(QStringLiteral("Isijurnal"));
    daftar<Hjurnal>(QStringLiteral("Hjurnal"));
}

}  // namespace selvantar
