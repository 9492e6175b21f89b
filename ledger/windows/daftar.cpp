#include "ledger/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "core/windows/MDIForm1.h"
#include "ledger/windows/Hjurnal.h"
#include "ledger/windows/Hubung.h"
#include "ledger/windows/Isijurnal.h"
#include "ledger/windows/sak.h"
#include "ledger/windows/JurnalSalah.h"
#include "ledger/windows/Konsolidasi.h"
#include "ledger/windows/valid.h"
#include "ui/registri.h"

namespace selvantar {
namespace {
const Sesi& sesiDari(const ui::KonteksJendela& k)
{
    static const Sesi kosong;
    return k.sesi ? *k.sesi : kosong;
}
}  // namespace

void daftarJendelaLedger()
{
    ui::daftarJendela(QStringLiteral("sak"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new sak(database::koneksi(), sesiDari(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Hubung"), [](const ui::KonteksJendela& k) -> QWidget* {
        // Windows of other folders that it opens by key go through the main window, like its menu.
        std::function<void(const QString&)> buka;
        if (auto* utama = qobject_cast<MDIForm1*>(k.induk))
            buka = [utama](const QString& nama) { utama->bukaJendela(nama); };
        return new Hubung(database::koneksi(), sesiDari(k), std::move(buka), k.induk);
    });
    ui::daftarJendela(QStringLiteral("valid"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new valid(database::koneksi(), sesiDari(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("JurnalSalah"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new JurnalSalah(database::koneksi(), sesiDari(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Konsolidasi"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Konsolidasi(database::koneksi(), sesiDari(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Isijurnal"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Isijurnal(database::koneksi(), sesiDari(k), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Hjurnal"), [](const ui::KonteksJendela& k) -> QWidget* {
        // The journal window and the windows of later folders open inside the main window, like
        // its menu opens them.
        Hjurnal::PembukaJendela buka;
        if (auto* utama = qobject_cast<MDIForm1*>(k.induk))
            buka = [utama](const QString& nama, const std::function<void(QWidget*)>& atur) {
                return utama->bukaJendela(nama, atur);
            };
        return new Hjurnal(database::koneksi(), sesiDari(k), std::move(buka), k.induk);
    });
}

}  // namespace selvantar
