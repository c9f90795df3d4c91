# seitentausch_listed_cases(OUT RUNNER [ARGS arg ...] [DEPENDS file ...])
#
# The cases a test runner lists (`RUNNER --list ARGS`, one name a line) as a
# CMake list in OUT, for one CTest test per case. Editing the runner or the
# files it reads its cases from (DEPENDS, relative to the calling folder)
# configures again.
function(seitentausch_listed_cases out runner)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ARGS;DEPENDS")
  execute_process(COMMAND ${Python3_EXECUTABLE} ${runner} --list ${arg_ARGS}
                  OUTPUT_VARIABLE cases COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${runner} ${arg_DEPENDS})
  string(REGEX REPLACE "\n$" "" cases "${cases}")
  string(REPLACE "\n" ";" cases "${cases}")
  set(${out} "${cases}" PARENT_SCOPE)
endfunction()
