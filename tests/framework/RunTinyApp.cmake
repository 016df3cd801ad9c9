# Runs the tiny framework program with a cleared environment plus ENV_ARGS
# and checks its exit status and standard error.
separate_arguments(env_args UNIX_COMMAND "${ENV_ARGS}")
execute_process(COMMAND env -i ${env_args} ${PROGRAM}
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; standard error:\n${errors}")
endif()
if(NOT errors MATCHES "${EXPECTED_ERROR}")
  message(FATAL_ERROR "standard error does not match '${EXPECTED_ERROR}':\n${errors}")
endif()
