# Checks that the manual pages MANUALS (comma-separated), the newest entry
# of CHANGELOG and the package that the cpack configuration PACKAGING
# makes all name VERSION, that each read-me in the folder READMES names
# the version that it is made with, and that README names the packages.
include(${CMAKE_CURRENT_LIST_DIR}/include/literal.cmake)
string(REPLACE "." "\\." version "${VERSION}")
string(REPLACE "," ";" MANUALS "${MANUALS}")
foreach(manual IN LISTS MANUALS)
    file(STRINGS ${manual} heading REGEX "^\\.TH ")
    if(NOT heading MATCHES "\"kuu ${version}\"")
        message(FATAL_ERROR "${manual} is not of ${VERSION}: ${heading}")
    endif()
endforeach()

kuu_glob_literal(folder "${READMES}")
file(GLOB readmes "${folder}/README-*.txt" "${folder}/LOEMIND-*.txt")
if(NOT readmes)
    message(FATAL_ERROR "no read-me in ${READMES}")
endif()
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

# Each package made in this tree, as cpack listed them in the files
# PACKAGES (comma-separated, where they exist) or as MADE names them, is
# of VERSION, and README names it with <version> for the version.
file(READ ${README} readme)
string(REPLACE "," ";" PACKAGES "${PACKAGES}")
string(REPLACE "," ";" made "${MADE}")
foreach(list IN LISTS PACKAGES)
    if(EXISTS ${list})
        file(STRINGS ${list} listed)
        list(APPEND made ${listed})
    endif()
endforeach()
foreach(package IN LISTS made)
    cmake_path(GET package FILENAME name)
    string(REPLACE "${VERSION}" "<version>" named "${name}")
    string(FIND "${readme}" "${named}" at)
    if(named STREQUAL name OR at EQUAL -1)
        message(FATAL_ERROR "README.md does not name ${name} as ${named}")
    endif()
endforeach()
