# zeb_set_warnings(<target>): the project's warning level for one target.
function(zeb_set_warnings target)
  # Table rows leave trailing members to their default initialisers on
  # purpose, which -Wmissing-field-initializers would flag on every row.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(ZEB_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
