/*
 * Gives each sales window a name and a function that builds it, so other code can open it through
 * the registry without including its class. The functions run later, each time a window is asked
 * for, and take session, parent and options from the context passed to them. daftarJendelaSales
 * must therefore run before one of these names is opened.
 */
#include "sales/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "sales/windows/Htpenjualan.h"
#include "sales/windows/Hopenjualan.h"
#include "sales/windows/Tpenjualan.h"
#include "sales/windows/konfirmasi_harga.h"
#include "sales/windows/postingppnkeluaran.h"
#include "ui/pesan.h"
#include "ui/registri.h"

namespace selvantar {

void daftarJendelaSales()
{
    // Stands in when the context carries no session. It is static because the functions below run
    // after this one has returned and refer to it without a capture.
    static const Sesi kosong;
    ui::daftarJendela(QStringLiteral("Tpenjualan"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Tpenjualan(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    // Its picks fill the sales window that opened it; the purchase window opens it to receive a
    // transferred sale ("mode" "mutasi").
    ui::daftarJendela(QStringLiteral("Htpenjualan"), [](const ui::KonteksJendela& k) -> QWidget* {
        // The cast gives null when the opener is not the sales window, as with the purchase
        // window; the plain parent is passed separately.
        auto* w = new Htpenjualan(database::koneksi(), k.sesi ? *k.sesi : kosong, qobject_cast<Tpenjualan*>(k.induk),
                                  k.induk);
        if (k.nilai.value(QStringLiteral("mode")).toString() == QStringLiteral("mutasi")) {
            w->siapkan(QStringLiteral("mutasi"));
            w->aturPenerimaMutasi(k.induk, k.penerima);
        }
        else
            w->siapkan(k.nilai.value(QStringLiteral("pilih")).toString());
        w->saringPelanggan(k.nilai.value(QStringLiteral("pelanggan")).toString());
        return w;
    });
    ui::daftarJendela(QStringLiteral("Hopenjualan"), [](const ui::KonteksJendela& k) -> QWidget* {
        // Here too the sales window pointer is null for another kind of opener.
        auto* w = new Hopenjualan(database::koneksi(), k.sesi ? *k.sesi : kosong, qobject_cast<Tpenjualan*>(k.induk),
                                  k.induk);
        // The order page's order button shows the pick for a further down payment.
        if (k.nilai.value(QStringLiteral("pilih")).toString() == QLatin1String("cmdPilihOrder"))
            w->tampilkanPilihOrder();
        return w;
    });
    ui::daftarJendela(QStringLiteral("cekhpp"), [](const ui::KonteksJendela& k) -> QWidget* {
        const Sesi& sesi = k.sesi ? *k.sesi : kosong;
        // Without the right no window is built: the user gets the message and the caller gets a
        // null pointer.
        if (!sesi.boleh(konfirmasi_harga::hakKonfirmasi)) {
            ui::pesan(k.induk, konfirmasi_harga::pesanTanpaHak(), QStringLiteral("Pesan"));
            return nullptr;
        }
        return new cekhpp(database::koneksi(), sesi, k.induk);
    });
    ui::daftarJendela(QStringLiteral("postingppnkeluaran"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new postingppnkeluaran(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
    });
}

}  // namespace selvantar
