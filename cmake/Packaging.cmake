# `cpack -G DEB` in the build folder: a Debian package of everything
# `cmake --install` puts under /usr. The libraries it needs are found from the
# programs themselves by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME trivanta)
set(CPACK_PACKAGE_VENDOR "Trivanta developers")
set(CPACK_PACKAGE_CONTACT "Trivanta developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Surveying computations")
set(CPACK_PACKAGE_DESCRIPTION "Least squares adjustments of horizontal networks, leveling and\n\
GPS vectors, traverses, coordinate geometry, horizontal and vertical curves,\n\
and geodetic, projection, magnetic and astronomical computations: a desktop\n\
program (trivanta) and a command line (trivanta-cli) for batch work.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Trivanta developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
