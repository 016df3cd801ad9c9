# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -DCPACK=<cpack> -DEMULATOR=<wine>
#       -DVERSION=<version> -P CheckWindowsZip.cmake
# Packs the Windows zip, unpacks it in a folder of its own and runs the
# program from there: it starts with nothing beside it but its manual and
# licence.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/unpacked)
execute_process(COMMAND ${CPACK} -G ZIP -B ${WORK_DIR}
  WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB zips ${WORK_DIR}/*.zip)
list(LENGTH zips count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "Expected one zip, found: ${zips}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zips} WORKING_DIRECTORY ${WORK_DIR}/unpacked)

file(GLOB_RECURSE files RELATIVE ${WORK_DIR}/unpacked ${WORK_DIR}/unpacked/*)
list(SORT files)
set(name zeb4decode-cli-${VERSION}-win64)
set(expected ${name}/LICENSE.txt ${name}/zeb4decode-cli.exe ${name}/zeb4decode-cli.txt)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "The zip holds ${files}, not ${expected}")
endif()

set(folder ${WORK_DIR}/unpacked/${name})
file(READ ${folder}/zeb4decode-cli.txt manual)
foreach(part IN ITEMS "NAME" "SYNOPSIS" "--lines")
  string(FIND "${manual}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The manual text lacks \"${part}\"")
  endif()
endforeach()
# Lines end in CRLF, so that every Windows editor shows them; read as hex,
# since file(READ) drops carriage returns.
file(READ ${folder}/zeb4decode-cli.txt hex HEX)
string(REGEX MATCHALL "0a" line_feeds "${hex}")
string(REGEX MATCHALL "0d0a" crlf "${hex}")
list(LENGTH line_feeds line_feed_count)
list(LENGTH crlf crlf_count)
if(line_feed_count EQUAL 0 OR NOT line_feed_count EQUAL crlf_count)
  message(FATAL_ERROR "Of ${line_feed_count} line ends, ${crlf_count} are CRLF")
endif()
# Plain text: no overstriking or terminal escapes left by the formatter.
string(ASCII 8 backspace)
string(ASCII 27 escape)
if(manual MATCHES "[${backspace}${escape}]")
  message(FATAL_ERROR "The manual text holds backspaces or escapes")
endif()

execute_process(COMMAND ${EMULATOR} ${folder}/zeb4decode-cli.exe --version
  WORKING_DIRECTORY ${folder} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output STREQUAL "zeb4decode-cli ${VERSION}\n")
  message(FATAL_ERROR "The packed program said \"${output}\" (${errors}), status ${status}")
endif()
message(STATUS "The zip holds ${files}; the program runs from it.")
