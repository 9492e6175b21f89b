/*
 * Registers the stock reports: plain lists printed from the report list, period reports and
 * rankings behind buttons of the date-range window, and three windows by name. Most period reports
 * pair a query with a layout and let the window show them. Rankings go through
 * `tampilkanPeringkat`, which gives notice, computes, deals with an empty result and passes the
 * rows to `tampilkanDengan`; the slow-moving list takes similar steps of its own and ends there
 * too. Failures are reported where they occur and end the run, so a later step can rely on the
 * earlier ones.
 */
#include "reports/windows/daftar_stok.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "core/database.h"
#include "core/jam.h"
#include "platform/report/pratinjau.h"
#include "reports/laporan_stok.h"
#include "reports/peringkat.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan6.h"
#include "reports/windows/Flaporan8.h"
#include "reports/windows/flaporan_ket.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/pengirim.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// A report of the date-range window over its period, with the period under the page header.
void tampilkanPeriode(Flaporan2& w, const reports::PerintahLaporan& p)
{
    w.tampilkan(p.layout, p.perintah, p.nilai, w.teksPeriode());
}

// A message with the program's name as its title.
void beritahu(QWidget* induk, const QString& teks) { ui::pesan(induk, teks, ui::judulBawaan()); }

// `userId` stays empty except for the per-user ranking. The nominal ranking passes no progress
// bar, so it computes without one.
void ranking(Flaporan2& w, reports::JenisPeringkat jenis, const QString& userId = {})
{
    reports::PermintaanPeringkat p;
    p.jenis = jenis;
    p.mulai = w.DTPicker1->date();
    p.sampai = w.DTPicker2->date();
    p.userId = userId;
    tampilkanPeringkat(&w, w.bingkai(), jenis == reports::JenisPeringkat::Nominal ? nullptr : w.P1, p, w.teksPeriode());
}

// The slow-moving stock: every item marked, then those with stock and no sale or purchase in the
// period listed per stock account.
void slow(Flaporan2& w)
{
    // The slow-moving list has no ranking kind here, so it borrows the notice of `BestBuy`.
    beritahu(&w, reports::pemberitahuanPeringkat(reports::JenisPeringkat::BestBuy));
    bool adaBarang = false;
    // `adaBarang` is false both after a failure and when there was nothing to mark; the guard's
    // result tells the two apart, so a failure does not also bring up the "empty" message.
    if (!ui::jalankanAtauLapor(&w, [&] { adaBarang = reports::tandaiSlow(w.db(), w.DTPicker1->date(), w.DTPicker2->date()); }))
        return;
    if (!adaBarang) {
        beritahu(&w, reports::pesanPeringkatKosong());
        return;
    }
    platform::laporan::DataLaporan data;
    // This must follow the marking: `perintahSlow` takes no dates, so the period reaches the
    // listing only through the marks just written.
    if (!ui::jalankanAtauLapor(&w, [&] {
            data = reports::baris(w.bingkai(), {QStringLiteral("pbarangr2"), reports::perintahSlow(), {}, true});
        }))
        return;
    // "Label24" and "Label25" are both filled with the period and switched on; "Label18" and
    // "Label19" are only switched on and keep the layout's text.
    tampilkanDengan(&w, w.bingkai(), QStringLiteral("pbarangr2"), std::move(data),
                    {{QStringLiteral("Label4"), QStringLiteral("Slow Moving Inventory")},
                     {QStringLiteral("Label24"), w.Text1->text()},
                     {QStringLiteral("Label25"), w.Text2->text()}},
                    {QStringLiteral("Label18"), QStringLiteral("Label19"), QStringLiteral("Label24"), QStringLiteral("Label25")});
}

// `Option3` is asked first, then `Option4`; any other state, including none chosen, counts as
// `DariEtalase`.
reports::ArahMutasi arahMutasi(const Flaporan2& w)
{
    if (w.Option3->isChecked())
        return reports::ArahMutasi::Semua;
    return w.Option4->isChecked() ? reports::ArahMutasi::DariGudang : reports::ArahMutasi::DariEtalase;
}

}  // namespace

// Labels in `tampil` are made visible after the layout is filled and before the preview gets it.
// `data` is taken by value and moved on, so a caller with a large result can move it in without a
// copy.
bool tampilkanDengan(QWidget* induk, const reports::BingkaiCetak& bingkai, const QString& layout,
                     platform::laporan::DataLaporan data, const QMap<QString, QString>& teks, const QStringList& tampil)
{
    return ui::jalankanAtauLapor(induk, [&] {
        platform::laporan::Laporan r = bingkai.siapkan(layout, std::move(data), teks);
        for (const QString& label : tampil)
            r.setTampil(label, true);
        platform::laporan::tampilkan(induk, r);
    });
}

void tampilkanPeringkat(QWidget* induk, const reports::BingkaiCetak& bingkai, QProgressBar* p1,
                        const reports::PermintaanPeringkat& p, const QMap<QString, QString>& teks,
                        const QStringList& tampil)
{
    const QString pemberitahuan = reports::pemberitahuanPeringkat(p.jenis);
    // An empty notice means the kind has none, and no message box opens.
    if (!pemberitahuan.isEmpty())
        beritahu(induk, pemberitahuan);
    if (p1) {
        p1->setRange(0, 0);  // one query and one pass: busy, with no steps to count
        p1->show();
        // Painted at once, because the query below blocks the event loop and a merely shown bar
        // would appear only after the work was done.
        p1->repaint();
    }
    reports::HasilPeringkat h;
    const bool terbaca = ui::jalankanAtauLapor(induk, [&] { h = reports::peringkat(bingkai.db(), p); });
    // Hidden before any message below, after a failure as well, so no box opens over a bar that
    // still looks busy.
    if (p1) {
        p1->setRange(0, 1);
        p1->hide();
    }
    if (!terbaca)
        return;
    if (!h.adaData) {
        beritahu(induk, reports::pesanPeringkatKosong());
        return;
    }
    // Codes not found are told one message at a time, and the report is still shown afterwards.
    // `as_const` keeps the loop from detaching the Qt list.
    for (const QString& kode : std::as_const(h.tidakKetemu))
        beritahu(induk, QStringLiteral(" gak ketemu : ") + kode);
    tampilkanDengan(induk, bingkai, reports::layoutPeringkat(p.jenis), reports::dataPeringkat(h.baris, h.berubahSaatDibaca), teks, tampil);
}

void daftarLaporanStok()
{
    // The handler copies its code, since the loop variable is gone when it runs; that code alone
    // tells `laporanDaftar` which list to build.
    for (const QString& operasi : reports::operasiDaftar())
        reports_ui::daftarCetak(operasi, [operasi](Laporan& daftar) {
            ui::jalankanAtauLapor(&daftar, [&] {
                platform::laporan::tampilkan(&daftar, reports::laporanDaftar(daftar.bingkai(), operasi, jam::hariIni()));
            });
        });

    Flaporan2::daftarLaporan(QStringLiteral("CmdAssembling"), [](Flaporan2& w) {
        tampilkanPeriode(w, reports::perintahAssembling(w.DTPicker1->date(), w.DTPicker2->date()));
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdAssOpt"), [](Flaporan2& w) {
        // Read once, so the group that filters the query is also the one printed in "Label31",
        // next to the period texts.
        const QString grup = w.Combo4->currentText();
        const reports::PerintahLaporan p = reports::perintahAssembling(w.DTPicker1->date(), w.DTPicker2->date(), grup);
        QMap<QString, QString> teks = w.teksPeriode();
        teks.insert(QStringLiteral("Label31"), grup);
        w.tampilkan(p.layout, p.perintah, p.nilai, teks);
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdCosting"), [](Flaporan2& w) {
        tampilkanPeriode(w, reports::perintahCosting(w.DTPicker1->date(), w.DTPicker2->date()));
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdrugi"), [](Flaporan2& w) {
        // The below-cost log prints no period.
        const reports::PerintahLaporan p = reports::perintahJualRugi(w.DTPicker1->date(), w.DTPicker2->date());
        w.tampilkan(p.layout, p.perintah, p.nilai, {});
    });
    using reports::JenisPeringkat;
    Flaporan2::daftarLaporan(QStringLiteral("JBest"), [](Flaporan2& w) { ranking(w, JenisPeringkat::BestBuy); });
    Flaporan2::daftarLaporan(QStringLiteral("jBanyak2"), [](Flaporan2& w) { ranking(w, JenisPeringkat::Nominal); });
    Flaporan2::daftarLaporan(QStringLiteral("Command10"), [](Flaporan2& w) { ranking(w, JenisPeringkat::BarangMasuk); });
    Flaporan2::daftarLaporan(QStringLiteral("Command8"), [](Flaporan2& w) {
        // Two failures are kept apart: a query that fails is reported by the guard, while an empty
        // optional means the name in `Combo3` belongs to no user. Without the second test the
        // ranking would run with no valid id.
        std::optional<QString> id;
        if (!ui::jalankanAtauLapor(&w, [&] { id = reports::idUser(w.db(), w.Combo3->currentText()); }))
            return;
        if (!id) {
            ui::pesan(&w, QStringLiteral("User tidak terdaftar ! "));
            return;
        }
        ranking(w, JenisPeringkat::BestBuyUser, *id);
    });
    // `slow` already has the handler's signature, so it is registered without a lambda.
    Flaporan2::daftarLaporan(QStringLiteral("cmdSlow"), slow);
    Flaporan2::daftarLaporan(QStringLiteral("cmdMutasi"), [](Flaporan2& w) {
        // The direction is read from the option buttons at the press, together with the dates.
        tampilkanPeriode(w, reports::perintahMutasi(w.DTPicker1->date(), w.DTPicker2->date(), arahMutasi(w)));
    });
    Flaporan2::daftarLaporan(QStringLiteral("cmdrestock"), [](Flaporan2& w) {
        tampilkanPeriode(w, reports::perintahRestock(w.DTPicker1->date(), w.DTPicker2->date()));
    });

    ui::daftarJendela(QStringLiteral("Flaporan6"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Flaporan6(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("flaporan_ket"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new flaporan_ket(database::koneksi(), k.induk);
        // Loaded here and not left to the caller, so opening by name gives a filled window;
        // "Flaporan8" below gets its groups the same way.
        w->muat();
        return w;
    });
    ui::daftarJendela(QStringLiteral("Flaporan8"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Flaporan8(database::koneksi(), k.induk);
        w->isiGrup();
        return w;
    });
}

}  // namespace selvantar
