#pragma once
// The figures of a `make bench` run. Each benchmark prints its own lines and also notes here every
// figure it compares with a baseline, so that the run ends with one table of them
// (bench/tabel.sh) in which a figure above its target is marked.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace selvantar::bench {

// Appends one row "program, figure, baseline, target, ratio" (tab-separated) to the file that
// HASIL_BENCH names; without it (`make test`, a benchmark run by hand) nothing is noted.
// `target` 0: the figure has none.
inline void catatAngka(const std::string& angka, const std::string& pembanding, double rasio, double target)
{
    const char* berkas = std::getenv("HASIL_BENCH");
    if (!berkas || !*berkas)
        return;
    FILE* f = std::fopen(berkas, "a");
    if (!f)
        return;
    char teksTarget[32] = "-";
    if (target > 0)
        std::snprintf(teksTarget, sizeof teksTarget, "%g", target);
    std::fprintf(f, "%s\t%s\t%s\t%s\t%.2f\n", program_invocation_short_name, angka.c_str(), pembanding.c_str(),
                 teksTarget, rasio);
    std::fclose(f);
}

}  // namespace selvantar::bench
