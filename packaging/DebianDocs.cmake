# Run by CPack while it lays out the Debian package (CPACK_INSTALL_SCRIPTS):
# the copyright file and the changelog that Debian asks of every package.
# The changelog is signed by the package's maintainer, which is why the
# package is not built without a real one.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
if(NOT CPACK_PACKAGE_CONTACT MATCHES "^[^<>@]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ .]+>$")
  message(FATAL_ERROR
    "The Debian package needs its maintainer as \"Name <address>\": configure the build "
    "with -DCPACK_PACKAGE_CONTACT=\"Name <address>\" (it is \"${CPACK_PACKAGE_CONTACT}\").")
endif()

set(doc "$ENV{DESTDIR}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
configure_file("${CPACK_ORX_COPYRIGHT_FILE}" "${doc}/copyright" COPYONLY)
file(WRITE "${doc}/changelog"
  "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n"
  "\n"
  "  * Release ${CPACK_PACKAGE_VERSION}.\n"
  "\n"
  " -- ${CPACK_PACKAGE_CONTACT}  ${CPACK_ORX_RELEASE_TIME}\n")
# Compressed as Debian keeps its changelogs: the best compression, and no
# time stamp, so that the same build gives the same package.
execute_process(COMMAND gzip -9 -n -f "${doc}/changelog" RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "Cannot compress ${doc}/changelog: gzip ${gzip_result}")
endif()
file(CHMOD "${doc}/copyright" "${doc}/changelog.gz"
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
