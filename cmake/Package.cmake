# ./build.sh package: a .deb of what `cmake --install` puts under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zq410)
set(CPACK_PACKAGE_VENDOR "ZQ-410 programming software developers")
set(CPACK_PACKAGE_CONTACT "ZQ-410 programming software developers")
# GPL-3.0-or-later: the text in LICENSE, the copyright file in share/doc/zq410/ (data/desktop).
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for ZQ-410 handheld FM radios")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the channels and settings of a ZQ-410 radio over a programming cable, edits them,\nsaves them to data files, prints them and writes them back; with a command-line tool.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
# The dependencies come from the libraries the executables link (the Qt packages among them).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop's menu, MIME and icon caches are refreshed by the dpkg triggers of the packages
# that own them, so the package needs no maintainer scripts.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
