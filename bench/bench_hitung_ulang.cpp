// Recompute speed: the quick recompute (`hitung_ulang_total`) and the full recompute
// (`hitungUlangPenuh`) of the running account totals over a company file of 1,000,000 journal
// lines, each against one bare "SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal GROUP BY
// perkiraan" on the same file just before it. Each recompute runs in its own save (the save lock,
// one transaction, synced to disk at the end), as the balance window runs it. Three rounds on
// fresh copies; the medians are compared. Targets: quick <= 2x the bare query, full <= 10x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include <QSqlQuery>

#include "core/hak.h"
#include "bench/berkas_jurnal.h"
#include "bench/ukuran.h"
#include "core/simpan.h"
#include "core/sql.h"
#include "ledger/saldo.h"

using namespace selvantar;

namespace {

const int kBaris = bench::ukuran(1000000);
const QString kUser = QStringLiteral("01");

// Four lines to a journal number.
const QString& fixture()
{
    static const bench::BerkasJurnal f(bench::skripJurnalBerpasangan(
        kBaris, QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)")));
    return f.path();
}

struct Waktu {
    double dinding = 0.0;  // seconds
    double cpu = 0.0;
};

template <typename F>
Waktu ukur(F f)
{
    const std::clock_t c0 = std::clock();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
            double(std::clock() - c0) / CLOCKS_PER_SEC};
}

Waktu polos(const QSqlDatabase& db)
{
    return ukur([&] {
        QSqlQuery q = sql::jalankan(db, QStringLiteral("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal "
                                                       "GROUP BY perkiraan"));
        int n = 0;
        while (q.next())
            ++n;
        benchmark::DoNotOptimize(n);
    });
}

struct Hasil {
    Waktu layanan;
    Waktu sql;
};
std::vector<std::pair<std::string, Hasil>> hasil;

template <typename F>
void jalankan(benchmark::State& state, const char* nama, F hitung)
{
    for (auto _ : state) {
        std::vector<Hasil> putaran;
        for (int i = 0; i < 3; ++i) {
            bench::Salinan s(fixture());
            Hasil h;
            h.sql = polos(s.db());
            h.layanan = ukur([&] {
                Simpanan simpan(s.db(), kUser);
                hitung(simpan);
                simpan.selesai();
            });
            putaran.push_back(h);
        }
        std::sort(putaran.begin(), putaran.end(),
                  [](const Hasil& a, const Hasil& b) { return a.layanan.dinding / a.sql.dinding < b.layanan.dinding / b.sql.dinding; });
        const Hasil& m = putaran[1];
        state.SetIterationTime(m.layanan.dinding);
        state.counters["rasio"] = m.layanan.dinding / m.sql.dinding;
        hasil.emplace_back(nama, m);
    }
}

void BM_HitungUlangCepat(benchmark::State& state)
{
    jalankan(state, "Hitung ulang cepat", [](Simpanan& s) { ledger::hitung_ulang_total(s, hak::saldoPerkiraan); });
}

void BM_HitungUlangPenuh(benchmark::State& state)
{
    jalankan(state, "Hitung ulang penuh", [](Simpanan& s) { ledger::hitungUlangPenuh(s); });
}

BENCHMARK(BM_HitungUlangCepat)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitungUlangPenuh)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::jalankanBenchmark(argc, argv, kBaris, "baris jurnal", [] { fixture(); }, [] {
        for (const auto& [judul, h] : hasil) {
            std::printf("%s: %.2f s (CPU %.2f s), SELECT polos %.2f s (CPU %.2f s), rasio %.2f (target <= %s)\n",
                        judul.c_str(), h.layanan.dinding, h.layanan.cpu, h.sql.dinding, h.sql.cpu,
                        h.layanan.dinding / h.sql.dinding, judul.find("cepat") != std::string::npos ? "2" : "10");
        }
    });
}
