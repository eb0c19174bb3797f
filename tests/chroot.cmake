# Plays a game with the static program of the tarball listed in PACKAGES
# in an empty root, FOLDER, where no library and no loader could be found:
# chroot needs the superuser, and the check is skipped for anyone else.
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
kuu_package(tarball "\\.tar\\.gz")
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT user STREQUAL "0")
    message("skipped: chroot needs the superuser")
    return()
endif()
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/unpacked ${FOLDER}/root)
file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${FOLDER}/unpacked)
file(GLOB program ${FOLDER}/unpacked/*/kuu)
file(COPY ${program} DESTINATION ${FOLDER}/root)
file(WRITE ${FOLDER}/game "100\n384400\n")
execute_process(COMMAND chroot ${FOLDER}/root /kuu INPUT_FILE ${FOLDER}/game
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message(STATUS "${out}")
if(NOT out MATCHES "Tubli! Kuu on 384400 km kaugusel\n$" OR NOT err STREQUAL ""
   OR NOT status EQUAL 0)
    message(FATAL_ERROR "the game went wrong in an empty root: status ${status}\n${out}${err}")
endif()
