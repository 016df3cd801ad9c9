# cmake -DWORK_DIR=<dir holding one .deb> -P CheckLintian.cmake
# Runs lintian on the package and fails on any tag at error or warning level.
# Where lintian or the package is missing it says "Skipped", which CTest
# takes as a skip.
cmake_minimum_required(VERSION 3.25)
find_program(LINTIAN lintian)
file(GLOB package ${WORK_DIR}/*.deb)
if(NOT LINTIAN OR NOT package)
  message(STATUS "Skipped: no lintian or no package in ${WORK_DIR}.")
  return()
endif()
execute_process(COMMAND ${LINTIAN} --display-info ${package}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# The CI machine runs as root, which lintian only advises against.
string(REPLACE "running with root privileges is not recommended!\n" "" err "${err}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" faults "${out}")
if(faults OR NOT err STREQUAL "")
  message(FATAL_ERROR "lintian reports (${status}):\n${out}${err}")
endif()
message(STATUS "lintian reports no error or warning; its remarks:\n${out}")
