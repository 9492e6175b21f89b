// Profit-and-loss speed: the monthly profit and loss (a3) and the accumulated one (a12a) of a past
// month, and the comparative balance sheet (a18) of two past months, over a company file of
// 1,000,000 journal lines, the figures computed and the layout laid out into pages, each against
// the same bare indexed grouped SUMs over the same lines on the same file (one per period), run just
// before it (after one unmeasured run that brings the file into the page cache). Three rounds on
// fresh copies; the medians are compared. Target: <= 2x.
#include <benchmark/benchmark.h>

#include "bench/laporan_bench.h"
#include "reports/neraca.h"

using namespace selvantar;

namespace {

// Past months in the middle of the file's six years, "today" well after them.
const reports::Periode kPeriode{6, 2023};
const reports::Periode kPeriodeKedua{12, 2022};
const QDate kHariIni(2026, 12, 14);

void BM_RugiLabaBulanan(benchmark::State& state)
{
    bench::ukurLaporan(
        state, "Rugi laba bulanan (a3)",
        [](const QSqlDatabase& db) {
            bench::jumlahPolos(db, QStringLiteral("2023-06-01"), QStringLiteral("2023-07-01"),
                               " AND perkiraan >= '04' AND perkiraan < '07'");
        },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            return reports::laporanRugiLaba(bingkai, reports::rugiLabaBulan(db, kPeriode), " 6", "2023");
        });
}

void BM_RugiLabaAkumulasi(benchmark::State& state)
{
    bench::ukurLaporan(
        state, "Rugi laba akumulasi (a12a)",
        [](const QSqlDatabase& db) { bench::jumlahPolos(db, QStringLiteral("0000"), QStringLiteral("2023-07-01")); },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            return reports::laporanRugiLabaAkumulasi(bingkai, reports::rugiLabaAkumulasi(db, kPeriode, kHariIni),
                                                     reports::labelPerTanggal(kPeriode, kHariIni), "2023");
        });
}

void BM_NeracaKomparatif(benchmark::State& state)
{
    bench::ukurLaporan(
        state, "Neraca komparatif (a18)",
        [](const QSqlDatabase& db) {
            bench::jumlahPolos(db, QStringLiteral("0000"), QStringLiteral("2023-07-01"));
            bench::jumlahPolos(db, QStringLiteral("0000"), QStringLiteral("2023-01-01"));
        },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            const auto banding = reports::komparatif(db, reports::Komparasi::Neraca, kPeriode, kPeriodeKedua);
            return reports::laporanKomparatif(bingkai, reports::Komparasi::Neraca, banding, {" 6", "2023", " 12", "2022"});
        });
}

BENCHMARK(BM_RugiLabaBulanan)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RugiLabaAkumulasi)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeracaKomparatif)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::jalankanBenchmarkLaporan(argc, argv); }
