/*
 * Registers the cash-bank windows by name, each with a factory that builds it on request. The
 * factory takes the session, the parent and, for some windows, the caller's values from the
 * context it is given, so callers need not include the window classes. Until a factory runs, no
 * window exists and no connection is asked for.
 */
#include "cashbank/windows/daftar.h"

#include "cashbank/windows/BG.h"
#include "cashbank/windows/Bank.h"
#include "cashbank/windows/Isibg.h"
#include "cashbank/windows/KartuV.h"
#include "cashbank/windows/Pembetulan.h"
#include "cashbank/windows/Tkas.h"
#include "cashbank/windows/postingvoucher.h"
#include "cashbank/windows/tambahvoucher.h"
#include "core/database.h"
#include "core/sesi.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaCashbank()
{
    // Stands in when the context has no session. It is static because the factories run after this
    // function has returned, and because a lambda can use a static without capturing it.
    static const Sesi kosong;
    ui::daftarJendela(QStringLiteral("Bank"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Bank(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("BG"), [](const ui::KonteksJendela& k) -> QWidget* {
        // Without a session the window gets an empty user id in place of a null dereference.
        return new BG(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Isibg"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Isibg(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("Tkas"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Tkas(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    ui::daftarJendela(QStringLiteral("Pembetulan"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Pembetulan(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
    // The customer windows open the voucher windows with the customer's values.
    ui::daftarJendela(QStringLiteral("tambahvoucher"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new tambahvoucher(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.nilai, k.induk);
    });
    ui::daftarJendela(QStringLiteral("KartuV"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new KartuV(database::koneksi(), k.nilai, k.induk);
    });
    ui::daftarJendela(QStringLiteral("postingvoucher"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new postingvoucher(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
}

}  // namespace selvantar
