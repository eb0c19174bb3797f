# Included by the checks of a package: kuu_package(VARIABLE SUFFIX) sets
# VARIABLE to the package that ends in SUFFIX among those that cpack
# listed in PACKAGES (its packages.txt), and kuu_unpack(PACKAGE FOLDER)
# lays a .deb's or an RPM's files out under FOLDER.
function(kuu_package into suffix)
    if(NOT EXISTS "${PACKAGES}")
        message(FATAL_ERROR "no packages made yet: run this tree's package step "
            "(cmake --workflow --preset NAME)")
    endif()
    file(STRINGS "${PACKAGES}" made)
    set(found "")
    foreach(package IN LISTS made)
        if(package MATCHES "${suffix}$")
            list(APPEND found ${package})
        endif()
    endforeach()
    list(LENGTH found count)
    if(NOT count EQUAL 1 OR NOT EXISTS "${found}")
        message(FATAL_ERROR "not one package ending in ${suffix} in ${PACKAGES}: ${found}")
    endif()
    message(STATUS "${found}")
    set(${into} ${found} PARENT_SCOPE)
endfunction()

function(kuu_unpack package folder)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    if(package MATCHES "\\.deb$")
        set(command dpkg-deb --extract ${package} ${folder})
    else()
        set(command sh -c "rpm2cpio \"$1\" | cpio -idm --quiet" - ${package})
    endif()
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${folder}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${package} cannot be unpacked")
    endif()
endfunction()

# Runs a command, and fails unless it succeeds and says nothing but what
# matches ALLOWED, if that is given.
function(kuu_quiet)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "ALLOWED" "COMMAND")
    execute_process(COMMAND ${arg_COMMAND} RESULT_VARIABLE status
        OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(arg_ALLOWED)
        string(REGEX REPLACE "${arg_ALLOWED}" "" said "${said}")
        set(status 0)
    endif()
    string(STRIP "${said}" said)
    if(NOT status EQUAL 0 OR NOT said STREQUAL "")
        message(FATAL_ERROR "${arg_COMMAND}: status ${status}\n${said}")
    endif()
endfunction()
