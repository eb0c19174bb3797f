# Installs the build in BUILD under PREFIX and checks that it lays out
# exactly FILES and GZIPPED (comma-separated, relative to PREFIX), and that
# each of GZIPPED is gzip data that holds neither a file name nor a time;
# then removes it with the build's uninstall target and checks that no
# file and no folder is left under PREFIX.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the install failed")
endif()
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" GZIPPED "${GZIPPED}")
set(expected ${FILES} ${GZIPPED})
list(SORT expected)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed: ${installed}\nexpected: ${expected}")
endif()
foreach(path IN LISTS GZIPPED)
    # magic, method, flags, then four bytes of time
    file(READ ${PREFIX}/${path} header LIMIT 8 HEX)
    if(NOT header STREQUAL "1f8b080000000000")
        message(FATAL_ERROR "${path}: not gzip data without name and time: ${header}")
    endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target uninstall
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "the uninstall failed:\n${out}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${PREFIX} ${PREFIX}/*)
if(left)
    message(FATAL_ERROR "left behind by the uninstall: ${left}")
endif()
