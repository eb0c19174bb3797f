# Checks that the Debian package listed in PACKAGES holds exactly FILES
# (comma-separated, relative to /usr): the files that an install lays out.
include(${CMAKE_CURRENT_LIST_DIR}/include/find-package.cmake)
kuu_package(deb "\\.deb")
execute_process(COMMAND dpkg-deb --contents ${deb}
    OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "${contents}")
string(REGEX MATCHALL "\n-[^\n]* \\./usr/[^\n]*" lines "\n${contents}")
set(held "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE ".* \\./usr/" "" path "${line}")
    list(APPEND held ${path})
endforeach()
string(REPLACE "," ";" expected "${FILES}")
list(SORT held)
list(SORT expected)
if(NOT held STREQUAL expected)
    message(FATAL_ERROR "the package holds: ${held}\nan install lays out: ${expected}")
endif()
