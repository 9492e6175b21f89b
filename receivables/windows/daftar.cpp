/*
 * Fills the window registry with the builders of the receivables and payables windows, so a caller
 * that knows a window's name can open it without including its class. Each builder runs when its
 * window is asked for: it takes the connection at that moment and the session and parent from the
 * context it gets.
 */
#include "receivables/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "receivables/windows/Bpiutang2.h"
#include "receivables/windows/Htpiutang.h"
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
    // Static because the builders run after this function has returned; it also lets the lambdas
    // use it without a capture. It stands in when the context carries no session.
    static const Sesi kosong;
    ui::daftarJendela(QStringLiteral("bpiutang"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new bpiutang(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("bhutang"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new bhutang(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    // Captured by copy in the builders below, which outlive this scope. Without a session the user
    // id is empty.
    const auto user = [](const ui::KonteksJendela& k) { return k.sesi ? k.sesi->userId : QString(); };
    ui::daftarJendela(QStringLiteral("Htpiutang"), [user](const ui::KonteksJendela& k) -> QWidget* {
        return new Htpiutang(database::koneksi(), user(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Hthutang"), [user](const ui::KonteksJendela& k) -> QWidget* {
        return new Hthutang(database::koneksi(), user(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Bpiutang2"), [user](const ui::KonteksJendela& k) -> QWidget* {
        return new Bpiutang2(database::koneksi(), user(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Bhutang2"), [user](const ui::KonteksJendela& k) -> QWidget* {
        return new Bhutang2(database::koneksi(), user(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("postingpiutang"), [user](const ui::KonteksJendela& k) -> QWidget* {
        return new postingpiutang(database::koneksi(), user(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("postingAngsPiutang"), [user](const ui::KonteksJendela& k) -> QWidget* {
        return new postingAngsPiutang(database::koneksi(), user(k), k.induk);
    });
}

}  // namespace selvantar
