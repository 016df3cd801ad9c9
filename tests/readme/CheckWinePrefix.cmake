# cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<dir> -P CheckWinePrefix.cmake
# scripts/test.sh makes its Wine prefix as a fresh machine needs it: in a home
# that has no ~/.cache at all, with nothing of the caller's environment (no
# locale either), and a file that a Windows program names outside ASCII has
# that name on Linux.
cmake_minimum_required(VERSION 3.25)
find_program(WINE wine)
if(NOT WINE)
  message(STATUS "Skipped: Wine is not installed.")
  return()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
set(home ${WORK_DIR}/home)
file(MAKE_DIRECTORY ${home})
execute_process(
  COMMAND env -i HOME=${home} PATH=/usr/bin:/bin bash -c
    ". \"$1\" && wine_prefix_ready \"$2\" && cd \"$3\" && wine cmd.exe /c copy nul Relevés.txt >/dev/null;
     status=$?; echo \"prefix: $WINEPREFIX\"; wineserver -k 2>/dev/null; exit $status"
    check ${SOURCE_DIR}/scripts/wine-prefix.sh ${WORK_DIR}/wine.log ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(prefix ${home}/.cache/zeb4decode-wine)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "No Wine prefix on a fresh home (status ${status}):\n${out}${err}")
endif()
if(NOT out MATCHES "prefix: ${prefix}\n" OR NOT IS_DIRECTORY ${prefix}/drive_c)
  message(FATAL_ERROR "The Wine prefix is not where test.sh says it puts it, ${prefix}:\n${out}${err}")
endif()
if(NOT EXISTS "${WORK_DIR}/Relevés.txt")
  file(GLOB written RELATIVE ${WORK_DIR} ${WORK_DIR}/Relev*)
  message(FATAL_ERROR "A Windows program's Relevés.txt is \"${written}\" on Linux.")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "A fresh home gets its Wine prefix, and Wine runs a program in it that names files in UTF-8.")
