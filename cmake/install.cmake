# What `cmake --install` puts under the prefix, and the Debian package CPack
# makes of the same files (cpack -G DEB in the build directory).
include(GNUInstallDirs)

install(TARGETS tindo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES desktop/tindo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# XScreenSaver's settings list a hack by the file of its name here.
install(FILES desktop/tindo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
install(FILES desktop/tindo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TINDO_DESKTOP_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME tindo.png)

# Whoever publishes the package answers for it, under their own address.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tindo developers <tindo@example.org>" CACHE STRING
    "The Debian package's maintainer, as Name <address>")

# The man page and the change log are compressed as Debian keeps them:
# gzip -9n, so the same sources give the same bytes on every build.
set(tindo_docs ${CMAKE_CURRENT_BINARY_DIR}/docs)
configure_file(desktop/changelog.in ${tindo_docs}/changelog @ONLY)
add_custom_command(OUTPUT ${tindo_docs}/tindo.6.gz ${tindo_docs}/changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/desktop/tindo.6 ${tindo_docs}/tindo.6
                   COMMAND gzip -9nf ${tindo_docs}/tindo.6
                   COMMAND gzip -9nkf ${tindo_docs}/changelog
                   DEPENDS desktop/tindo.6 ${tindo_docs}/changelog
                   COMMENT "Compressing the man page and the change log")
add_custom_target(compressed_docs ALL DEPENDS ${tindo_docs}/tindo.6.gz ${tindo_docs}/changelog.gz)
install(FILES ${tindo_docs}/tindo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES desktop/copyright ${tindo_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tindo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "alarm-clock screen saver")
# CPack puts the summary first and indents these lines under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tindo blanks the screen and shows a large analogue clock whose hands
follow the local time, standing in the middle or drifting along a figure
eight. At the alarm minute, set on a twelve-hour dial, it rings with a
looping beep, or turns the screen yellow when sound is off or the machine
has none.
.
Leaving it takes a key, a click or a real move of the mouse, and can first
ask for a password of its own (a guard against passers-by, not a screen
lock). A configuration dialog in English, French, German, Italian, Spanish
or Welsh sets the alarm, the drift, the arrow keys and the password.
.
It runs on its own, under xss-lock or xautolock, or as a hack of
XScreenSaver, and shows on large screens at a whole multiple of its size.")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
# tindo_1.0.0_amd64.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
