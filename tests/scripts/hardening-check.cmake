# Checks with HARDENING_CHECK the program of the Debian package listed in
# PACKAGES, unpacked into FOLDER.  Two of its answers are not the
# program's to give.  A program is marked for control-flow protection
# only if the C library's start files are too, which READELF tells of the
# compiler CXX's; Debian 12's are not, so no program linked with them can
# be.  And the only calls it could fortify here may be the copies inside
# the C++ strings, whose sizes are not known when they are compiled.
include(${CMAKE_CURRENT_LIST_DIR}/include/find-package.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/include/literal.cmake)
kuu_package(deb "\\.deb")
kuu_unpack(${deb} ${FOLDER})
kuu_glob_literal(folder "${FOLDER}")
file(GLOB program "${folder}/usr/libexec/kuu/kuu")
execute_process(COMMAND ${HARDENING_CHECK} --verbose ${program} OUTPUT_VARIABLE report)
message(STATUS "${report}")
set(skip "")
execute_process(COMMAND ${CXX} -print-file-name=Scrt1.o
    OUTPUT_VARIABLE start OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${READELF} --notes ${start} OUTPUT_VARIABLE notes)
if(NOT notes MATCHES "IBT, SHSTK")
    list(APPEND skip --nocfprotection)
endif()
string(REGEX MATCHALL "\n\tunprotected: [^\n]*" unprotected "\n${report}")
list(FILTER unprotected EXCLUDE REGEX "unprotected: (memcpy|memmove)$")
if(NOT unprotected)
    list(APPEND skip --nofortify)
endif()
kuu_quiet(COMMAND ${HARDENING_CHECK} --quiet ${skip} ${program})
