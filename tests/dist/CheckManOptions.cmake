# cmake -DPROGRAM=<command-line decoder> -DMAN_PAGE=<its manual page source>
#       -P CheckManOptions.cmake
# Every option that the program's --help names is documented in its manual
# page, so the two cannot drift apart.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE help)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed (${status}).")
endif()
string(REGEX MATCHALL "(^|[ ,\n])--?[a-z][a-z-]*" options "${help}")
list(TRANSFORM options REPLACE "^[ ,\n]" "")
list(REMOVE_DUPLICATES options)
if(NOT "--help" IN_LIST options)
  message(FATAL_ERROR "No options found in the help text:\n${help}")
endif()

# The page writes each hyphen as "\-"; its options read as typed once those
# are undone.
file(READ ${MAN_PAGE} page)
string(REPLACE "\\-" "-" page "${page}")
set(missing "")
foreach(option IN LISTS options)
  if(NOT page MATCHES "(^|[^a-z-])${option}([^a-z-]|$)")
    list(APPEND missing ${option})
  endif()
endforeach()
# And every format that --help lists under --format, as "    NAME  summary".
string(REGEX MATCHALL "\n    [a-z]+ " formats "${help}")
list(TRANSFORM formats STRIP)
if(NOT formats)
  message(FATAL_ERROR "No formats found in the help text:\n${help}")
endif()
foreach(format IN LISTS formats)
  if(NOT page MATCHES "(^|[^a-z])${format}([^a-z]|$)")
    list(APPEND missing "the format ${format}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "The manual page ${MAN_PAGE} does not document: ${missing}")
endif()
message(STATUS "The manual page documents every option and format of --help: ${options} ${formats}")
