#include "reports/windows/daftar.h"

#include "core/database.h"
#include "core/jam.h"
#include "core/sesi.h"
#include "platform/report/pratinjau.h"
#include "reports/neraca.h"
#include "reports/windows/FLaporan9.h"
#include "reports/windows/Flaporan.h"
#include "reports/windows/Flaporan2.h"
#include "reports/windows/Flaporan4.h"
#include "reports/windows/Laporan.h"
#include "reports/windows/pengirim.h"
#include "ui/registri.h"
#include "ui/simpan_ui.h"

namespace selvantar {

namespace {

// A statement the report list prints at once: computed now, shown in its preview; a failure is
// said and nothing is shown.
void cetakLaporanKeuangan(const QString& operasi,
                          std::function<platform::laporan::Laporan(const QSqlDatabase&, const reports::BingkaiCetak&)> laporan)
{
    reports_ui::daftarCetak(operasi, [laporan = std::move(laporan)](Laporan& daftar) {
        ui::jalankanAtauLapor(&daftar, [&] { platform::laporan::tampilkan(&daftar, laporan(daftar.db(), daftar.bingkai())); });
    });
}

void daftarCetakLaporanKeuangan()
{
    cetakLaporanKeuangan(QStringLiteral("neraca_grup"), [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
        return reports::laporanNeracaBerjalan(bingkai, reports::neracaBerjalan(db), jam::hariIni());
    });
    cetakLaporanKeuangan(QStringLiteral("neraca_percobaan_grup"),
                         [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
                             return reports::laporanNeracaPercobaanBerjalan(bingkai, reports::neracaPercobaanBerjalan(db),
                                                                            jam::hariIni());
                         });
    cetakLaporanKeuangan(QStringLiteral("rugi_laba_bulan_ini"), [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
        const QDate hariIni = jam::hariIni();
        return reports::laporanRugiLabaBulanIni(bingkai, reports::rugiLabaBulan(db, {hariIni.month(), hariIni.year()}),
                                                hariIni);
    });
}

}  // namespace

void daftarJendelaReports()
{
    ui::daftarJendela(QStringLiteral("Laporan"), [](const ui::KonteksJendela& k) -> QWidget* {
        static const Sesi kosong;
        return new Laporan(database::koneksi(), k.sesi ? *k.sesi : kosong, k.induk);
    });
    // The receivable and payable windows hand over the report button to show ("tombol") and
    // their partner ("kode", "nama"); the report list's dispatcher hands over nothing.
    ui::daftarJendela(QStringLiteral("Flaporan2"), [](const ui::KonteksJendela& k) -> QWidget* {
        auto* w = new Flaporan2(database::koneksi(), k.sesi ? k.sesi->userId : QString(), k.induk);
        const QString tombol = k.nilai.value(QStringLiteral("tombol")).toString();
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
    daftarCetakLaporanKeuangan();
}

}  // namespace selvantar
