# GoogleTest for the cross-compiled Windows build: there is no GoogleTest
# package for the target, so it is compiled here from the sources of the
# Debian package googletest, with the same compiler and flags as the program.
# Provides the same targets as find_package(GTest): GTest::gtest and
# GTest::gtest_main.
set(SEITENTAUSCH_GTEST_SOURCE_DIR /usr/src/googletest
    CACHE PATH "GoogleTest sources, compiled for a cross build")

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)

add_subdirectory(${SEITENTAUSCH_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# GoogleTest's own warnings are not the project's to mend.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
