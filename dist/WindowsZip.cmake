# The Windows zip: `cpack` in the cross build packs zeb4decode-cli.exe (linked
# statically, so it needs nothing beside it), its manual page as plain text
# with CRLF line ends, and the licence.
find_program(GROFF groff REQUIRED)
find_program(COL col REQUIRED)
set(generated ${CMAKE_CURRENT_BINARY_DIR})
set(man_page ${generated}/man/zeb4decode-cli.1)
set(man_text ${generated}/zeb4decode-cli.txt)
configure_file(zeb4decode-cli.1.in ${man_page} @ONLY)
add_custom_command(OUTPUT ${man_text}
  COMMAND sh -c "${GROFF} -man -Tascii -P-c '${man_page}' | ${COL} -bx | sed 's/$/\\r/' > '${man_text}'"
  DEPENDS ${man_page}
  COMMENT "Writing the manual page zeb4decode-cli(1) as text"
  VERBATIM)
add_custom_target(zeb_dist_files ALL DEPENDS ${man_text})

install(TARGETS zeb4decode-cli RUNTIME DESTINATION .)
install(FILES ${man_text} DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(ZEB_DIST_MAN_TEXT ${man_text} PARENT_SCOPE)

if(ZEB_MASTER_PROJECT)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME zeb4decode-cli)
  set(CPACK_PACKAGE_VENDOR "Zeb4Decode developers")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME zeb4decode-cli-${PROJECT_VERSION}-win64)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
endif()
