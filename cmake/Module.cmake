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
endfunction()
