# cmake -DUNIT=<unit source> -DPROGRAM=<zeb4decode-cli> -DANALYZE=<systemd-analyze>
#       -DWORK_DIR=<folder> -P CheckFollowUnit.cmake
# The follower's unit as systemd reads it: every setting known, the program
# there, a restart on failure; and its command line is one the program takes.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(ZEB_UNIT_PROGRAM ${PROGRAM})
configure_file(${UNIT} ${WORK_DIR}/zeb4decode-follow.service @ONLY)
execute_process(COMMAND ${ANALYZE} verify --man=no ${WORK_DIR}/zeb4decode-follow.service
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "systemd-analyze verify (${status}):\n${out}${err}")
endif()
file(READ ${WORK_DIR}/zeb4decode-follow.service unit)
if(NOT unit MATCHES "\nRestart=on-failure\n")
  message(FATAL_ERROR "The unit does not restart on failure:\n${unit}")
endif()

# Its command line, with the variables as systemd sets them, follows a folder
# and ends well on SIGTERM, leaving the state and the reports behind.
string(REGEX MATCH "\nExecStart=([^\n]*)" line "${unit}")
set(command "${CMAKE_MATCH_1}")
file(MAKE_DIRECTORY ${WORK_DIR}/incoming ${WORK_DIR}/state)
file(WRITE ${WORK_DIR}/incoming/300234010753370_1.sbd "0123456789")
string(REPLACE "\${ZEB_FOLLOW}" "${WORK_DIR}/incoming" command "${command}")
string(REPLACE "\${ZEB_FORMAT}" "json" command "${command}")
string(REPLACE "\${STATE_DIRECTORY}" "${WORK_DIR}/state" command "${command}")
separate_arguments(command UNIX_COMMAND "${command}")
execute_process(COMMAND timeout --preserve-status -s TERM 3 ${command}
  RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK_DIR}/state/follow.state
   OR NOT EXISTS ${WORK_DIR}/state/reports.json)
  message(FATAL_ERROR "The unit's command failed (${status}): ${command}\n${err}")
endif()
message(STATUS "The unit verifies and its command follows: ${command}")
