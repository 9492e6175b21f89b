#include "stock/windows/daftar.h"

#include "core/database.h"
#include "core/sesi.h"
#include "stock/windows/Costing.h"
#include "stock/windows/DJob.h"
#include "stock/windows/DMutasi.h"
#include "stock/windows/DaftarPekerjaan.h"
#include "stock/windows/Estimasi.h"
#include "stock/windows/HCosting.h"
#include "stock/windows/Penyesuaian.h"
#include "stock/windows/Penyesuaian2.h"
#include "stock/windows/isiJob1.h"
#include "stock/windows/Mutasi.h"
#include "stock/windows/Produksi.h"
#include "stock/windows/dassembling.h"
#include "ui/jendela_utama.h"
#include "ui/registri.h"

namespace selvantar {

namespace {

QString userId(const ui::KonteksJendela& k) { return k.sesi ? k.sesi->userId : QString(); }
Sesi sesi(const ui::KonteksJendela& k) { return k.sesi ? *k.sesi : Sesi{}; }

}  // namespace

void daftarJendelaStock()
{
    // The main window's "Stock O&pname" opens it once it has found an item.
    ui::daftarJendela(QStringLiteral("Penyesuaian"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Penyesuaian(database::koneksi(), userId(k), k.induk);
    });
    // The job picker: the cash and bank window and the payables window open it by name.
    DJob::daftarkan();
    // The job list of the main window's menu.
    ui::daftarJendela(QStringLiteral("job"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new DaftarPekerjaan(database::koneksi(), sesi(k), k.induk);
    });
    // The job window: "mode" "edit" or "lihat" with "kode" shows that job; anything else a new one.
    ui::daftarJendela(QStringLiteral("isiJob1"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new isiJob1(database::koneksi(), sesi(k), k.induk);
        const QString mode = k.nilai.value(QStringLiteral("mode")).toString();
        const QString kode = k.nilai.value(QStringLiteral("kode")).toString();
        const bool ada = mode == QLatin1String("edit")    ? w->modeEdit(kode)
                         : mode == QLatin1String("lihat") ? w->modeLihat(kode)
                                                          : true;
        if (!ada) {
            delete w;
            return nullptr;
        }
        return w;
    });
    // "Pe&nyesuaian Per Barang": the re-stock of single items.
    ui::daftarJendela(QStringLiteral("Penyesuaian2"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Penyesuaian2(database::koneksi(), sesi(k), k.induk);
    });
    // "&Mutasi" and the launcher: a transfer between the warehouse and the display shelf.
    ui::daftarJendela(QStringLiteral("Mutasi"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Mutasi(database::koneksi(), sesi(k), k.induk);
    });
    // "&Daftar Mutasi Barang": the transfers of a date range.
    ui::daftarJendela(QStringLiteral("DMutasi"),
                      [](const ui::KonteksJendela& k) -> QWidget* { return new DMutasi(database::koneksi(), k.induk); });
    // "&Costing" and the costing list's "Costing Baru": stock issued to an expense or a job.
    ui::daftarJendela(QStringLiteral("Costing"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Costing(database::koneksi(), sesi(k), k.induk);
    });
    // A job's material estimate: "nomor" the job's code.
    ui::daftarJendela(QStringLiteral("Estimasi"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Estimasi(database::koneksi(), sesi(k), k.induk);
        w->muat(k.nilai.value(QStringLiteral("nomor")).toString());
        return w;
    });
    // The launcher's "Daftar Costing".
    ui::daftarJendela(QStringLiteral("HCosting"), [](const ui::KonteksJendela& k) -> QWidget* {
        // "Costing Baru" opens the costing window inside the main window, like its menu does.
        HCosting::PembukaJendela buka;
        if (auto* utama = ui::jendelaUtama(k.induk))
            buka = [utama](const QString& nama) { return utama->bukaJendela(nama); };
        return new HCosting(database::koneksi(), k.sesi ? *k.sesi : Sesi{}, std::move(buka), k.induk);
    });
    // "&Assembling" and the launcher: one finished item made from materials.
    ui::daftarJendela(QStringLiteral("Produksi"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Produksi(database::koneksi(), sesi(k), k.induk);
    });
    // "&Group Assembling": the active assembling groups.
    ui::daftarJendela(QStringLiteral("dassembling"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new dassembling(database::koneksi(), userId(k), k.induk);
    });
}

}  // namespace selvantar
