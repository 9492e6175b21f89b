/*
 * Runs the sales profit reports, partner recaps and reward of the date-range window and registers
 * them under its button names. The handlers keep no state: each reads the period, texts and
 * choices from the window at the click. The sales profit reports go straight to the preview, while
 * the item profit, recap and reward reports pass through tampilkanBilaAda, which reads the rows
 * first and opens no preview for an empty result. daftarLaporanLaba has to run before the buttons
 * or the chart window can be used.
 */
#include "reports/windows/laba_jual_ui.h"

#include <cmath>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "core/angka.h"
#include "core/database.h"
#include "platform/report/pratinjau.h"
#include "reports/laba_jual.h"
#include "reports/peringkat.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/GrafikJual.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar::reports_ui {

namespace {

namespace lp = platform::laporan;
using reports::LabaJual;

// A message with the program's name as its title.
void beritahu(QWidget* induk, const QString& teks) { ui::pesan(induk, teks, ui::judulBawaan()); }

// Rows read first: none says "Belum ada data !" and shows nothing; a failure is said.
template <typename Baca, typename Siapkan>
void tampilkanBilaAda(Flaporan2& w, Baca baca, Siapkan siapkan)
{
    lp::DataLaporan data;
    // Reading and building are guarded separately, so the empty check between them only sees rows
    // that were really read.
    if (!ui::jalankanAtauLapor(&w, [&] { data = baca(); }))
        return;
    if (data.jumlahBaris() == 0) {
        beritahu(&w, reports::pesanPeringkatKosong());
        return;
    }
    // The rows are moved into siapkan, so data must not be used after this.
    ui::jalankanAtauLapor(&w, [&] { lp::tampilkan(&w, siapkan(std::move(data))); });
}

// The user report needs an id besides the name, the sales report only a name, and the full report
// neither. In the last case p keeps its empty name and id.
void labaJual(Flaporan2& w, LabaJual jenis)
{
    reports::PilihanLaba p{w.Text1->text(), w.Text2->text(), w.Option1->isChecked(), {}, {}};
    if (jenis == LabaJual::User) {
        p.nama = w.Combo3->currentText();
        std::optional<QString> id;
        if (!ui::jalankanAtauLapor(&w, [&] { id = reports::idUser(w.db(), p.nama); }))
            return;
        // No id is not a failure of the read, so it gets its own message and the report is not
        // run.
        if (!id) {
            ui::pesan(&w, reports::pesanUserTakTerdaftar());
            return;
        }
        p.userId = *id;
    } else if (jenis == LabaJual::Sales) {
        p.nama = w.Combo1->currentText();
    }
    ui::jalankanAtauLapor(&w, [&] {
        lp::tampilkan(&w, reports::laporanLabaJual(w.bingkai(), jenis, w.DTPicker1->date(), w.DTPicker2->date(), p));
    });
}

// OptBKP is asked first, then OptNonBkp; with neither checked the report covers both kinds.
reports::JenisBkp jenisBkp(const Flaporan2& w)
{
    if (w.OptBKP->isChecked())
        return reports::JenisBkp::Bkp;
    return w.OptNonBkp->isChecked() ? reports::JenisBkp::NonBkp : reports::JenisBkp::Semua;
}

void rekap(Flaporan2& w, reports::Rekap jenis)
{
    tampilkanBilaAda(
        w, [&] { return reports::barisRekap(w.db(), jenis, w.DTPicker1->date(), w.DTPicker2->date()); },
        [&](lp::DataLaporan data) {
            return reports::laporanRekap(w.bingkai(), jenis, std::move(data), w.Text1->text(), w.Text2->text());
        });
}

// The amount is checked before any rows are read, because it is what barisReward works with.
void reward(Flaporan2& w)
{
    bool sah = false;
    const double pool = angka::baca(w.txtkode->text(), &sah);
    // An amount that rounds to zero at two decimals counts as none: 0.004 gives 0.4 and rounds to
    // 0, so it is refused, while 0.006 gives 0.6, rounds to 1 and passes.
    if (!sah || std::round(pool * 100) == 0) {
        beritahu(&w, reports::pesanRewardKosong());
        // Puts the cursor back where the amount is typed.
        w.txtkode->setFocus();
        return;
    }
    // Sales summing to 0 leave nothing to share: said, with the title "Pesan".
    tampilkanBilaAda(
        w, [&] { return reports::barisReward(w.db(), pool, w.DTPicker1->date(), w.DTPicker2->date()); },
        [&](lp::DataLaporan data) {
            return reports::laporanReward(w.bingkai(), std::move(data), w.txtkode->text(), w.Text1->text(),
                                          w.Text2->text());
        });
}

}  // namespace

void daftarLaporanLaba()
{
    Flaporan2::daftarLaporan(QStringLiteral("Command1"), [](Flaporan2& w) { labaJual(w, LabaJual::Semua); });
    Flaporan2::daftarLaporan(QStringLiteral("Command5"), [](Flaporan2& w) { labaJual(w, LabaJual::User); });
    Flaporan2::daftarLaporan(QStringLiteral("psales2"), [](Flaporan2& w) { labaJual(w, LabaJual::Sales); });
    Flaporan2::daftarLaporan(QStringLiteral("cmdbkp"), [](Flaporan2& w) {
        // Read once, so the rows and the report built from them use the same choice. Both lambdas
        // run before the handler returns, which makes capturing by reference possible.
        const reports::JenisBkp jenis = jenisBkp(w);
        tampilkanBilaAda(
            w, [&] { return reports::barisLabaBarang(w.db(), jenis, w.DTPicker1->date(), w.DTPicker2->date()); },
            [&](lp::DataLaporan data) {
                return reports::laporanLabaBarang(w.bingkai(), std::move(data), jenis, w.Text1->text(), w.Text2->text());
            });
    });
    Flaporan2::daftarLaporan(QStringLiteral("Command6"), [](Flaporan2& w) { rekap(w, reports::Rekap::Penjualan); });
    Flaporan2::daftarLaporan(QStringLiteral("Command7"), [](Flaporan2& w) { rekap(w, reports::Rekap::Pembelian); });
    Flaporan2::daftarLaporan(QStringLiteral("Command11"), reward);

    // The customer list hands over the names for the customer and user lists.
    ui::daftarJendela(QStringLiteral("GrafikJual"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new GrafikJual(database::koneksi(), k.induk);
        // A list the caller did not hand over comes out empty, as toStringList of a missing value
        // gives no entries.
        w->isiDaftar(k.nilai.value(QStringLiteral("pelanggan")).toStringList(),
                     k.nilai.value(QStringLiteral("user")).toStringList());
        return w;
    });
}

}  // namespace selvantar::reports_ui
