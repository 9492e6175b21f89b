#pragma once
// main() of a benchmark whose figures the library times itself, as pairs: a service's benchmark
// and its baseline's. After the run each pair's ratio of real times is printed and noted for the
// run's table (bench/hasil.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "bench/hasil.h"

namespace selvantar::bench {

struct Pasangan {
    const char* angka;       // the figure's name in the table
    const char* layanan;     // the service's benchmark, as the library names it ("BM_BacaJson/10")
    const char* polos;       // the baseline's
    const char* pembanding;  // what the baseline is
    double target;           // 0: none
};

// Prints what the console reporter prints and keeps each benchmark's real time by its name
// without the library's suffixes ("/iterations:5", "/real_time", "/min_time:2.000").
class PencatatWaktu : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred)
                continue;
            std::string nama = r.benchmark_name();
            for (const char* akhiran : {"/iterations:", "/real_time", "/min_time:", "/manual_time"})
                if (const auto i = nama.find(akhiran); i != std::string::npos)
                    nama.erase(i);
            waktu[nama] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> waktu;
};

inline int jalankanPasangan(int argc, char** argv, const std::vector<Pasangan>& pasangan)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    PencatatWaktu pencatat;
    benchmark::RunSpecifiedBenchmarks(&pencatat);
    benchmark::Shutdown();
    for (const Pasangan& p : pasangan) {
        const auto layanan = pencatat.waktu.find(p.layanan);
        const auto polos = pencatat.waktu.find(p.polos);
        if (layanan == pencatat.waktu.end() || polos == pencatat.waktu.end())
            continue;  // left out by --benchmark_filter
        const double rasio = layanan->second / polos->second;
        std::printf("%s: %s / %s, rasio %.2f", p.angka, p.layanan, p.polos, rasio);
        if (p.target > 0)
            std::printf(" (target <= %g)", p.target);
        std::printf("\n");
        catatAngka(p.angka, p.pembanding, rasio, p.target);
    }
    return 0;
}

}  // namespace selvantar::bench
