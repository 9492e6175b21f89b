#include "cashbank/windows/daftar.h"

#include "cashbank/windows/Bank.h"
#include "core/database.h"
#include "core/sesi.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaCashbank()
{
    ui::daftarJendela(QStringLiteral("Bank"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Bank(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
}

}  // namespace selvantar
