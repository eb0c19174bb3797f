# A tree for another machine follows its toolchain file: configures the
# source SOURCE in FOLDER with the generator GENERATOR and a toolchain
# file of the test's own, which builds with CXX for this machine and
# starts the program through a runner that marks it; builds it; changes
# the runner in the toolchain file, and builds again.  The tree's tests
# then start the program through the new runner alone.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
set(toolchain ${FOLDER}/toolchain.cmake)
function(write_toolchain mark)
    file(WRITE ${toolchain} "set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
set(CMAKE_CXX_COMPILER ${CXX})
set(CMAKE_CROSSCOMPILING_EMULATOR env KUU_RUNNER_MARK=${mark})
")
endfunction()
function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "${what} failed:\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

write_toolchain(first)
run("the configure" ${CMAKE_COMMAND} -S ${SOURCE} -B ${FOLDER}/tree -G ${GENERATOR}
    -DBUILD_TESTING=ON -DKUU_CHECKS= -DKUU_CROSS_TOOLCHAIN=${toolchain})
run("the first build" ${CMAKE_COMMAND} --build ${FOLDER}/tree)
# A file's time has a resolution that the build tool may not see finer.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
write_toolchain(second)
run("the second build" ${CMAKE_COMMAND} --build ${FOLDER}/tree)

run("the list of tests" ${CMAKE_CTEST_COMMAND} --test-dir ${FOLDER}/tree -N --show-only=json-v1)
string(JSON count LENGTH "${out}" tests)
set(runners "")
math(EXPR last "${count} - 1")
foreach(at RANGE ${last})
    string(JSON name GET "${out}" tests ${at} name)
    string(JSON command GET "${out}" tests ${at} command)
    if(command MATCHES "KUU_RUNNER_MARK=([a-z]+)")
        list(APPEND runners "${name}: ${CMAKE_MATCH_1}")
    endif()
endforeach()
if(NOT runners OR runners MATCHES "first")
    message(FATAL_ERROR "after the toolchain file's runner changed, the tests start the "
        "program through: ${runners}")
endif()
