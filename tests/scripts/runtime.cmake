# Runs PROGRAM under RUNNER, qemu-user as the toolchain file has it, with
# the loader's account of the shared libraries that it loads (LD_DEBUG),
# and checks that each of them comes from ROOT, the folder of the cross
# compiler's own libraries: the build machine may hold another build of
# the same C library for that processor, which the loader would take from
# its cache, and a program run on a loader of one build and a C library
# of another may fail in any way.  The loader names each library by the
# path that the program sees; qemu-user opens that path under ROOT where
# ROOT holds it, and the build machine's own file where it does not.
separate_arguments(runner NATIVE_COMMAND "${RUNNER}")
execute_process(COMMAND ${runner} -E LD_DEBUG=libs ${PROGRAM}
    INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE account RESULT_VARIABLE status)
string(REGEX MATCHALL "calling init: [^\n]+" loaded "${account}")
if(NOT loaded)
    message(FATAL_ERROR "${PROGRAM} under ${RUNNER} loaded no library (${status}):\n${account}")
endif()
set(foreign "")
foreach(line IN LISTS loaded)
    string(REPLACE "calling init: " "" library "${line}")
    if(EXISTS ${ROOT}${library})
        set(library ${ROOT}${library})
    endif()
    if(NOT library MATCHES "^${ROOT}/")
        list(APPEND foreign ${library})
    endif()
endforeach()
if(foreign)
    list(JOIN foreign "\n  " foreign)
    message(FATAL_ERROR "${PROGRAM} under ${RUNNER} loads libraries from outside ${ROOT}:\n  ${foreign}")
endif()
if(NOT status EQUAL 1)
    message(FATAL_ERROR "${PROGRAM} under ${RUNNER} ended with ${status}, not 1:\n${out}")
endif()
