# cmake -DBUILD_DIR=<build> -DWORK_DIR=<dir> -DEXPECTATIONS=<file> -P CheckPackage.cmake
# Packs the build tree as `cpack -G DEB` does, then reads the package back:
# its control fields, the files it installs, and whether the command-line
# decoder it carries runs.
cmake_minimum_required(VERSION 3.25)
include(${EXPECTATIONS})
find_program(DPKG_DEB dpkg-deb REQUIRED)
get_filename_component(cmake_bin_dir ${CMAKE_COMMAND} DIRECTORY)
find_program(CPACK cpack HINTS ${cmake_bin_dir} REQUIRED)

function(run output_variable)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${status}):\n${out}${err}")
  endif()
  set(${output_variable} "${out}" PARENT_SCOPE)
endfunction()

function(expect text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "The package lacks ${what}:\n${text}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(ignored ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR})
file(GLOB package ${WORK_DIR}/*.deb)
list(LENGTH package package_count)
if(NOT package_count EQUAL 1)
  message(FATAL_ERROR "Expected one package in ${WORK_DIR}, found '${package}'.")
endif()

# --- Control fields -------------------------------------------------------
run(info ${DPKG_DEB} --field ${package})
expect("${info}" "(^|\n)Package: zeb4decode\n" "its name")
expect("${info}" "\nVersion: ${expected_version}\n" "the project version")
expect("${info}" "\nMaintainer: [^\n]+<[^\n]+@[^\n]+>\n" "a maintainer with an address")
expect("${info}" "\nDescription: [^\n]+\n [^\n]+" "a summary and a long description")
# The package names in Depends, without their version bounds.
string(REGEX MATCH "\nDepends: [^\n]*" depends "${info}")
string(REGEX REPLACE "^\nDepends: | \\([^)]*\\)" "" depends "${depends}")
string(REPLACE ", " ";" depends "${depends}")
foreach(dependency IN LISTS expected_depends)
  if(NOT dependency IN_LIST depends)
    message(FATAL_ERROR "The package does not depend on ${dependency}:\n${info}")
  endif()
endforeach()

# --- Contents -------------------------------------------------------------
run(contents ${DPKG_DEB} --contents ${package})
foreach(path IN LISTS expected_paths)
  expect("${contents}" " \\./${path}\n" "${path}")
endforeach()
foreach(path IN LISTS expected_paths)
  if(path MATCHES "^usr/bin/")
    expect("${contents}" "\n-rwxr-xr-x [^\n]* \\./${path}\n" "an executable ${path}")
  endif()
endforeach()

# --- The unpacked decoder runs --------------------------------------------
run(ignored ${DPKG_DEB} --extract ${package} ${WORK_DIR}/root)
run(version ${WORK_DIR}/root/usr/bin/zeb4decode-cli --version)
expect("${version}" "^zeb4decode-cli ${expected_version}\n" "a decoder that reports its version")
run(report ${WORK_DIR}/root/usr/bin/zeb4decode-cli --json 113C7BDE2D41C87A2A)
expect("${report}" "\"page\":\"zeb3\"" "a decoder that decodes")
message(STATUS "The package holds and runs what the install promises.")
