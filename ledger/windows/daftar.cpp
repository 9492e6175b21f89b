#include "ledger/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "ledger/windows/sak.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaLedger()
{
    ui::daftarJendela(QStringLiteral("sak"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new sak(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
