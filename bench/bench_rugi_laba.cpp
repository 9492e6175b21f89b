// Profit-and-loss speed: the monthly profit and loss (a3) and the accumulated one (a12a) of a past
// month, and the comparative balance sheet (a18) of two past months, over a company file of
// 1,000,000 journal lines, the figures computed and the layout laid out into pages, each against
// the same bare indexed grouped SUMs over the same lines on the same file (one per period), run just
// before it (after one unmeasured run that brings the file into the page cache). Three rounds on
// fresh copies; the medians are compared. Target: <= 2x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/berkas_jurnal.h"
#include "reports/bingkai.h"
#include "reports/neraca.h"

using namespace selvantar;

namespace {

constexpr int kBaris = 1000000;
// Past months in the middle of the file's six years, "today" well after them.
const reports::Periode kPeriode{6, 2023};
const reports::Periode kPeriodeKedua{12, 2022};
const QDate kHariIni(2026, 12, 14);

const QString& fixture()
{
    static const bench::BerkasJurnal f(
        bench::skripJurnalBerpasangan(kBaris, QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)")));
    return f.path();
}

std::vector<std::pair<std::string, bench::DuaWaktu>> hasil;

template <typename P, typename F>
void jalankan(benchmark::State& state, const char* nama, P polos, F laporan)
{
    for (auto _ : state) {
        const bench::DuaWaktu m = bench::laporanBanding(fixture(), polos, [&](const QSqlDatabase& db) {
            const reports::BingkaiCetak bingkai(db);
            const auto dokumen = laporan(db, bingkai).susun();
            benchmark::DoNotOptimize(dokumen.jumlahHalaman());
        });
        state.SetIterationTime(m.layanan);
        state.counters["rasio"] = m.layanan / m.polos;
        hasil.emplace_back(nama, m);
    }
}

void BM_RugiLabaBulanan(benchmark::State& state)
{
    jalankan(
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
    jalankan(
        state, "Rugi laba akumulasi (a12a)",
        [](const QSqlDatabase& db) { bench::jumlahPolos(db, QStringLiteral("0000"), QStringLiteral("2023-07-01")); },
        [](const QSqlDatabase& db, const reports::BingkaiCetak& bingkai) {
            return reports::laporanRugiLabaAkumulasi(bingkai, reports::rugiLabaAkumulasi(db, kPeriode, kHariIni),
                                                     reports::labelPerTanggal(kPeriode, kHariIni), "2023");
        });
}

void BM_NeracaKomparatif(benchmark::State& state)
{
    jalankan(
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

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBaris, "baris jurnal", [] { fixture(); }, [] {
        for (const auto& [judul, h] : hasil)
            std::printf("%s: %.3f s, SELECT polos %.3f s, rasio %.2f (target <= 2)\n", judul.c_str(), h.layanan, h.polos,
                        h.layanan / h.polos);
    });
}
