# KUU_TIME_SCALE in the environment of a run of the tests reaches each
# of the tests NAMES (comma-separated) of the tree TREE, and one that is
# no positive number fails each of them, as it fails the suites.  A test
# that its tree skips for want of its tool is let be.
string(REPLACE "," ";" NAMES "${NAMES}")
set(ENV{KUU_TIME_SCALE} "abc")
set(unheeded "")
foreach(name IN LISTS NAMES)
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${TREE} -R "^${name}$"
            --output-on-failure --no-tests=error
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE failed)
    if(out MATCHES "skipped, not installed")
        message(STATUS "${name}: skipped, not installed")
    elseif(NOT failed OR NOT out MATCHES "KUU_TIME_SCALE is no positive number: abc")
        list(APPEND unheeded ${name})
        message(STATUS "${name}, with KUU_TIME_SCALE=abc:\n${out}")
    endif()
endforeach()
if(unheeded)
    message(FATAL_ERROR "these tests took no heed of KUU_TIME_SCALE=abc: ${unheeded}")
endif()
