#pragma once
// What the statement benchmarks share: the company file of 1,000,000 journal lines they read, each
// statement computed and laid out into pages against its bare grouped SUMs on fresh copies of it,
// and the summary line per statement.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/berkas_jurnal.h"
#include "reports/bingkai.h"

namespace selvantar::bench {

inline constexpr int kBarisLaporan = 1000000;

// The statements' file: the journal in balanced pairs over six years from 2020, built once.
inline const QString& berkasLaporan()
{
    static const BerkasJurnal f(skripJurnalBerpasangan(
        kBarisLaporan, QStringLiteral("printf('GL%04d01%04d', i / 2 / 9999 % 10000, i / 2 % 9999 + 1)")));
    return f.path();
}

// A report against its bare-SQL baseline on fresh copies of the file `berkas`: three rounds, each
// reading the file into the page cache with one unmeasured run of the baseline before both are
// measured; the round of the median ratio. `polos` and `laporan` get the copy's connection.
template <typename P, typename L>
inline DuaWaktu laporanBanding(const QString& berkas, P polos, L laporan)
{
    std::vector<DuaWaktu> putaran;
    for (int i = 0; i < 3; ++i) {
        Salinan s(berkas);
        polos(s.db());
        DuaWaktu w;
        w.polos = waktu([&] { polos(s.db()); });
        w.layanan = waktu([&] { laporan(s.db()); });
        putaran.push_back(w);
    }
    std::sort(putaran.begin(), putaran.end(),
              [](const DuaWaktu& a, const DuaWaktu& b) { return a.layanan / a.polos < b.layanan / b.polos; });
    return putaran[1];
}

// A baseline's grouped SUM over the journal lines dated in [dari, sampai), run and read to its
// last row; `saringan` adds to its WHERE (a fixed text).
inline void jumlahPolos(const QSqlDatabase& db, const QString& dari, const QString& sampai, const char* saringan = "")
{
    const QByteArray teks = QByteArray("SELECT perkiraan, SUM(debet), SUM(kredit) FROM djurnal WHERE tanggal >= ? AND "
                                       "tanggal < ?") +
                            saringan + " GROUP BY perkiraan";
    Perintah jumlah(db, teks.constData());
    QSqlQuery& q = jumlah({dari, sampai});
    int n = 0;
    while (q.next())
        ++n;
    benchmark::DoNotOptimize(n);
}

inline std::vector<std::pair<std::string, DuaWaktu>>& hasilLaporan()
{
    static std::vector<std::pair<std::string, DuaWaktu>> semua;
    return semua;
}

// One statement's benchmark: `polos(db)` its baseline, `laporan(db, bingkai)` the report ready to
// lay out.
template <typename P, typename L>
void ukurLaporan(benchmark::State& state, const char* nama, P polos, L laporan)
{
    for (auto _ : state) {
        const DuaWaktu m = laporanBanding(berkasLaporan(), polos, [&](const QSqlDatabase& db) {
            const reports::BingkaiCetak bingkai(db);
            const auto dokumen = laporan(db, bingkai).susun();
            benchmark::DoNotOptimize(dokumen.jumlahHalaman());
        });
        state.SetIterationTime(m.layanan);
        state.counters["rasio"] = m.layanan / m.polos;
        hasilLaporan().emplace_back(nama, m);
    }
}

// main() of a statement benchmark.
inline int jalankanBenchmarkLaporan(int& argc, char** argv)
{
    return jalankanBenchmark(argc, argv, kBarisLaporan, "baris jurnal", [] { berkasLaporan(); }, [] {
        for (const auto& [judul, h] : hasilLaporan())
            std::printf("%s: %.3f s, SELECT polos %.3f s, rasio %.2f (target <= 2)\n", judul.c_str(), h.layanan, h.polos,
                        h.layanan / h.polos);
    });
}

}  // namespace selvantar::bench
