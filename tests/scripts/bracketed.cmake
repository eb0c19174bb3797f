# A tree under a folder whose name holds [ ] makes no package: cpack
# would pack nothing there and call it made, so it stops at once and
# says why.  Configures the source SOURCE in FOLDER/tree [1] with the
# generator GENERATOR and the compiler CXX, builds it, and runs cpack
# (CPACK) in it.
set(tree "${FOLDER}/tree [1]")
file(REMOVE_RECURSE "${FOLDER}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${tree} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "the configure in ${tree} failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
    message(FATAL_ERROR "the build in ${tree} failed:\n${out}")
endif()
execute_process(COMMAND ${CPACK} WORKING_DIRECTORY ${tree}
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX REPLACE "[ \n]+" " " said "${out}")
if(NOT failed OR NOT said MATCHES "cpack packs nothing under a folder whose path holds")
    message(FATAL_ERROR "cpack in ${tree} did not stop, and say why:\n${out}")
endif()
file(GLOB_RECURSE made "${FOLDER}/*.deb")
if(made)
    message(FATAL_ERROR "cpack in ${tree} made ${made}")
endif()
