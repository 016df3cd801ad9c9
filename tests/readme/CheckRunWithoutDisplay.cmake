# cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<dir> -P CheckRunWithoutDisplay.cmake
# scripts/run.sh without a display says how to run on a virtual one, and
# neither installs nor builds anything first: its build folder stays unmade.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(build_dir ${WORK_DIR}/build)
execute_process(COMMAND env -i PATH=/usr/bin:/bin ZEB_BUILD_DIR=${build_dir}
                        ${SOURCE_DIR}/scripts/run.sh 143412702D340E043C
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "run.sh ended with ${status}, not 1:\n${out}${err}")
endif()
if(NOT err MATCHES "no display" OR NOT err MATCHES "xvfb-run -a [^\n]*scripts/run\\.sh 143412702D340E043C\n")
  message(FATAL_ERROR "run.sh does not say how to run on a virtual display:\n${err}")
endif()
if(EXISTS ${build_dir})
  message(FATAL_ERROR "run.sh made its build folder before it found there is no display.")
endif()
message(STATUS "run.sh answers at once without a display.")
