# The Debian package of an installed Orx: `cpack -G DEB` in the build folder.
# The libraries the programs need are found by dpkg-shlibdeps; what they load
# at run time without linking it (the Qt platform plugins) is named here.
set(CPACK_PACKAGE_NAME orx)
set(CPACK_PACKAGE_VENDOR "halvik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Design of room air distribution with supply air terminals")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tevaro Orx designs the room air distribution of wall grilles, ceiling\n"
    "diffusers, a variable swirl diffuser, slot diffusers and long-throw nozzles:\n"
    "jet velocities in the occupied zone, temperature quotients, throw, pressure\n"
    "drop, sound power and the room's sound pressure level, with the design\n"
    "criteria for comfort, air quality and acoustics. The orx command runs the\n"
    "same calculations without a window.")
# The maintainer has no default: the package is not built without one
# (packaging/DebianDocs.cmake, which also writes the copyright file and the
# changelog into the package).
set(CPACK_PACKAGE_CONTACT "" CACHE STRING
    "The Maintainer field of the Debian package, as \"Name <address>\"")
set(CPACK_INSTALL_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/DebianDocs.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The report's Arial is drawn in Liberation Sans; the file manager learns the
# project type and the menu its entry through these packages' triggers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation2, shared-mime-info, desktop-file-utils, hicolor-icon-theme")
include(CPack)
