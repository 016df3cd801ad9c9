# ZEB_SANITIZE builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer. Undefined behaviour ends the program instead of
# being reported and passed over, so a test that meets it fails.
if(ZEB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
