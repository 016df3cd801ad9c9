# ZEB_SANITIZE builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer. Undefined behaviour ends the program instead of
# being reported and passed over, so a test that meets it fails.
#
# ZEB_BUILD_FUZZERS adds libFuzzer's coverage instrumentation to the same
# sanitizers; it needs clang, whose runtime holds libFuzzer.
if(ZEB_BUILD_FUZZERS AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZEB_BUILD_FUZZERS needs clang (CXX=clang++); "
                      "this build uses ${CMAKE_CXX_COMPILER_ID}")
endif()

if(ZEB_SANITIZE OR ZEB_BUILD_FUZZERS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/rapidjson-ubsan-ignorelist.txt)
  endif()
endif()

if(ZEB_BUILD_FUZZERS)
  # Every library the targets link is instrumented for coverage; only the
  # targets themselves link libFuzzer's main (add_zeb_fuzzer).
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
