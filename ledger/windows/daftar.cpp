#include "ledger/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "ledger/windows/sak.h"
#include "ledger/windows/JurnalSalah.h"
#include "ledger/windows/Konsolidasi.h"
#include "ledger/windows/valid.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaLedger()
{
    ui::daftarJendela(QStringLiteral("sak"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new sak(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("valid"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new valid(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("JurnalSalah"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new JurnalSalah(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("Konsolidasi"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Konsolidasi(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
