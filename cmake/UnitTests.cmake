# seitentausch_unit_test(NAME SOURCES a_test.cpp ... LIBS lib ...)
#
# One GoogleTest program per module, registered with CTest. When the build is
# cross-compiled, CMAKE_CROSSCOMPILING_EMULATOR (wine) runs it.
if(CMAKE_CROSSCOMPILING)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsGTest.cmake)
else()
  find_package(GTest REQUIRED)
endif()

function(seitentausch_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()
