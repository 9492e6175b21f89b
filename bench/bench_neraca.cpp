// Statement speed: the balance sheet (a1) and the trial balance (a2) of a past month over a
// company file of 1,000,000 journal lines, the figures computed and the layout laid out into
// pages, each against one bare indexed grouped SUM over the same lines on the same file just
// before it (after one unmeasured read that brings the file into the page cache). Three rounds on
// fresh copies; the medians are compared. Target: <= 2x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/berkas_jurnal.h"
#include "core/sql.h"
#include "reports/bingkai.h"
#include "reports/neraca.h"

using namespace selvantar;

namespace {

constexpr int kBaris = 1000000;
// A past month in the middle of the file's six years, "today" well after it.
const reports::Periode kPeriode{6, 2023};
const QDate kHariIni(2026, 12, 14);

const QString& fixture()
{
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kBaris, QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)")));
    return f.path();
}

std::vector<std::pair<std::string, bench::DuaWaktu>> hasil;

template <typename F>
void jalankan(benchmark::State& state, const char* nama, const char* dari, F laporan)
{
    for (auto _ : state) {
        const bench::DuaWaktu m = bench::laporanBanding(
            fixture(), [&](const QSqlDatabase& db) { bench::jumlahPolos(db, QString::fromLatin1(dari), QStringLiteral("2023-07-01")); },
            [&](const QSqlDatabase& db) {
                const reports::BingkaiCetak bingkai(db);
                const auto dokumen = laporan(db, bingkai).susun();
                benchmark::DoNotOptimize(dokumen.jumlahHalaman());
            });
        state.SetIterationTime(m.layanan);
        state.counters["rasio"] = m.layanan / m.polos;
        hasil.emplace_back(nama, m);
    }
}

void BM_Neraca(benchmark::State& state)
{
    jalankan(state, "Neraca (a1)", "0000", [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
        return reports::laporanNeraca(bingkai, reports::neraca(db, kPeriode, kHariIni), " 6", "2023");
    });
}

void BM_NeracaPercobaan(benchmark::State& state)
{
    jalankan(state, "Neraca percobaan (a2)", "2023-01-01", [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
        return reports::laporanNeracaPercobaan(bingkai, reports::neracaPercobaan(db, kPeriode, kHariIni), " 6", "2023");
    });
}

BENCHMARK(BM_Neraca)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeracaPercobaan)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBaris, "baris jurnal", [] { fixture(); }, [] {
        for (const auto& [judul, h] : hasil)
            std::printf("%s: %.3f s, SELECT polos %.3f s, rasio %.2f (target <= 2)\n", judul.c_str(), h.layanan, h.polos,
                        h.layanan / h.polos);
    });
}
