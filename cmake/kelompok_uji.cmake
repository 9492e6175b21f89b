# Run while building (cmake -P): writes one batch of test files compiled as one file, each file in a
# namespace of its own named after it, so that the helpers, constants and `using namespace` of one
# never meet another's. Each file's includes come first, outside its namespace: inside it they are
# then already included and add nothing. The batch is rewritten only when that text changes, so an
# edit to a test file recompiles its batch without touching the others.
# Benchmark files (BENCH on) are programs of their own put into one (bench/program_bersama.h): each
# file's main() becomes its namespace's `utama`, kept under the file's name, and its BENCHMARK()s
# are kept aside under that name too, registered only when the program runs as that benchmark.
# Input: BERKAS (the files, a list), HASIL (the batch file to write), BENCH (ON or OFF).
set(isi "// Written by cmake/kelompok_uji.cmake while building: do not edit.\n")
if(BENCH)
  string(APPEND isi "#include <benchmark/benchmark.h>\n\n#include \"bench/program_bersama.h\"\n\n"
                    "#undef BENCHMARK\n#define BENCHMARK(fungsi) BENCHMARK_PRIVATE_DECLARE(_benchmark_) = "
                    "::selvantar::bench::bersama::simpanBenchmark(PROGRAM_BENCH, #fungsi, &fungsi)\n")
endif()
foreach(berkas IN LISTS BERKAS)
  file(STRINGS ${berkas} sendiri REGEX "^namespace [A-Za-z_:]+ *{|^#include \".*\\.moc\"")
  if(sendiri AND BENCH)
    message(FATAL_ERROR "${berkas} opens a namespace of its own at its top or includes its moc output: a "
                        "benchmark file may not, so that it can join the others in one program.")
  elseif(sendiri)
    message(FATAL_ERROR "${berkas} now opens a namespace of its own or includes its moc output, so it "
                        "must compile alone: run CMake again (touch tests/CMakeLists.txt).")
  endif()
  if(BENCH)
    # Registered any other way, a benchmark would run in every benchmark of the program.
    file(STRINGS ${berkas} lain REGEX "BENCHMARK_[A-Z_]+\\(|RegisterBenchmark")
    if(lain)
      message(FATAL_ERROR "${berkas}: a benchmark file registers its benchmarks with BENCHMARK(function) only.")
    endif()
  endif()
  file(STRINGS ${berkas} kepala REGEX "^#include ")
  string(JOIN "\n" kepala ${kepala})
  get_filename_component(nama ${berkas} NAME_WE)
  string(MAKE_C_IDENTIFIER "uji_${nama}" ruang)
  if(BENCH)
    string(APPEND isi "\n${kepala}\n#define PROGRAM_BENCH \"${nama}\"\n#define main utama\n"
                      "namespace ${ruang} {\n#include \"${berkas}\"\n}  // namespace ${ruang}\n#undef main\n"
                      "#undef PROGRAM_BENCH\n[[maybe_unused]] static const bool ${ruang}_ada = "
                      "::selvantar::bench::bersama::simpanProgram(\"${nama}\", &${ruang}::utama);\n")
  else()
    string(APPEND isi "\n${kepala}\nnamespace ${ruang} {\n#include \"${berkas}\"\n}  // namespace ${ruang}\n")
  endif()
endforeach()
file(WRITE ${HASIL}.baru "${isi}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HASIL}.baru ${HASIL})
file(REMOVE ${HASIL}.baru)
