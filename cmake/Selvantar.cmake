# Helpers that give every folder the same shape: a services library, a windows library,
# their schema and layouts as resources, and one test executable per folder.

option(SELVANTAR_PCH "Compile the Qt (and test) headers that nearly every file includes once per kind of target" ON)

# The headers compiled in advance for each kind of target: services (QtCore and QtSql only),
# windows, and tests. Each kind's headers are built once in pch_<kind> and reused by every
# target of that kind (REUSE_FROM), which must then compile with the same flags.
set(SELVANTAR_PCH_LAYANAN
  <algorithm> <functional> <map> <memory> <optional> <utility> <vector>
  <QDate> <QDateTime> <QHash> <QList> <QSqlDatabase> <QSqlError> <QSqlQuery> <QString> <QStringList>
  <QVariant> <QVariantList> <QVector>)
set(SELVANTAR_PCH_JENDELA ${SELVANTAR_PCH_LAYANAN}
  <QApplication> <QCheckBox> <QComboBox> <QDateEdit> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView>
  <QKeyEvent> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow> <QPointer> <QProgressBar> <QPushButton>
  <QRadioButton> <QTableView> <QTableWidget> <QVBoxLayout> <QWidget>)
set(SELVANTAR_PCH_UJI ${SELVANTAR_PCH_JENDELA} <gtest/gtest.h>)

# Test code compiles without optimisation and, except in a Debug build, without debug info: it is
# more than half of what the build compiles and runs little of its own (a test file takes about 60%
# of the time it takes at -O1), and a failing check names its file and line itself; the code under
# test keeps its optimisation and line tables. A Debug build is for stepping through a failing test,
# so there the tests keep their debug info. Their precompiled header must match.
set(SELVANTAR_OPSI_UJI -O0 $<IF:$<CONFIG:Debug>,-g,-g0>)

if(SELVANTAR_PCH)
  foreach(jenis layanan jendela uji)
    add_library(pch_${jenis} STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
    string(TOUPPER ${jenis} JENIS)
    target_precompile_headers(pch_${jenis} PRIVATE ${SELVANTAR_PCH_${JENIS}})
  endforeach()
  target_link_libraries(pch_layanan PRIVATE Qt6::Core Qt6::Sql)
  target_link_libraries(pch_jendela PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Sql)
  target_link_libraries(pch_uji PRIVATE Qt6::Widgets Qt6::PrintSupport Qt6::Sql GTest::gtest)
  target_compile_options(pch_uji PRIVATE ${SELVANTAR_OPSI_UJI})
endif()

option(SELVANTAR_UNITY "Compile the program's own code in batches of files, each batch as one file" ON)

# The program's libraries compile their files eight at a time as one: the Qt templates and inline
# code every file uses are then compiled once per batch instead of once per file, which halves their
# compile time. A file's own helpers (anonymous namespace) therefore share a namespace with the
# other files of its batch: see "Folders and their order" in docs/architecture.md for what that asks.
function(selvantar_unity target)
  if(SELVANTAR_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # A class of one file holding a type of that file's own is fine there; in a batch the
    # compiler takes the file for a header and warns.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Test files compile sixteen at a time as one: a test file alone spends most of its compile on
# what every test file includes and instantiates (eight files as one take under a third of their
# time alone, and sixteen as one three quarters of two batches of eight). Many test files have helpers and
# constants of the same name (kUser, enter, ...) and a `using namespace` of their own, so each batch
# is a file written while building (cmake/kelompok_uji.cmake) that puts every file in a namespace
# of its own. A file that opens a named namespace at its top (it defines what a header declares, or
# extends one of the program's) or includes its moc output cannot be wrapped so: it compiles alone.
# Which files those are is read when CMake configures.
set(SELVANTAR_UNITY_UJI 16)
function(selvantar_unity_uji target)
  if(NOT SELVANTAR_UNITY)
    return()
  endif()
  get_target_property(sumber ${target} SOURCES)
  set(kelompok "")
  foreach(s IN LISTS sumber)
    if(NOT s MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(penuh ${s} ABSOLUTE)
    file(STRINGS ${penuh} sendiri REGEX "^namespace [A-Za-z_:]+ *{|^#include \".*\\.moc\"")
    if(sendiri)
      continue()
    endif()
    list(APPEND kelompok ${penuh})
    set_source_files_properties(${s} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  selvantar_bagi_kelompok(${target} "${kelompok}" OFF)
  # A class of a test file holding a type of that file's own: in a batch the compiler takes the
  # file for a header and warns.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# selvantar_bagi_kelompok(<target> <files> <bench>): adds <files> to <target> as batch files of
# SELVANTAR_UNITY_UJI each (cmake/kelompok_uji.cmake); <bench> ON: each file is a benchmark
# program of its own, its main() kept as that program's (bench/program_bersama.h).
function(selvantar_bagi_kelompok target berkas bench)
  set(kelompok "")
  set(nomor 0)
  foreach(b IN LISTS berkas)
    list(APPEND kelompok ${b})
    list(LENGTH kelompok banyak)
    if(banyak EQUAL SELVANTAR_UNITY_UJI)
      selvantar_kelompok_uji(${target} ${nomor} "${kelompok}" ${bench})
      math(EXPR nomor "${nomor} + 1")
      set(kelompok "")
    endif()
  endforeach()
  if(kelompok)
    selvantar_kelompok_uji(${target} ${nomor} "${kelompok}" ${bench})
  endif()
endfunction()

function(selvantar_kelompok_uji target nomor berkas bench)
  set(hasil ${CMAKE_CURRENT_BINARY_DIR}/kelompok/${target}_${nomor}.cpp)
  add_custom_command(OUTPUT ${hasil}
    COMMAND ${CMAKE_COMMAND} "-DBERKAS=${berkas}" -DHASIL=${hasil} -DBENCH=${bench}
            -P ${CMAKE_SOURCE_DIR}/cmake/kelompok_uji.cmake
    DEPENDS ${berkas} ${CMAKE_SOURCE_DIR}/cmake/kelompok_uji.cmake VERBATIM)
  target_sources(${target} PRIVATE ${hasil})
endfunction()

# Qt's moc runs only for the targets that declare a Qt object (Q_OBJECT, Q_GADGET or Q_NAMESPACE in
# one of their files, or in the header of the same name beside a .cpp, as moc itself looks): for any
# other target it would still scan every file and compile an empty file with the precompiled header,
# a few seconds each. Called once at the end of the top CMakeLists.txt, over every target. The files
# are read when CMake configures: a target's first Qt object needs CMake to run again (touch a
# CMakeLists.txt), or its link fails on an undefined "vtable". moc itself runs through
# cmake/moc_ringan.sh.in, which keeps it out of Qt's own header folders.
function(selvantar_moc_seperlunya)
  get_target_property(MOC Qt6::moc LOCATION)
  set(moc_ringan ${CMAKE_BINARY_DIR}/moc_ringan.sh)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc_ringan.sh.in ${moc_ringan} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(folder_folder ${CMAKE_SOURCE_DIR})
  set(target_semua "")
  while(folder_folder)
    list(POP_FRONT folder_folder folder)
    get_property(sub DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folder_folder ${sub})
    get_property(t DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND target_semua ${t})
  endwhile()
  foreach(t IN LISTS target_semua)
    get_target_property(jenis ${t} TYPE)
    get_target_property(moc ${t} AUTOMOC)
    if(NOT moc OR jenis STREQUAL "UTILITY" OR jenis STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(folder ${t} SOURCE_DIR)
    get_target_property(sumber ${t} SOURCES)
    # A target of resources alone keeps it: moc's empty file is its one source file.
    set(perlu TRUE)
    foreach(s IN LISTS sumber)
      if(s MATCHES "\\.cpp$")
        set(perlu FALSE)
      endif()
    endforeach()
    foreach(s IN LISTS sumber)
      if(s MATCHES "^\\$<" OR NOT s MATCHES "\\.(cpp|h)$")
        continue()
      endif()
      get_filename_component(penuh ${s} ABSOLUTE BASE_DIR ${folder})
      string(REGEX REPLACE "\\.cpp$" ".h" kepala ${penuh})
      foreach(b IN ITEMS ${penuh} ${kepala})
        if(EXISTS ${b})
          file(STRINGS ${b} qt REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
          if(qt)
            set(perlu TRUE)
            break()
          endif()
        endif()
      endforeach()
      if(perlu)
        break()
      endif()
    endforeach()
    if(perlu)
      set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${moc_ringan})
    else()
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    endif()
  endforeach()
endfunction()

# selvantar_pch(<target> <kind>): <target> compiles with the headers of <kind> (layanan, jendela
# or uji) compiled in advance.
function(selvantar_pch target jenis)
  if(SELVANTAR_PCH)
    target_precompile_headers(${target} REUSE_FROM pch_${jenis})
    # moc would read the header's every include again for each target, to find no Qt object.
    set_source_files_properties(${CMAKE_BINARY_DIR}/CMakeFiles/pch_${jenis}.dir/cmake_pch.hxx
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_AUTOMOC ON)
  endif()
endfunction()

set(SELVANTAR_SERVICE_LIBS "" CACHE INTERNAL "")
set(SELVANTAR_WINDOW_LIBS "" CACHE INTERNAL "")
set(SELVANTAR_REGISTRARS "" CACHE INTERNAL "")

# selvantar_services(<name> SOURCES ... [SCHEMA file] [LIBS ...])
# A services library links QtCore and QtSql only. Its schema.sql is compiled in under
# :/skema/<order>-<name>.sql, where <order> follows the folder order, so the schema
# applier finds every linked folder's tables in dependency order.
function(selvantar_services name)
  cmake_parse_arguments(A "" "SCHEMA;ORDER" "SOURCES;LIBS;RESOURCES" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Sql ${A_LIBS})
  selvantar_pch(${name} layanan)
  selvantar_unity(${name})
  if(A_SCHEMA)
    set(alias "${A_ORDER}-${name}.sql")
    set_source_files_properties(${A_SCHEMA} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    qt_add_resources(${name} "${name}_skema" PREFIX "/skema" FILES ${A_SCHEMA})
  endif()
  if(A_RESOURCES)
    qt_add_resources(${name} "${name}_data" PREFIX "/${name}" FILES ${A_RESOURCES})
  endif()
  set(SELVANTAR_SERVICE_LIBS ${SELVANTAR_SERVICE_LIBS} ${name} CACHE INTERNAL "")
endfunction()

# selvantar_windows(<name> SOURCES ... [LIBS ...] [REGISTER <function>])
# REGISTER names a `void selvantar::<function>()` that registers the library's windows by
# name; the program calls every such function at start.
function(selvantar_windows name)
  cmake_parse_arguments(A "" "REGISTER" "SOURCES;LIBS;RESOURCES" ${ARGN})
  if(A_REGISTER)
    set(SELVANTAR_REGISTRARS ${SELVANTAR_REGISTRARS} ${A_REGISTER} CACHE INTERNAL "")
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  # Qt6::Sql as well: the windows' precompiled headers include QtSql.
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Sql ${A_LIBS})
  selvantar_pch(${name} jendela)
  selvantar_unity(${name})
  if(A_RESOURCES)
    qt_add_resources(${name} "${name}_data" PREFIX "/${name}" FILES ${A_RESOURCES})
  endif()
  set(SELVANTAR_WINDOW_LIBS ${SELVANTAR_WINDOW_LIBS} ${name} CACHE INTERNAL "")
endfunction()

# selvantar_test(<name> SOURCES ... LIBS ... [LAMA]): one GoogleTest executable; ctest runs each of
# its test suites in a process of its own, offscreen (cmake/daftar_uji.cmake), with the seed data
# folder known to fixtures. LAMA: its tests take tens of seconds each, and ctest starts them first,
# so that on few processors they do not run on alone at the end.
function(selvantar_test name)
  cmake_parse_arguments(A "LAMA" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  # The Qt modules of the tests' precompiled header as well: a test program that does without one
  # of them would lack its QT_..._LIB definition, and the compiler would parse every header again.
  target_link_libraries(${name} PRIVATE ${A_LIBS} testsupport testsupport_main GTest::gtest GTest::gmock
    Qt6::Widgets Qt6::PrintSupport Qt6::Sql)
  target_compile_options(${name} PRIVATE ${SELVANTAR_OPSI_UJI})
  selvantar_pch(${name} uji)
  selvantar_unity_uji(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # No test bounds a time (a speed or a wait is a figure of `make bench`, tests/support/waktu_uji.h),
  # so every suite may run beside others.
  set(lama 0)
  if(A_LAMA)
    set(lama 1)
  endif()
  string(REGEX REPLACE "^test_" "" folder ${name})
  set(daftar ${CMAKE_CURRENT_BINARY_DIR}/${name}_suite.cmake)
  add_custom_command(OUTPUT ${daftar}
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${name}> -D FOLDER=${folder} -D HASIL=${daftar}
            -D DIR=${CMAKE_CURRENT_BINARY_DIR} -D LAMA=${lama} -P ${CMAKE_SOURCE_DIR}/cmake/daftar_uji.cmake
    DEPENDS ${name} ${CMAKE_SOURCE_DIR}/cmake/daftar_uji.cmake VERBATIM)
  add_custom_target(${name}_suite ALL DEPENDS ${daftar})
  # Until the program is built, a test that says so.
  set(masuk ${CMAKE_CURRENT_BINARY_DIR}/${name}_masuk.cmake)
  file(WRITE ${masuk}
    "if(EXISTS [=[${daftar}]=])\n"
    "  include([=[${daftar}]=])\n"
    "else()\n"
    "  add_test(${name}_BELUM_DIBANGUN ${name}_BELUM_DIBANGUN)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${masuk})
endfunction()

# selvantar_periksa_pustaka(): the target `periksa_pustaka` links every object of each library of
# the program into a program of its own, with only the libraries it declares (LIBS): every symbol
# the library's files use must then be found there. A library that calls another it does not
# declare fails there, naming the symbol, even when every program that links both happens to link
# them in a working order. `make plain` builds it (see docs/building.md); the ordinary build does not.
function(selvantar_periksa_pustaka)
  add_custom_target(periksa_pustaka)
  foreach(pustaka IN LISTS SELVANTAR_SERVICE_LIBS SELVANTAR_WINDOW_LIBS)
    add_executable(periksa_${pustaka} EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/cmake/periksa_pustaka.cpp
                   $<TARGET_OBJECTS:${pustaka}>)
    target_link_libraries(periksa_${pustaka} PRIVATE ${pustaka})
    set_target_properties(periksa_${pustaka} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/periksa_pustaka
                                                        AUTOMOC OFF)
    add_dependencies(periksa_pustaka periksa_${pustaka})
  endforeach()
endfunction()
