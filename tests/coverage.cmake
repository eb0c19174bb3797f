# A report, not a gate: what of main.cpp the tests of this tree never took
# (coverage.awk), from GCOV's counts for the program's OBJECT, written to
# REPORT and shown.  It is run once the other tests have counted.
execute_process(COMMAND ${GCOV} --branch-counts --branch-probabilities --stdout ${OBJECT}
    COMMAND awk -f ${CMAKE_CURRENT_LIST_DIR}/coverage.awk
    WORKING_DIRECTORY ${SOURCE}
    OUTPUT_VARIABLE report ERROR_QUIET COMMAND_ERROR_IS_FATAL LAST)
file(WRITE ${REPORT} "${report}")
message("${report}")
