# seitentausch_module(NAME SOURCES a.cpp a.h ...
#                     [LIBS module ...]
#                     [TESTS a_test.cpp ...] [TEST_LIBS lib ...]
#                     [BENCHES a_bench.cpp ...] [BENCH_LIBS lib ...])
#
# A module is one folder and its library NAME, built from SOURCES. Its unit
# tests (TESTS, built with SEITENTAUSCH_TESTS) make one test program, its
# benchmarks (BENCHES, built with SEITENTAUSCH_BENCHMARKS) one benchmark
# program; TEST_LIBS and BENCH_LIBS are what those link besides the module.
# The library takes the project's include roots, language level and warnings
# (st_options) and hands them on to whatever links it.
#
# A module includes only headers of its own folder and of the modules it
# names in LIBS; its tests and benchmarks may also include those of the
# libraries in TEST_LIBS or BENCH_LIBS. The test include_rule
# (cmake/check_includes.py) holds every folder to that.
function(seitentausch_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;TESTS;TEST_LIBS;BENCHES;BENCH_LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "seitentausch_module(${name}): no SOURCES")
  endif()

  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC st_options ${ARG_LIBS})

  if(SEITENTAUSCH_TESTS AND ARG_TESTS)
    seitentausch_unit_test(${name}_tests SOURCES ${ARG_TESTS} LIBS ${name} ${ARG_TEST_LIBS})
  endif()
  if(SEITENTAUSCH_BENCHMARKS AND ARG_BENCHES)
    add_executable(${name}_bench ${ARG_BENCHES})
    target_link_libraries(${name}_bench PRIVATE ${name} ${ARG_BENCH_LIBS} benchmark::benchmark
                                                benchmark::benchmark_main)
  endif()

  # For the include rule: the folder, the library and what each kind of its
  # files may include from (cmake/check_includes.py reads these lines).
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE ";" "," libs "${ARG_LIBS}")
  string(REPLACE ";" "," test_libs "st_testing;${ARG_TEST_LIBS}")
  string(REPLACE ";" "," bench_libs "${ARG_BENCH_LIBS}")
  set_property(GLOBAL APPEND PROPERTY SEITENTAUSCH_MODULE_RULES
                                      "${folder}|${name}|${libs}|${test_libs}|${bench_libs}")
endfunction()
