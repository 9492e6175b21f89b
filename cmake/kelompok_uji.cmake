# Run while building (cmake -P): writes one batch of test files compiled as one file, each file in a
# namespace of its own named after it, so that the helpers, constants and `using namespace` of one
# never meet another's. Each file's includes come first, outside its namespace: inside it they are
# then already included and add nothing. The batch is rewritten only when that text changes, so an
# edit to a test file recompiles its batch without touching the others.
# Input: BERKAS (the test files, a list), HASIL (the batch file to write).
set(isi "// Written by cmake/kelompok_uji.cmake while building: do not edit.\n")
foreach(berkas IN LISTS BERKAS)
  file(STRINGS ${berkas} sendiri REGEX "^namespace [A-Za-z_:]+ *{|^#include \".*\\.moc\"")
  if(sendiri)
    message(FATAL_ERROR "${berkas} now opens a namespace of its own or includes its moc output, so it "
                        "must compile alone: run CMake again (touch tests/CMakeLists.txt).")
  endif()
  file(STRINGS ${berkas} kepala REGEX "^#include ")
  string(JOIN "\n" kepala ${kepala})
  get_filename_component(nama ${berkas} NAME_WE)
  string(MAKE_C_IDENTIFIER "uji_${nama}" ruang)
  string(APPEND isi "\n${kepala}\nnamespace ${ruang} {\n#include \"${berkas}\"\n}  // namespace ${ruang}\n")
endforeach()
file(WRITE ${HASIL}.baru "${isi}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HASIL}.baru ${HASIL})
file(REMOVE ${HASIL}.baru)
