/*
 * Gathers benchmarks and main() functions under program names during static initialisation; main()
 * then picks one entry by the name it was called by. Only that entry's benchmarks reach the
 * library, while the others stay owned by the map.
 */
#include "bench/program_bersama.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace selvantar::bench::bersama {

namespace {

struct Program {
    Utama utama = nullptr;
    std::vector<std::unique_ptr<benchmark::internal::Benchmark>> benchmark;
};

// Filled while the program starts (static initialisers), in no order between batches.
std::map<std::string, Program>& daftar()
{
    // Built on the first call, so static initialisers in other source files can register whatever
    // their order.
    static std::map<std::string, Program> d;
    return d;
}

}  // namespace

benchmark::internal::Benchmark* simpanBenchmark(const char* program, const char* nama,
                                                benchmark::internal::Function* fungsi)
{
    // operator[] creates a missing entry, so benchmarks and their main() may arrive in either
    // order.
    auto& simpanan = daftar()[program].benchmark;
    simpanan.push_back(std::make_unique<benchmark::internal::FunctionBenchmark>(nama, fungsi));
    // Points to the heap object, so it stays valid when the vector grows.
    return simpanan.back().get();
}

bool simpanProgram(const char* program, Utama utama)
{
    daftar()[program].utama = utama;
    return true;
}

}  // namespace selvantar::bench::bersama

int main(int argc, char** argv)
{
    using namespace selvantar::bench::bersama;
    // "bench/abc" gives "abc"; without a slash argv[0] is used whole.
    const char* garis = std::strrchr(argv[0], '/');
    const std::string nama = garis ? garis + 1 : argv[0];
    const auto program = daftar().find(nama);
    // An entry holding benchmarks but no main() is refused too.
    if (program == daftar().end() || !program->second.utama) {
        std::fprintf(stderr, "%s: jalankan lewat salah satu benchmark di folder yang sama:", nama.c_str());
        for (const auto& [lain, isi] : daftar())
            std::fprintf(stderr, " %s", lain.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The library takes each registered benchmark as its own and keeps it to the end.
    for (auto& b : program->second.benchmark)
        benchmark::internal::RegisterBenchmarkInternal(b.release());
    return program->second.utama(argc, argv);
}
