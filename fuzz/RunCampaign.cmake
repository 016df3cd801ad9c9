# cmake -DFUZZER=<exe> -DRUNS=<n> -DSEEDS=<dir> -DWORK=<dir> [-DDICT=<file>] -P RunCampaign.cmake
# One short, repeatable campaign: a fixed seed and number of inputs, starting
# from the seeds each time. New inputs go to WORK, which is emptied first, so
# the seeds in the source tree are only read.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/findings")
set(options -runs=${RUNS} -seed=1 -timeout=10 -print_final_stats=1
            -artifact_prefix=${WORK}/findings/)
if(DICT)
  list(APPEND options -dict=${DICT})
endif()
execute_process(COMMAND "${FUZZER}" ${options} "${WORK}/corpus" "${SEEDS}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a fault (exit ${status}); the input is in ${WORK}/findings")
endif()
