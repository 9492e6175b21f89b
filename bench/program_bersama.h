#pragma once
// The benchmarks as one program, as the ordinary build makes them (one link and a few compiles
// instead of one of each per benchmark): cmake/kelompok_uji.cmake compiles each benchmark file
// into it with its main() renamed and its BENCHMARK()s kept aside under the file's name, and
// bench/<file> is a link to the program, which runs as the benchmark it is called by: that one's
// benchmarks registered, its own main() run. A benchmark file is written as a program of its own
// and compiles so where batches are off (`make plain`).
#include <benchmark/benchmark.h>

namespace selvantar::bench::bersama {

using Utama = int (*)(int argc, char** argv);

// Keeps the benchmark `nama` of program `program` aside; what BENCHMARK() returns, for its settings.
benchmark::internal::Benchmark* simpanBenchmark(const char* program, const char* nama,
                                                benchmark::internal::Function* fungsi);

// Keeps `utama` as the main() of program `program`. Returns true, for a static's initialiser.
bool simpanProgram(const char* program, Utama utama);

}  // namespace selvantar::bench::bersama
