# Installs the build in BUILD under PREFIX, stripped as it is shipped, and
# checks with READELF that the program names no program interpreter and no
# shared library; then plays a game with it to the end, started with RUNNER
# if one is named.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --strip
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the install failed")
endif()
set(program ${PREFIX}/kuu)

execute_process(COMMAND ${READELF} --wide --program-headers --dynamic ${program}
    OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed OR NOT headers MATCHES "LOAD")
    message(FATAL_ERROR "readelf cannot read ${program}")
endif()
foreach(needs IN ITEMS "INTERP" "\\(NEEDED\\)")
    if(headers MATCHES "${needs}[^\n]*")
        message(FATAL_ERROR "the program is not static: ${CMAKE_MATCH_0}")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/include/play.cmake)
separate_arguments(runner NATIVE_COMMAND "${RUNNER}")
kuu_play(${PREFIX} ${runner} ${program})
