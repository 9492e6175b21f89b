#pragma once
// The size a benchmark runs at. SKALA_BENCH (default 1) multiplies every count of rows,
// documents, items and customers a benchmark builds and measures: `make test` runs each
// benchmark once at a small fraction, so that one a change breaks fails there, and `make bench`
// runs them at full size.
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace selvantar::bench {

inline double skalaBench()
{
    const char* teks = std::getenv("SKALA_BENCH");
    const double skala = teks && *teks ? std::atof(teks) : 1.0;
    return skala > 0 ? skala : 1.0;
}

// `n` at the size asked for; at least `paling_sedikit`.
inline int ukuran(int n, int palingSedikit = 1)
{
    return std::max(palingSedikit, int(std::lround(n * skalaBench())));
}

}  // namespace selvantar::bench
