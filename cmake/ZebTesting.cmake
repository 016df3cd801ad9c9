if(CMAKE_CROSSCOMPILING)
  zeb_cross_googletest()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# The compile options of every test program, which its precompiled headers
# share. The tests' own code is optimized only as far as its debugging needs
# (-Og): the code under test keeps the build's optimization, and an -O2 test
# body took three times as long to compile for no gain. Position-independent
# code throughout, as Qt asks of the window tests, lets every test use one
# precompiled GoogleTest.
function(zeb_set_test_options target)
  zeb_set_warnings(${target})
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og>)
  if(NOT WIN32)
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
  # GCC 12 at -O3 reports an overlapping copy when a one-character literal is
  # assigned to a std::string (GCC bug 105329), as the tables of expected
  # fields do; it stays a warning, so it cannot stop a warnings-as-errors build.
  if(ZEB_WARNINGS_AS_ERRORS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-error=restrict)
  endif()
endfunction()

# GoogleTest's headers, with the standard library's that tests use most,
# precompiled once for every test program (add_zeb_test PRECOMPILE gives a
# program headers of its own on top of these instead).
set(zeb_test_headers <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <memory> <functional>
  <filesystem> <fstream> <sstream> <map> <optional>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/zeb_test_pch.cpp CONTENT "// precompiled headers only\n")
add_library(zeb_test_pch OBJECT ${PROJECT_BINARY_DIR}/zeb_test_pch.cpp)
target_link_libraries(zeb_test_pch PRIVATE GTest::gtest GTest::gmock)
zeb_set_test_options(zeb_test_pch)
target_precompile_headers(zeb_test_pch PRIVATE ${zeb_test_headers})

# add_zeb_test(<name> SOURCES <files...> LIBS <targets...> [WINDOWED]
#              [PRECOMPILE <headers...>])
# One GoogleTest executable whose cases CTest lists one by one. WINDOWED tests
# drive real widgets and run on Qt's offscreen platform, so they need no display;
# their main() keeps the window system for the whole run.
function(add_zeb_test name)
  cmake_parse_arguments(ARG "WINDOWED" "" "SOURCES;LIBS;PRECOMPILE" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set(environment "")
  set(test_main GTest::gtest_main)
  if(ARG_WINDOWED)
    set(environment "QT_QPA_PLATFORM=offscreen")
    set(test_main zeb::window_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${test_main})
  zeb_set_test_options(${name})
  if(ARG_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${zeb_test_headers} ${ARG_PRECOMPILE})
  else()
    target_precompile_headers(${name} REUSE_FROM zeb_test_pch)
  endif()
  # Under an emulator every process start is dear, so a cross build runs each
  # program once, as one test; its own output names any case that fails.
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    return()
  endif()
  # Cases without a name of their own are named by their index, never by a
  # dump of the parameter's bytes, so ctest -R and --rerun-failed can name them.
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${environment}"
    DISCOVERY_TIMEOUT 60)
endfunction()
