# Makes this tree's packages with CPACK from each cpack configuration of
# CONFIGS (comma-separated), as the tree's package step does, unless the
# packages.txt beside a configuration is newer than everything the build
# made in that folder (but the tests' files and an install's records): a
# package is never older than the build it checks.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/include/literal.cmake)
string(REPLACE "," ";" CONFIGS "${CONFIGS}")
foreach(config IN LISTS CONFIGS)
    cmake_path(GET config PARENT_PATH tree)
    set(list ${tree}/packages.txt)
    set(stale "")
    if(EXISTS ${list})
        file(STRINGS ${list} made)
        kuu_glob_literal(pattern "${tree}")
        file(GLOB_RECURSE files "${pattern}/*")
        foreach(file IN LISTS files)
            string(REPLACE "${tree}/" "" inside "${file}")
            if(inside MATCHES "^(_CPack_Packages|Testing|tests|CMakeFiles|[^/]*-steps)/"
               OR inside MATCHES "(^|/)(packages\\.txt|install_[^/]*\\.txt)$"
               OR file IN_LIST made)
                continue()
            endif()
            if(${file} IS_NEWER_THAN ${list})
                set(stale ${inside})
                break()
            endif()
        endforeach()
        if(NOT stale)
            message(STATUS "${list}: the packages are newer than the build")
            continue()
        endif()
        message(STATUS "${list}: ${stale} is newer, so the packages are made again")
    endif()
    file(REMOVE ${list})
    execute_process(COMMAND ${CPACK} --config ${config} WORKING_DIRECTORY ${tree}
        OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
    if(failed OR NOT EXISTS ${list})
        message(FATAL_ERROR "cpack --config ${config} failed:\n${said}")
    endif()
    message(STATUS "${said}")
endforeach()
