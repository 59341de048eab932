# What `cmake --install` puts under the prefix, and the Debian package CPack
# makes of the same files (cpack -G DEB in the build directory).
include(GNUInstallDirs)

install(TARGETS tindo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES desktop/tindo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# XScreenSaver's settings list a hack by the file of its name here.
install(FILES desktop/tindo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
install(FILES desktop/tindo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TINDO_DESKTOP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME tindo.png)
install(FILES desktop/tindo.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tindo)
set(CPACK_PACKAGE_CONTACT "Tindo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alarm-clock screen saver")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "alarm-clock screen saver
 Blanks the screen and shows a large analogue alarm clock whose hands follow
 the local time, ringing or turning yellow at the alarm minute. Runs on its
 own, under xss-lock or xautolock, or as a hack of XScreenSaver.")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# tindo_1.0.0_amd64.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
