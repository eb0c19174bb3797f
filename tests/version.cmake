# Checks that the manual page MANUAL, the newest entry of CHANGELOG, the
# package that the cpack configuration PACKAGING makes, and every package
# that README names all name VERSION.
string(REPLACE "." "\\." version "${VERSION}")
file(STRINGS ${MANUAL} heading REGEX "^\\.TH ")
if(NOT heading MATCHES "\"kuu ${version}\"")
    message(FATAL_ERROR "the manual page is not of ${VERSION}: ${heading}")
endif()

file(STRINGS ${CHANGELOG} newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^kuu \\(${version}\\) ")
    message(FATAL_ERROR "the changelog does not begin with ${VERSION}: ${newest}")
endif()

include(${PACKAGING})
if(NOT CPACK_PACKAGE_VERSION STREQUAL VERSION OR
   NOT CPACK_PACKAGE_FILE_NAME MATCHES "-${version}-")
    message(FATAL_ERROR "the packages are not of ${VERSION}: "
        "${CPACK_PACKAGE_VERSION}, ${CPACK_PACKAGE_FILE_NAME}")
endif()

file(READ ${README} readme)
foreach(name IN ITEMS "kuu_${VERSION}_amd64.deb" "kuu-${VERSION}-1.x86_64.rpm"
        "kuu-${VERSION}-linux-x86_64.tar.gz" "kuu-${VERSION}-win64.zip"
        "kuu_${VERSION}_arm64.deb" "kuu_${VERSION}_armhf.deb"
        "kuu-${VERSION}-linux-aarch64.tar.gz" "kuu-${VERSION}-linux-armhf.tar.gz")
    string(FIND "${readme}" "${name}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "README.md does not name ${name}")
    endif()
endforeach()
