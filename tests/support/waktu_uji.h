#pragma once
// A speed or wait figure that a test measures beside what it checks. A test never fails on it: on
// a machine busy with other work any time can run over, and `make test` must then still say only
// whether the program did the right thing. The figure is printed, and `make bench`, which runs the
// tests listed in bench/uji_waktu.txt, puts it in its table against its target and marks a miss.
#include <cstdio>
#include <string>

#include "bench/hasil.h"

namespace selvantar::uji {

// `angka`: what was measured (e.g. "DaftarOrderBeli: 50.000 order terbuka"), `nilai` its value
// and `batas` the most it should be, in the same unit, and `pembanding` what that bound is
// (e.g. "1.500 ms", "3 x query polos + 1 s"). The table shows nilai / batas against 1.
inline void catatWaktu(const std::string& angka, double nilai, double batas, const std::string& pembanding)
{
    std::printf("%s: %.0f (batas %.0f: %s)%s\n", angka.c_str(), nilai, batas, pembanding.c_str(),
                nilai > batas ? " DI ATAS BATAS" : "");
    bench::catatAngka(angka, pembanding, batas > 0 ? nilai / batas : 0, 1);
}

}  // namespace selvantar::uji
