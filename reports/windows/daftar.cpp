/*
 * Registers the report windows by name, and the reports that are printed from the list or from a
 * window's button by their code or button name. Each registration hands over a lambda that opens a
 * window or computes a report when called, so `daftarJendelaReports` itself reads no report data.
 * Reports started from the list use its connection and printing frame; those of the as-of-date
 * window use that window's frame and day. Both compute and show under a guard that reports a
 * failure. The ledger, stock, sales, purchase and other groups are added by their own functions at
 * the end.
 */
#include "reports/windows/daftar.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>

#include "core/database.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "platform/report/pratinjau.h"
#include "reports/laporan_order.h"
#include "reports/neraca.h"
#include "reports/umur.h"
#include "reports/windows/FLaporan10.h"
#include "reports/windows/FLaporan9.h"
#include "reports/windows/Flaporan.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan4.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/buku_besar_ui.h"
#include "reports/windows/laporan_beli_ui.h"
#include "reports/windows/laporan_jual_ui.h"
#include "reports/windows/laporan_pos_ui.h"
#include "reports/windows/laba_jual_ui.h"
#include "reports/windows/daftar_stok.h"
#include "reports/windows/pengirim.h"
#include "reports/windows/pilihurut.h"
#include "ui/kontrol.h"
#include "ui/pesan.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// A statement the report list prints at once: computed now, shown in its preview; a failure is
// said and nothing is shown.
void cetakLaporanKeuangan(const QString& operasi,
                          std::function<platform::laporan::Laporan(const QSqlDatabase&, const reports::BingkaiCetak&)> laporan)
{
    // The builder is moved into the handler, which keeps it for later runs. It is called inside
    // the guard, so a failing query is reported like a failing preview.
    reports_ui::daftarCetak(operasi, [laporan = std::move(laporan)](Laporan& daftar) {
        ui::jalankanAtauLapor(&daftar, [&] { platform::laporan::tampilkan(&daftar, laporan(daftar.db(), daftar.bingkai())); });
    });
}

void daftarCetakLaporanKeuangan()
{
    // The day is asked for inside the lambda, so a program left running overnight prints the day
    // of the run and not that of registration.
    cetakLaporanKeuangan(QStringLiteral("neraca_grup"), [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
        return reports::laporanNeracaBerjalan(bingkai, reports::neracaBerjalan(db), jam::hariIni());
    });
    cetakLaporanKeuangan(QStringLiteral("neraca_percobaan_grup"),
                         [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
                             return reports::laporanNeracaPercobaanBerjalan(bingkai, reports::neracaPercobaanBerjalan(db),
                                                                            jam::hariIni());
                         });
    using reports::JenisOrder;
    using reports::StatusOrder;
    // One row per order report: its code in the list, then the kind and status given to the
    // builder. "order_jual_dikirim", for instance, becomes `Jual` with `Dikirim`.
    const struct {
        const char* operasi;
        JenisOrder jenis;
        StatusOrder status;
    } order[] = {{"order_beli_dikirim", JenisOrder::Beli, StatusOrder::Dikirim},
                 {"order_beli_kadaluwarsa", JenisOrder::Beli, StatusOrder::Kadaluwarsa},
                 {"order_jual_dikirim", JenisOrder::Jual, StatusOrder::Dikirim},
                 {"order_jual_kadaluwarsa", JenisOrder::Jual, StatusOrder::Kadaluwarsa}};
    for (const auto& o : order)
        cetakLaporanKeuangan(QLatin1String(o.operasi),
                             [jenis = o.jenis, status = o.status](const QSqlDatabase&, const reports::BingkaiCetak& b) {
                                 return reports::laporanOrder(b, jenis, status);
                             });
    cetakLaporanKeuangan(QStringLiteral("rugi_laba_bulan_ini"), [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
        // Read once, so the month queried and the day printed cannot fall on either side of
        // midnight. A run on the last day of March asks for month 3 and prints that same day.
        const QDate hariIni = jam::hariIni();
        return reports::laporanRugiLabaBulanIni(bingkai, reports::rugiLabaBulan(db, {hariIni.month(), hariIni.year()}),
                                                hariIni);
    });
}

// The ageing buttons of the as-of-date window: one bucket of receivables or payables on its day.
void daftarUmurPerTanggal()
{
    using reports::Mitra;
    // Each button stands for a partner kind and a bucket number: "uhutang2" gives `Hutang` with
    // bucket 2.
    const struct {
        const char* tombol;
        Mitra mitra;
        int ember;
    } umur[] = {{"upiutang1", Mitra::Piutang, 1}, {"upiutang2", Mitra::Piutang, 2}, {"upiutang3", Mitra::Piutang, 3},
                {"uhutang1", Mitra::Hutang, 1},   {"uhutang2", Mitra::Hutang, 2},   {"uhutang3", Mitra::Hutang, 3}};
    for (const auto& u : umur)
        Flaporan4::daftarLaporan(QLatin1String(u.tombol), [mitra = u.mitra, ember = u.ember](Flaporan4& w) {
            // The day and its text are read from the window at the press, so one handler serves
            // whatever date is set.
            ui::jalankanAtauLapor(&w, [&] {
                platform::laporan::tampilkan(
                    &w, reports::laporanUmurPerTanggal(w.bingkai(), mitra, ember, w.tanggal(), w.Text1->text()));
            });
        });
}

// Today's ageing of the active partners, printed at once from the report list. The receivable
// ageing shows the list's progress bar while it computes.
void cetakUmurMitra(Laporan& daftar, reports::Mitra mitra)
{
    // Null for the payables, which run without a bar; the later steps test the pointer rather than
    // the kind.
    QProgressBar* p1 = mitra == reports::Mitra::Piutang ? daftar.P1 : nullptr;
    if (p1) {
        // A range of 0 to 0 makes Qt draw a busy bar, without a percentage.
        p1->setRange(0, 0);
        p1->show();
    }
    const QDate hariIni = jam::hariIni();
    QList<reports::BarisUmur> umur;
    const bool terbaca = ui::jalankanAtauLapor(&daftar, [&] { umur = reports::umurMitra(daftar.db(), mitra, hariIni); });
    // Put back before the result is looked at, so a failed query does not leave the bar on the
    // list. The range 0 to 1 ends the busy state.
    if (p1) {
        p1->setRange(0, 1);
        p1->hide();
    }
    // The guard has already told the user of the failure; going on would wrongly add the "no data"
    // message, as the list is still empty.
    if (!terbaca)
        return;
    if (umur.isEmpty()) {
        ui::pesan(&daftar, reports::pesanTidakAdaData(), ui::judulBawaan());
        return;
    }
    // Guarded separately, because building the layout and opening the preview can fail after the
    // figures were read.
    ui::jalankanAtauLapor(&daftar, [&] {
        platform::laporan::tampilkan(&daftar,
                                     reports::laporanUmurMitra(daftar.bingkai(), mitra, umur, ui::teksTanggal(hariIni)));
    });
}

}  // namespace

void daftarJendelaReports()
{
    ui::daftarJendela(QStringLiteral("Laporan"), [](const ui::KonteksJendela& k) -> QWidget* {
        // Stands in when nobody is logged in. The window keeps its own copy of the session, so
        // sharing this one between windows does no harm.
        static const Sesi kosong;
        return new Laporan(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    // The receivable and payable windows hand over the report button to show ("tombol") and
    // their partner ("kode", "nama"); the report list's dispatcher hands over nothing.
    ui::daftarJendela(QStringLiteral("Flaporan2"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Flaporan2(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
        const QString tombol = k.nilai.value(QStringLiteral("tombol")).toString();
        // Without a button name the window opens plainly, for the user to choose; a missing value
        // reads as an empty string and ends up here too.
        if (!tombol.isEmpty())
            w->serahkan(tombol, k.nilai.value(QStringLiteral("kode")).toString(),
                        k.nilai.value(QStringLiteral("nama")).toString());
        return w;
    });
    ui::daftarJendela(QStringLiteral("Flaporan"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Flaporan(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("Flaporan4"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new Flaporan4(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("FLaporan9"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new FLaporan9(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("pilihurut"), [](const ui::KonteksJendela& k) -> QWidget* {
        return new pilihurut(database::koneksi(), k.induk);
    });
    ui::daftarJendela(QStringLiteral("FLaporan10"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new FLaporan10(database::koneksi(), k.induk);
        // The sales list is filled before the window is handed back, so the caller gets it ready
        // for use.
        w->isiSales();
        return w;
    });
    daftarCetakLaporanKeuangan();
    daftarUmurPerTanggal();
    // Both ageings share one function; the partner kind decides the query, the layout and whether
    // the progress bar shows.
    reports_ui::daftarCetak(QStringLiteral("umur_hutang"), [](Laporan& d) { cetakUmurMitra(d, reports::Mitra::Hutang); });
    reports_ui::daftarCetak(QStringLiteral("umur_piutang"), [](Laporan& d) { cetakUmurMitra(d, reports::Mitra::Piutang); });
    reports_ui::daftarLaporanBukuBesar();
    reports_ui::daftarLaporanPos();
    reports_ui::daftarLaporanBeli();
    reports_ui::daftarLaporanJual();
    daftarLaporanStok();
    reports_ui::daftarLaporanLaba();
}

}  // namespace selvantar
