# Install rules and the Debian package. The installed game finds its content in
# <prefix>/share/nacre beside <prefix>/bin (see src/app/directories.cpp) and writes only to the
# player's data directory; everything below is read-only content for the desktop.
include(GNUInstallDirs)

set(NACRE_APP_ID com.quillmont.Nacre)

install(TARGETS nacre RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The build's data folder: the hand-written content and everything assetgen generated.
install(DIRECTORY ${NACRE_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nacre)
install(DIRECTORY ${NACRE_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES dist/${NACRE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES dist/${NACRE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES dist/nacre.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES data/CREDITS DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nacre)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nacre)
set(CPACK_PACKAGE_VENDOR Quillmont)
set(CPACK_PACKAGE_CONTACT "Quillmont <nacre@quillmont.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "underwater arcade game of pearl chains")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Chains of coloured pearls roll along tracks towards a hole, and you fire pearls\n into them: three of a colour collapse, and the gap closing sets off chain reactions.\n Adventure, puzzle, strategy and endless modes; mouse, keyboard or gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies come from the libraries the binary links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The GL driver draws on a GPU; without one the game draws with its own software device.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
