# Where ccache is installed, every compile goes through it (ZEB_CCACHE=OFF
# leaves it out), so an object built before from the same source with the
# same flags comes from the cache: after a clean, in a second build folder of
# the same kind, or in another clone of the repository. Paths under the source
# tree are hashed relative to it, and objects built on precompiled headers are
# cached too. CCACHE_NOHASHDIR=true (set by CI) shares objects with debug
# information between clones in different folders, at the price of naming the
# first clone's folder in their debug information.
option(ZEB_CCACHE "Compile through ccache where it is installed" ON)
if(ZEB_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(ZEB_CCACHE_PROGRAM ccache)
  find_program(ZEB_ENV_PROGRAM env)
  if(ZEB_CCACHE_PROGRAM AND ZEB_ENV_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ZEB_ENV_PROGRAM} CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros ${ZEB_CCACHE_PROGRAM})
  endif()
endif()
