# What of main.cpp no test takes, from the counts of the tests run before
# it, each with the reason why none here can take it (coverage.reasons):
# it comes after every other test that runs, and fails at a line or a
# branch left that has no reason.  Included last, when every other test
# of the tree is registered.
kuu_tool(KUU_GCOV gcc gcov)
kuu_check(coverage_report LABELS coverage NEEDS KUU_GCOV
    COMMAND ${CMAKE_COMMAND} -DGCOV=${KUU_GCOV} -DOBJECT=$<TARGET_OBJECTS:kuu>
        -DSOURCE=${PROJECT_SOURCE_DIR} -DREPORT=${PROJECT_BINARY_DIR}/coverage.txt
        -DREASONS=${here}/coverage.reasons -P ${scripts}/coverage.cmake
    PROPERTIES FIXTURES_CLEANUP counted)
if(TEST coverage_report)
    get_property(tests DIRECTORY PROPERTY TESTS)
    list(REMOVE_ITEM tests coverage_report)
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED counted)
endif()
