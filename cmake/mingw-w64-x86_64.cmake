# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the POSIX thread
# model, which std::thread and std::mutex need). Programs are linked
# statically, so an .exe runs with no DLL beside it; tests run under Wine.
#
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(zeb_mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${zeb_mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${zeb_mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${zeb_mingw_prefix}-windres)

# Libraries come from the MinGW tree only, never from the build machine's;
# programs (code generators, test tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${zeb_mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libgcc, libstdc++ or winpthread DLL beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs, and the tests' discovery of their cases, run through Wine.
find_program(ZEB_WINE NAMES wine64 wine)
if(ZEB_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEB_WINE})
endif()
