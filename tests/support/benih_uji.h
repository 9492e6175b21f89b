#pragma once
// The seeds a seeded random test runs. By default the fixed list, so that a run is never red by
// chance (a seed that once found a fault joins the list); with the test's variable set, that one
// seed instead, which is how `make acak` tries new seeds and how a printed seed is repeated.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace selvantar::uji {

std::vector<unsigned> daftarBenih(const char* variabel, std::initializer_list<unsigned> tetap);

// A parameterised test's name for its seed: "benih_<n>".
std::string namaBenih(const testing::TestParamInfo<unsigned>& info);

}  // namespace selvantar::uji
