# Counts with STRACE the writes of PROGRAM as it reads a million guesses
# from a file, FOLDER/guesses, and the right one last: its output goes out
# in large blocks, so at most 1000 writes, not one a guess.
set(guesses ${FOLDER}/guesses)
if(NOT EXISTS ${guesses})
    string(REPEAT "999999\n100\n" 500000 lines)
    file(WRITE ${guesses} "${lines}384400\n")
endif()
execute_process(COMMAND ${STRACE} -c -e trace=write,writev -o ${FOLDER}/trace ${PROGRAM}
    INPUT_FILE ${guesses} OUTPUT_FILE /dev/null RESULT_VARIABLE status)
file(READ ${FOLDER}/trace trace)
if(NOT status EQUAL 0 OR NOT trace MATCHES "\n *[0-9.]+ +[0-9.]+ +[0-9]* +([0-9]+) +([0-9]+ +)?total")
    message(FATAL_ERROR "the run failed: status ${status}\n${trace}")
endif()
message(STATUS "${CMAKE_MATCH_1} writes")
if(CMAKE_MATCH_1 GREATER 1000)
    message(FATAL_ERROR "more than 1000 writes: ${CMAKE_MATCH_1}")
endif()
