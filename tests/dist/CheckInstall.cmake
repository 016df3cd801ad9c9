# cmake -DBUILD_DIR=<build> -DWORK_DIR=<dir> -DMIME_TYPE=<type> -DAPP_ID=<id>
#       -P CheckInstall.cmake
# Installs the build tree as the README says, stripped, into a prefix of its
# own, and checks what a desktop reads there afterwards: programs without
# debug information, and caches by which .sbd names reach the program.
cmake_minimum_required(VERSION 3.25)
find_program(FILE_TOOL file REQUIRED)

function(run output_variable)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}${err}")
  endif()
  set(${output_variable} "${out}" PARENT_SCOPE)
endfunction()

# The one component keeps the user's own install_manifest.txt as it was.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(ignored ${CMAKE_COMMAND} --install ${BUILD_DIR} --strip --prefix ${prefix} --component Unspecified)

file(GLOB programs ${prefix}/bin/*)
if(NOT programs)
  message(FATAL_ERROR "The install put no program in ${prefix}/bin.")
endif()
foreach(program IN LISTS programs)
  run(kind ${FILE_TOOL} -b ${program})
  if(NOT kind MATCHES ", stripped")
    message(FATAL_ERROR "${program} is installed with its symbols: ${kind}")
  endif()
endforeach()

# Each cache is there only where its tool is installed, as on a user's machine.
set(globs ${prefix}/share/mime/globs2)
if(NOT EXISTS ${globs})
  message(FATAL_ERROR "The install did not refresh the MIME database under ${prefix}/share/mime.")
endif()
file(STRINGS ${globs} sbd_globs REGEX ":\\*\\.sbd$")
if(NOT sbd_globs STREQUAL "50:${MIME_TYPE}:*.sbd")
  message(FATAL_ERROR "In the refreshed MIME database *.sbd is '${sbd_globs}', not ${MIME_TYPE}.")
endif()
find_program(UPDATE_DESKTOP_DATABASE update-desktop-database)
if(UPDATE_DESKTOP_DATABASE)
  file(STRINGS ${prefix}/share/applications/mimeinfo.cache handlers REGEX "^${MIME_TYPE}=")
  string(REPLACE "\\;" ";" handlers "${handlers}")
  if(NOT handlers STREQUAL "${MIME_TYPE}=${APP_ID}.desktop;")
    message(FATAL_ERROR "The desktop database opens ${MIME_TYPE} with '${handlers}'.")
  endif()
endif()
find_program(GTK_UPDATE_ICON_CACHE gtk-update-icon-cache)
if(GTK_UPDATE_ICON_CACHE AND NOT EXISTS ${prefix}/share/icons/hicolor/icon-theme.cache)
  message(FATAL_ERROR "The install did not refresh the icon cache.")
endif()
message(STATUS "A stripped install whose caches send .sbd files to the program.")
