# Checks that lintian, pedantic and with its informational tags, has
# nothing to say of the Debian package listed in PACKAGES, after showing
# its main fields.
include(${CMAKE_CURRENT_LIST_DIR}/include/find-package.cmake)
kuu_package(deb "\\.deb")
execute_process(COMMAND dpkg-deb --field ${deb}
    Package Version Architecture Section Maintainer Depends Recommends)
kuu_quiet(COMMAND ${LINTIAN} --allow-root --pedantic -I ${deb})
