# cmake -DMIME_XML=<file> -DMIME_TYPE=<type> -DDESKTOP_ENTRY=<file> -DWORK_DIR=<dir>
#       -P CheckMimeType.cmake
# Builds a private MIME database from the type definition alone, as a desktop
# would after the install, and checks that .sbd names lead to the type and the
# type to the program.
cmake_minimum_required(VERSION 3.25)
find_program(XMLLINT xmllint REQUIRED)
find_program(UPDATE_MIME_DATABASE update-mime-database REQUIRED)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}")
  endif()
endfunction()

run(${XMLLINT} --noout ${MIME_XML})

# The database lies where a desktop looks for one, so the tool has no cause
# to warn that nobody will read it.
file(REMOVE_RECURSE ${WORK_DIR})
set(database ${WORK_DIR}/share/mime)
file(COPY ${MIME_XML} DESTINATION ${database}/packages)
run(${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK_DIR}/share XDG_DATA_DIRS=${WORK_DIR}/share
    ${UPDATE_MIME_DATABASE} ${database})

file(STRINGS ${database}/globs2 globs REGEX ":${MIME_TYPE}:")
if(NOT globs STREQUAL "50:${MIME_TYPE}:*.sbd")
  message(FATAL_ERROR "The database globs for ${MIME_TYPE} are '${globs}', not *.sbd alone.")
endif()
if(NOT EXISTS ${database}/${MIME_TYPE}.xml)
  message(FATAL_ERROR "The database has no entry for ${MIME_TYPE}.")
endif()

file(STRINGS ${DESKTOP_ENTRY} mime_line REGEX "^MimeType=")
string(REGEX REPLACE "^MimeType=" "" mime_types "${mime_line}")
# file(STRINGS) keeps the entry's semicolons escaped; they separate the types.
string(REPLACE "\\;" ";" mime_types "${mime_types}")
if(NOT "${MIME_TYPE}" IN_LIST mime_types)
  message(FATAL_ERROR "The desktop entry opens '${mime_types}', not ${MIME_TYPE}.")
endif()
message(STATUS "${MIME_TYPE} covers *.sbd and opens with the program.")
