// Statement speed: the balance sheet (a1) and the trial balance (a2) of a past month over a
// company file of 1,000,000 journal lines, the figures computed and the layout laid out into
// pages, each against one bare indexed grouped SUM over the same lines on the same file just
// before it (after one unmeasured read that brings the file into the page cache). Three rounds on
// fresh copies; the medians are compared. Target: <= 2x.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "reports/neraca.h"

using namespace selvantar;

namespace {

// A past month in the middle of the file's six years, "today" well after it.
const reports::Periode kPeriode{6, 2023};
const QDate kHariIni(2026, 12, 14);

void sampaiJuni(const QSqlDatabase& db, const char* dari)
{
    bench::jumlahPolos(db, QString::fromLatin1(dari), QStringLiteral("2023-07-01"));
}

void BM_Neraca(benchmark::State& state)
{
    bench::ukurLaporan(state, "Neraca (a1)", [](const QSqlDatabase& db) { sampaiJuni(db, "0000"); },
                       [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
        return reports::laporanNeraca(bingkai, reports::neraca(db, kPeriode, kHariIni), " 6", "2023");
    });
}

void BM_NeracaPercobaan(benchmark::State& state)
{
    bench::ukurLaporan(state, "Neraca percobaan (a2)", [](const QSqlDatabase& db) { sampaiJuni(db, "2023-01-01"); },
                       [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
        return reports::laporanNeracaPercobaan(bingkai, reports::neracaPercobaan(db, kPeriode, kHariIni), " 6", "2023");
    });
}

BENCHMARK(BM_Neraca)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeracaPercobaan)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::jalankanBenchmarkLaporan(argc, argv); }
