# Unpacks the Windows zip listed in PACKAGES into FOLDER, as a user would,
# with its one folder renamed kuu, so that the tests find the program in
# the same place whatever the version.
include(${CMAKE_CURRENT_LIST_DIR}/include/find-package.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/include/literal.cmake)
kuu_package(zip "\\.zip")
file(REMOVE_RECURSE ${FOLDER})
file(ARCHIVE_EXTRACT INPUT ${zip} DESTINATION ${FOLDER})
kuu_glob_literal(pattern "${FOLDER}")
file(GLOB folder LIST_DIRECTORIES true "${pattern}/*")
list(LENGTH folder count)
if(NOT count EQUAL 1 OR NOT EXISTS ${folder}/kuu.exe)
    message(FATAL_ERROR "the zip does not hold one folder with kuu.exe: ${folder}")
endif()
file(RENAME ${folder} ${FOLDER}/kuu)
