# Checks that the manual pages MANUALS (comma-separated), the newest entry
# of CHANGELOG, the package that the cpack configuration PACKAGING makes,
# and every package that README names all name VERSION, and that each
# read-me in the folder READMES names the version that it is made with.
string(REPLACE "." "\\." version "${VERSION}")
string(REPLACE "," ";" MANUALS "${MANUALS}")
foreach(manual IN LISTS MANUALS)
    file(STRINGS ${manual} heading REGEX "^\\.TH ")
    if(NOT heading MATCHES "\"kuu ${version}\"")
        message(FATAL_ERROR "${manual} is not of ${VERSION}: ${heading}")
    endif()
endforeach()

file(GLOB readmes ${READMES}/README-*.txt ${READMES}/LOEMIND-*.txt)
foreach(readme IN LISTS readmes)
    file(STRINGS ${readme} first LIMIT_COUNT 1)
    if(NOT first MATCHES "^kuu @PROJECT_VERSION@ ")
        message(FATAL_ERROR "${readme} does not begin with the version: ${first}")
    endif()
endforeach()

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
        "kuu-${VERSION}-linux-x86_64.tar.gz" "kuu-${VERSION}-win64.zip" "kuu-${VERSION}-win64.msi"
        "kuu_${VERSION}_arm64.deb" "kuu_${VERSION}_armhf.deb"
        "kuu-${VERSION}-linux-aarch64.tar.gz" "kuu-${VERSION}-linux-armhf.tar.gz"
        "kuu-${VERSION}-web.zip"
        "kuu-${VERSION}.tar.gz")
    string(FIND "${readme}" "${name}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "README.md does not name ${name}")
    endif()
endforeach()
