# cmake -DSOURCE_DIR=<root> -P CheckLayers.cmake
# The layers, read from the folders: which folders a source may include from
# follows from the folder it lies in, so a new file is checked as soon as it
# is written.
set(qt_include "#[ \t]*include[ \t]*[<\"](Q[A-Za-z]+|Qt[A-Za-z]*/)")
set(platform_include "#[ \t]*include[ \t]*[<\"](windows|afx[a-z]*|winuser|unistd)\\.h")
# The program above the framework, and the windows above the core.
set(program_include "#[ \t]*include[ \t]*\"(app|batch|cli|decode|fields|geo|intake|mail|output|pages|report|res|shell|watch)/")
set(window_include "#[ \t]*include[ \t]*\"(app|batch|cli|framework|mail|pages|shell|geo/exchange)/")
# The mail library and the GLib it stands on.
set(gmime_include "#[ \t]*include[ \t]*[<\"](gmime/|glib|gio/)")

set(failures "")

function(check_files pattern what)
  foreach(file IN LISTS ARGN)
    file(STRINGS "${SOURCE_DIR}/${file}" hits REGEX "${pattern}")
    if(hits)
      set(failures "${failures}\n  ${file}: ${what}: ${hits}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The headers and sources below `folders`, relative to the top, leaving out
# those below any of the folders after EXCEPT.
function(sources_of out)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT" ${ARGN})
  set(files "")
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}"
      "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  foreach(folder IN LISTS ARG_EXCEPT)
    list(FILTER files EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Everything outside framework/ and its tests stays off Qt.
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(FILTER sources EXCLUDE REGEX "^(framework|tests/framework|build[^/]*)/")
check_files("${qt_include}" "Qt header outside framework/" ${sources})

# The framework knows nothing of the program built on it.
sources_of(framework FOLDERS framework)
check_files("${program_include}" "the program's header in framework/" ${framework})

# The window-free core: no platform header, and nothing of the windows or
# of the command-line program.
sources_of(core FOLDERS decode fields geo intake report output EXCEPT geo/exchange)
check_files("${platform_include}" "platform header in the core" ${core})
check_files("${window_include}" "window header in the core" ${core})

# The core's layers, each on those before it only: coordinate values,
# decoders, the decoded message and its field tables, the text report, the
# intake, the writers.
set(layer_order geo decode fields report intake output)
set(above "")
list(REVERSE layer_order)
foreach(layer IN LISTS layer_order)
  if(above)
    list(JOIN above "|" higher)
    sources_of(files FOLDERS ${layer} EXCEPT geo/exchange)
    check_files("#[ \t]*include[ \t]*\"(${higher})/" "a higher layer's header in ${layer}/" ${files})
  endif()
  list(APPEND above ${layer})
endforeach()

# The core lies below the follower.
check_files("#[ \t]*include[ \t]*\"watch/" "the follower's header in the core" ${core})

# The follower stands on the core, under the command line and the message
# list: nothing of the windows or of the command-line program, and the
# system's headers only in its two backends, the inotify watcher and the
# Windows file time.
sources_of(watch FOLDERS watch)
check_files("#[ \t]*include[ \t]*\"(app|cli|framework|pages|shell|geo/exchange)/" "window or program header in watch/" ${watch})
list(FILTER watch EXCLUDE REGEX "^watch/(InotifyWatcher|WriteTime)\\.cpp$")
check_files("#[ \t]*include[ \t]*<(sys/[a-z_]+|poll|fcntl|unistd|windows|winuser|io)\\.h>" "system header outside the follower's backend" ${watch})

# The message list's rows and reading stand on the intake and the writers,
# under the window: nothing of the windows or of the command-line program,
# and no platform header.
sources_of(batch FOLDERS batch)
check_files("${platform_include}" "platform header in batch/" ${batch})
check_files("#[ \t]*include[ \t]*\"(app|cli|framework|pages|shell|geo/exchange)/" "window or program header in batch/" ${batch})

# The mail layer stands on the intake alone, and only the programs that read
# mail include it, to register it: the intake asks it through its own
# interface and knows no mail library. GMime and GLib stay inside mail/.
sources_of(mail FOLDERS mail)
check_files("#[ \t]*include[ \t]*\"(app|batch|cli|framework|output|pages|python|shell|geo/exchange)/" "a header above the intake in mail/" ${mail})
check_files("${platform_include}" "platform header in mail/" ${mail})
sources_of(mail_users FOLDERS batch output pages res shell framework)
check_files("#[ \t]*include[ \t]*\"mail/" "the mail layer's header outside the programs" ${mail_users})
file(GLOB_RECURSE gmime_users RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(FILTER gmime_users EXCLUDE REGEX "^(mail|fuzz|bench|build[^/]*)/")
check_files("${gmime_include}" "GMime or GLib header outside mail/" ${gmime_users})

# cli/ is only a program: no library includes it.
sources_of(libraries FOLDERS app batch decode fields framework geo intake mail output pages python report res shell watch)
check_files("#[ \t]*include[ \t]*\"cli/" "the command-line program's header" ${libraries})

if(failures)
  message(FATAL_ERROR "Layering broken:${failures}")
endif()
message(STATUS "Layering holds.")
