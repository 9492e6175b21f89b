// Worksheet and daily balance sheet speed: the worksheet (a14) of a past month and the daily
// balance sheet (a24) of a past day over a company file of 1,000,000 journal lines, the figures
// computed and the layout laid out into pages, each against the bare indexed grouped SUMs it needs
// over the same lines on the same file (the worksheet: the lines to the month's end and the
// month's lines; the daily balance sheet: the lines to the day), run just before it (after one
// unmeasured run that brings the file into the page cache). Three rounds on fresh copies; the
// medians are compared. Target: <= 2x.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "reports/neraca.h"

using namespace selvantar;

namespace {

// A past month and day in the middle of the file's six years, "today" well after them.
const reports::Periode kPeriode{6, 2023};
const QDate kHari(2023, 6, 14);
const QDate kHariIni(2026, 12, 14);

void BM_NeracaLajur(benchmark::State& state)
{
    bench::ukurLaporan(
        state, "Neraca lajur (a14)",
        [](const QSqlDatabase& db) {
            bench::jumlahPolos(db, QStringLiteral("0000"), QStringLiteral("2023-07-01"));
            bench::jumlahPolos(db, QStringLiteral("2023-06-01"), QStringLiteral("2023-07-01"));
        },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            return reports::laporanNeracaLajur(bingkai, reports::Lajur::Bulanan,
                                               reports::neracaLajur(db, reports::Lajur::Bulanan, kPeriode, kHariIni),
                                               reports::labelLajur(reports::Lajur::Bulanan, kPeriode, kHariIni), "2023");
        });
}

void BM_NeracaHarian(benchmark::State& state)
{
    bench::ukurLaporan(
        state, "Neraca harian (a24)",
        [](const QSqlDatabase& db) { bench::jumlahPolos(db, QStringLiteral("0000"), QStringLiteral("2023-06-15")); },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            return reports::laporanNeracaHarian(bingkai, reports::neracaHarian(db, kHari, kHariIni), "14/06/2023");
        });
}

BENCHMARK(BM_NeracaLajur)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeracaHarian)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::jalankanBenchmarkLaporan(argc, argv); }
