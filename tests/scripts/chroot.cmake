# Plays a game with the static program of the tarball listed in PACKAGES
# in an empty root, FOLDER, where no library and no loader could be found:
# chroot needs the superuser, and the check is skipped for anyone else.
include(${CMAKE_CURRENT_LIST_DIR}/include/find-package.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/include/play.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/include/literal.cmake)
kuu_package(tarball "\\.tar\\.gz")
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT user STREQUAL "0")
    message("skipped: chroot needs the superuser")
    return()
endif()
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/unpacked ${FOLDER}/root)
file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${FOLDER}/unpacked)
kuu_glob_literal(folder "${FOLDER}")
file(GLOB program "${folder}/unpacked/*/kuu")
file(COPY ${program} DESTINATION ${FOLDER}/root)
kuu_play(${FOLDER} chroot ${FOLDER}/root /kuu)
