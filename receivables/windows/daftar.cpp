#include "receivables/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "receivables/windows/bhutang.h"
#include "receivables/windows/bpiutang.h"
#include "receivables/windows/postingpiutang.h"
#include "ui/registri.h"

namespace selvantar {

// The choosers of a return's open item are not opened by name: the return pages, above this
// folder, include them and hand over a receiver. The receivables pages the menu opens register
// here.
void daftarJendelaReceivables()
{
    static const Sesi kosong;
    ui::daftarJendela(QStringLiteral("bpiutang"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new bpiutang(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("bhutang"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new bhutang(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("postingpiutang"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new postingpiutang(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("postingAngsPiutang"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new postingAngsPiutang(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
}

}  // namespace selvantar
