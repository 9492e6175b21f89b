/*
 * Picks seeds from the environment or a fixed list, and names test cases by them.
 */
#include "tests/support/benih_uji.h"

#include <cstdlib>

namespace selvantar::uji {

std::vector<unsigned> daftarBenih(const char* variabel, std::initializer_list<unsigned> tetap)
{
    // An empty variable counts as unset; text that starts with no number gives seed 0.
    if (const char* nilai = std::getenv(variabel); nilai && *nilai)
        return {unsigned(std::strtoul(nilai, nullptr, 10))};
    return tetap;
}

std::string namaBenih(const testing::TestParamInfo<unsigned>& info) { return "benih_" + std::to_string(info.param); }

}  // namespace selvantar::uji
