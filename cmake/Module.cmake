# seitentausch_module(NAME LIBS dep ...)
#
# A module is one folder. Every foo.cpp in it belongs to the library NAME,
# every foo_test.cpp to its unit tests (built with SEITENTAUSCH_TESTS) and
# every foo_bench.cpp to its benchmarks (built with SEITENTAUSCH_BENCHMARKS).
# main.cpp, if any, is left to the folder's own CMakeLists.txt. The library
# takes the project's include roots and warnings (st_options) and hands them
# on to whatever links it.
function(seitentausch_module name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(sources ${all_sources})
  list(FILTER sources EXCLUDE REGEX "(_test|_bench|/main)\\.cpp$")
  set(tests ${all_sources})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  set(benches ${all_sources})
  list(FILTER benches INCLUDE REGEX "_bench\\.cpp$")

  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC st_options ${ARG_LIBS})

  if(SEITENTAUSCH_TESTS AND tests)
    seitentausch_unit_test(${name}_tests SOURCES ${tests} LIBS ${name})
  endif()
  if(SEITENTAUSCH_BENCHMARKS AND benches)
    find_package(benchmark REQUIRED)
    add_executable(${name}_bench ${benches})
    target_link_libraries(${name}_bench PRIVATE ${name} benchmark::benchmark benchmark::benchmark_main)
  endif()
endfunction()
