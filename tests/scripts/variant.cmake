# Configures the source SOURCE in FOLDER with the generator GENERATOR, the
# compiler CXX and the settings ARGS (comma-separated), builds it unless
# CONFIGURE_ONLY is set, and checks its hardening flags (flags.cmake) with
# PRESENT; or, with PLAIN, checks what a plain configure does without
# GoogleTest: it builds a program that plays, and the tests, asked for
# without it, stop the configure.
string(REPLACE "," ";" ARGS "${ARGS}")
function(configure folder)
    file(REMOVE_RECURSE ${folder})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${folder} -G ${GENERATOR}
            -DCMAKE_CXX_COMPILER=${CXX} ${ARGN}
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(failed ${failed} PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
endfunction()
function(build folder)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${folder}
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "the build in ${folder} failed:\n${out}")
    endif()
endfunction()

configure(${FOLDER} ${ARGS})
if(failed)
    message(FATAL_ERROR "the configure failed:\n${out}")
endif()
if(NOT CONFIGURE_ONLY)
    build(${FOLDER})
endif()
if(NOT PLAIN)
    execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD=${FOLDER} -DPRESENT=${PRESENT}
        -P ${CMAKE_CURRENT_LIST_DIR}/flags.cmake COMMAND_ERROR_IS_FATAL ANY)
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/include/play.cmake)
kuu_play(${FOLDER} ${FOLDER}/kuu)
configure(${FOLDER}-tests ${ARGS} -DBUILD_TESTING=ON)
if(NOT failed)
    message(FATAL_ERROR "the tests were asked for without GoogleTest, and the configure went on")
endif()
