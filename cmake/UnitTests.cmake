# seitentausch_unit_test(NAME SOURCES a_test.cpp ... LIBS lib ...)
#
# One GoogleTest program per module, with the test helpers of testing/. Each
# of its cases is a test of its own for CTest (label unit), found by asking
# the program for its list when the tests run (PRE_TEST): the build never
# runs a test program, and a cross-compiled one is asked through
# CMAKE_CROSSCOMPILING_EMULATOR (cmake/toolchains/wine-run.sh), which runs
# each case too.
if(CMAKE_CROSSCOMPILING)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsGTest.cmake)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(seitentausch_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE st_options ${ARG_LIBS} st_testing GTest::gtest
                                        GTest::gtest_main)
  # Wine starts slowly the first time, when it sets up its prefix.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES LABELS unit)
endfunction()
