# The Debian package: `cpack -G DEB` in the build folder packs what
# `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zeb4decode)
set(CPACK_PACKAGE_VENDOR "Zeb4Decode developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decoder of ZEB-1, ZEB-3 and BGAN status messages")
# Debian wraps nothing itself: the long description comes in short lines,
# and a lone "." stands for an empty one.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zeb4Decode decodes the 9-byte messages that ZEB-1 and ZEB-3-and-later field"
  "devices send over short-burst-data messaging, and the status messages of BGAN"
  "terminals, and shows every field in labelled controls. It takes typed or"
  "pasted payloads, pasted message notifications and .sbd attachment files."
  "."
  "The companion command-line decoder zeb4decode-cli prints the same fields as"
  "text or JSON Lines for batch work.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEB_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps finds the libraries the programs link; the window draws its
# icon through Qt's SVG image plugin, which no program links, so it is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")

# cpack installs the one component that every install rule falls into, so
# the install writes install_manifest_Unspecified.txt and leaves the user's
# own install_manifest.txt, which uninstalling reads, as it was.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/")

include(CPack)
