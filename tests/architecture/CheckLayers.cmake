# cmake -DSOURCE_DIR=<root> -P CheckLayers.cmake
set(qt_include "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
set(platform_include "#[ \t]*include[ \t]*[<\"](windows|afx[a-z]*|winuser|unistd)\\.h")

set(failures "")

function(check_files pattern what)
  foreach(file IN LISTS ARGN)
    file(STRINGS "${file}" hits REGEX "${pattern}")
    if(hits)
      file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
      set(failures "${failures}\n  ${relative}: ${what}: ${hits}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Everything outside framework/ and its tests stays off Qt.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(outside_framework "")
foreach(file IN LISTS sources)
  if(NOT file MATCHES "^(framework|tests/framework|build[^/]*)/")
    list(APPEND outside_framework "${SOURCE_DIR}/${file}")
  endif()
endforeach()
check_files("${qt_include}" "Qt header outside framework/" ${outside_framework})

# The window-free core includes no platform header either.
file(GLOB core
  "${SOURCE_DIR}/decode/*.h" "${SOURCE_DIR}/decode/*.cpp"
  "${SOURCE_DIR}/report/*.h" "${SOURCE_DIR}/report/*.cpp"
  "${SOURCE_DIR}/geo/CCoordinate.*" "${SOURCE_DIR}/geo/CLatitude.*" "${SOURCE_DIR}/geo/CLongitude.*"
  "${SOURCE_DIR}/shell/HexText.*" "${SOURCE_DIR}/shell/NotificationText.*"
  "${SOURCE_DIR}/shell/AttachmentFile.*"
  "${SOURCE_DIR}/res/StringTable.*" "${SOURCE_DIR}/res/ResourceIds.h")
check_files("${platform_include}" "platform header in the core" ${core})

if(failures)
  message(FATAL_ERROR "Layering broken:${failures}")
endif()
message(STATUS "Layering holds.")
