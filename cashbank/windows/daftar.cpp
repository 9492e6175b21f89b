#include "cashbank/windows/daftar.h"

#include "cashbank/windows/BG.h"
#include "cashbank/windows/Bank.h"
#include "cashbank/windows/Isibg.h"
#include "cashbank/windows/Tkas.h"
#include "core/database.h"
#include "core/sesi.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaCashbank()
{
    static const Sesi kosong;
    ui::daftarJendela(QStringLiteral("Bank"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Bank(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("BG"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new BG(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Isibg"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Isibg(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Tkas"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Tkas(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
