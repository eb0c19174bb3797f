# What of main.cpp the tests of this tree never took (coverage.awk), from
# GCOV's counts for the program's OBJECT, each with its reason from
# REASONS, written to REPORT and shown; it fails where a reason is
# missing.  It is run once the other tests have counted.
execute_process(COMMAND ${GCOV} --branch-counts --branch-probabilities --stdout ${OBJECT}
    COMMAND awk -f ${CMAKE_CURRENT_LIST_DIR}/coverage.awk ${REASONS} -
    WORKING_DIRECTORY ${SOURCE}
    OUTPUT_VARIABLE report ERROR_QUIET RESULTS_VARIABLE status)
file(WRITE ${REPORT} "${report}")
message("${report}")
if(NOT status STREQUAL "0;0")
    message(FATAL_ERROR "a branch untaken without a reason, or gcov failed: ${status}")
endif()
