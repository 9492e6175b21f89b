# Run after a test program is linked (cmake -P): lists its tests and writes the ctest file that runs
# each test suite (the tests of one TEST_F fixture or TEST prefix) in one process of its own.
# Starting a process costs about as much as a typical test (Qt, the offscreen platform, the shared
# starting file), so a process per suite runs the tests in well under half the time of a process
# per test, while no suite shares a process with another.
# Input: PROGRAM (the test program), FOLDER (its folder, the first part of each test's name),
# HASIL (the ctest file to write), DIR (the working folder), LAMA (1: its suites start first).
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  OUTPUT_VARIABLE daftar ERROR_VARIABLE galat RESULT_VARIABLE hasil TIMEOUT 60)
if(NOT hasil EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests gagal (${hasil}):\n${galat}")
endif()

# The list's comments (a parameter's value) may hold anything, semicolons too: dropped first.
string(REGEX REPLACE "  #[^\n]*" "" daftar "${daftar}")
string(REPLACE ";" "" daftar "${daftar}")
string(REPLACE "\n" ";" baris "${daftar}")

set(isi "")
set(kelompok "")
set(banyak 0)
macro(tutup_kelompok)
  if(kelompok)
    # Without figures of an earlier run ctest starts the suites of highest cost first: the larger
    # ones, and a LAMA program's before any other, so that none runs on alone at the end.
    math(EXPR biaya "${banyak} + 1000 * ${LAMA}")
    string(APPEND isi
      "add_test([=[${FOLDER}.${kelompok}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${kelompok}.*]=])\n"
      "set_tests_properties([=[${FOLDER}.${kelompok}]=] PROPERTIES WORKING_DIRECTORY [=[${DIR}]=]"
      " ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 600 COST ${biaya})\n")
  endif()
endmacro()
foreach(b IN LISTS baris)
  if(b MATCHES "^([^ ].*)\\.$")
    tutup_kelompok()
    set(kelompok ${CMAKE_MATCH_1})
    set(banyak 0)
  elseif(b MATCHES "^  [^ ]")
    math(EXPR banyak "${banyak} + 1")
  endif()
endforeach()
tutup_kelompok()
file(WRITE ${HASIL} "${isi}")
