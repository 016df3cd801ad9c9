if(CMAKE_CROSSCOMPILING)
  zeb_cross_googletest()
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# add_zeb_test(<name> SOURCES <files...> LIBS <targets...> [WINDOWED])
# One GoogleTest executable whose cases CTest lists one by one. WINDOWED tests
# drive real widgets and run on Qt's offscreen platform, so they need no display;
# their main() keeps the window system for the whole run.
function(add_zeb_test name)
  cmake_parse_arguments(ARG "WINDOWED" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set(environment "")
  set(test_main GTest::gtest_main)
  if(ARG_WINDOWED)
    set(environment "QT_QPA_PLATFORM=offscreen")
    set(test_main zeb::window_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${test_main})
  zeb_set_warnings(${name})
  # GCC 12 at -O3 reports an overlapping copy when a one-character literal is
  # assigned to a std::string (GCC bug 105329), as the tables of expected
  # fields do; it stays a warning, so it cannot stop a warnings-as-errors build.
  if(ZEB_WARNINGS_AS_ERRORS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-error=restrict)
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
