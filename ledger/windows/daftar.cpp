#include "ledger/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "ledger/windows/HapusJurnal.h"
#include "ledger/windows/Hjurnal.h"
#include "ledger/windows/Hubung.h"
#include "ledger/windows/Isijurnal.h"
#include "ledger/windows/sak.h"
#include "ledger/windows/JurnalSalah.h"
#include "ledger/windows/Konsolidasi.h"
#include "ledger/windows/Optimasi3.h"
#include "ledger/windows/valid.h"
#include "ledger/windows/Anggaran.h"
#include "ledger/windows/Bbantu.h"
#include "ledger/windows/DSaldo.h"
#include "ledger/windows/perkiraan.h"
#include "ui/jendela_utama.h"
#include "ui/registri.h"

namespace selvantar {
namespace {
const Sesi& sesiDari(const ui::KonteksJendela& k)
{
    static const Sesi kosong;
    return k.sesi ? *k.sesi : kosong;
}

// A window made on the shared connection with the opener's login state.
template <typename Jendela>
void daftar(const QString& nama)
{
    ui::daftarJendela(nama, [](const ui::KonteksJendela& k) -> QWidget* {
        return new Jendela(database::koneksi(), sesiDari(k), k.induk);
    });
}
}  // namespace

void daftarJendelaLedger()
{
    daftar<sak>(QStringLiteral("sak"));
    ui::daftarJendela(QStringLiteral("Hubung"), [](const ui::KonteksJendela& k) -> QWidget* {
        // Windows of other folders that it opens by key go through the main window, like its menu.
        std::function<void(const QString&)> buka;
        if (auto* utama = ui::jendelaUtama(k.induk))
            buka = [utama](const QString& nama) { utama->bukaJendela(nama); };
        return new Hubung(database::koneksi(), sesiDari(k), std::move(buka), k.induk);
    });
    daftar<valid>(QStringLiteral("valid"));
    daftar<JurnalSalah>(QStringLiteral("JurnalSalah"));
    daftar<Konsolidasi>(QStringLiteral("Konsolidasi"));
    daftar<Isijurnal>(QStringLiteral("Isijurnal"));
    ui::daftarJendela(QStringLiteral("Hjurnal"), [](const ui::KonteksJendela& k) -> QWidget* {
        // The journal window and the windows of later folders open inside the main window, like
        // its menu opens them.
        Hjurnal::PembukaJendela buka;
        if (auto* utama = ui::jendelaUtama(k.induk))
            buka = [utama](const QString& nama, const std::function<void(QWidget*)>& atur, const QVariantMap& nilai) {
                return utama->bukaJendela(nama, atur, nilai);
            };
        return new Hjurnal(database::koneksi(), sesiDari(k), std::move(buka), k.induk);
    });
    daftar<DSaldo>(QStringLiteral("DSaldo"));
    daftar<Bbantu>(QStringLiteral("Bbantu"));
    daftar<Anggaran>(QStringLiteral("Anggaran"));
    daftar<perkiraan>(QStringLiteral("perkiraan"));
    daftar<Optimasi3>(QStringLiteral("Optimasi3"));
    daftar<HapusJurnal>(QStringLiteral("HapusJurnal"));
}

}  // namespace selvantar
