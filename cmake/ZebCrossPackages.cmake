# For a cross build: the header-only libraries (CLI11, RapidJSON, nlohmann
# JSON) are taken from the build machine, and GoogleTest is built from the
# sources Debian ships. Only the libraries' own header folders are put on the
# include path, never the build machine's /usr/include as a whole, whose C
# library headers would hide the target's.
set(zeb_host_include /usr/include)
set(zeb_cross_include ${PROJECT_BINARY_DIR}/cross-include)
file(MAKE_DIRECTORY ${zeb_cross_include})
foreach(folder IN ITEMS CLI rapidjson nlohmann)
  if(NOT EXISTS ${zeb_cross_include}/${folder})
    file(CREATE_LINK ${zeb_host_include}/${folder} ${zeb_cross_include}/${folder} SYMBOLIC)
  endif()
endforeach()

# find_package() looks in the redirects folder before anywhere else.
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/cli11-config.cmake "
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${zeb_cross_include})
endif()
")
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/rapidjson-config.cmake "
set(RAPIDJSON_INCLUDE_DIRS ${zeb_cross_include})
")
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config.cmake "
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${zeb_cross_include})
endif()
")

# zeb_cross_googletest(): the GTest:: targets that find_package(GTest) gives
# a native build, from Debian's GoogleTest sources.
function(zeb_cross_googletest)
  if(TARGET GTest::gtest)
    return()
  endif()
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Newer GoogleTest releases name their targets so themselves.
  foreach(library IN ITEMS gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
endfunction()
