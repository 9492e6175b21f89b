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

void daftarJendelaLedger()
{
    ui::daftarJendela(QStringLiteral("sak"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new sak(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("DSaldo"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new DSaldo(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("Bbantu"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Bbantu(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("Anggaran"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Anggaran(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("perkiraan"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new perkiraan(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
