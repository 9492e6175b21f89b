# Helpers that give every folder the same shape: a services library, a windows library,
# their schema and layouts as resources, and one test executable per folder.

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
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport ${A_LIBS})
  if(A_RESOURCES)
    qt_add_resources(${name} "${name}_data" PREFIX "/${name}" FILES ${A_RESOURCES})
  endif()
  set(SELVANTAR_WINDOW_LIBS ${SELVANTAR_WINDOW_LIBS} ${name} CACHE INTERNAL "")
endfunction()

# selvantar_test(<name> SOURCES ... LIBS ...): one GoogleTest executable, run by ctest
# offscreen, with the seed data folder known to fixtures.
function(selvantar_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} testsupport testsupport_main GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${name}_TESTS)
  # Timing checks (tests whose name ends in "Cepat") run alone, so that the tests running
  # beside them in parallel do not decide whether they pass.
  set(serial_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_serial.cmake)
  file(WRITE ${serial_file}
    "foreach(t IN LISTS ${name}_TESTS)\n"
    "  if(t MATCHES \"Cepat$\")\n"
    "    set_tests_properties(\"\${t}\" PROPERTIES RUN_SERIAL TRUE)\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${serial_file})
endfunction()
