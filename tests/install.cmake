# Installs the build in BUILD under PREFIX and checks that each of FILES
# (comma-separated, relative to PREFIX) is there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the install failed")
endif()
string(REPLACE "," ";" FILES "${FILES}")
foreach(path IN LISTS FILES)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
