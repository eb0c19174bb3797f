# Checks that RPMLINT, with the project's settings CONFIG, finds nothing
# in the RPM listed in PACKAGES but the signature that a packager adds,
# after showing what the package says of itself.
include(${CMAKE_CURRENT_LIST_DIR}/include/find-package.cmake)
kuu_package(rpm "\\.rpm")
foreach(query IN ITEMS -qip -qlpv -qRp)
    execute_process(COMMAND rpm ${query} ${rpm})
endforeach()
execute_process(COMMAND ${RPMLINT} -c ${CONFIG} ${rpm} OUTPUT_VARIABLE said ERROR_VARIABLE said)
message(STATUS "${said}")
string(REGEX MATCHALL "(^|\n)kuu[.:][^\n]*" findings "${said}")
list(TRANSFORM findings STRIP)
if(NOT findings MATCHES "^kuu\\.[a-z0-9_]+: E: no-signature$")
    message(FATAL_ERROR "rpmlint found more than the missing signature: ${findings}")
endif()
