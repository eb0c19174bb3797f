# Counts with STRACE the reads of standard input and the writes of
# standard output of PROGRAM as it reads a million guesses of each of
# several shapes from a file in FOLDER, the right one last.  The program
# writes the question and first prompt before its first read, then what it
# has gathered once at most each time the library reads, and the
# congratulation last: never once a guess, however long the guesses are.
# The library reads blocks of 4 KiB or more; and the guesses of the first
# shape go out in at most 1000 writes.
set(shapes "999999\n100\n" "2147483647\n" "-1000000\n" "100\n" "1 ")
set(repeats 500000 1000000 1000000 1000000 1000000)
foreach(shape repeat IN ZIP_LISTS shapes repeats)
    string(MAKE_C_IDENTIFIER "${shape}" name)
    set(guesses ${FOLDER}/guesses${name})
    if(NOT EXISTS ${guesses})
        string(REPEAT "${shape}" ${repeat} lines)
        file(WRITE ${guesses} "${lines}384400\n")
    endif()
    file(SIZE ${guesses} bytes)
    execute_process(COMMAND ${STRACE} -e trace=read,write,writev -o ${FOLDER}/trace ${PROGRAM}
        INPUT_FILE ${guesses} OUTPUT_FILE /dev/null RESULT_VARIABLE status)
    file(STRINGS ${FOLDER}/trace reads REGEX "^read\\(0,")
    file(STRINGS ${FOLDER}/trace writes REGEX "^writev?\\(1,")
    list(LENGTH reads reads)
    list(LENGTH writes writes)
    math(EXPR blocks "${bytes} / 4096 + 2")
    string(REPLACE "\n" "\\n" shown "${shape}")
    message(STATUS "${repeat} times \"${shown}\", ${bytes} bytes: ${reads} reads, ${writes} writes")
    if(NOT status EQUAL 0 OR reads EQUAL 0)
        message(FATAL_ERROR "the run failed: status ${status}")
    endif()
    math(EXPR most "${reads} + 2")
    if(writes GREATER most)
        message(FATAL_ERROR "more writes than one a read, the first prompt and the congratulation: ${writes}")
    endif()
    if(reads GREATER blocks)
        message(FATAL_ERROR "the input is read in blocks smaller than 4 KiB: ${reads} reads")
    endif()
    if(name STREQUAL "999999_n100_n" AND writes GREATER 1000)
        message(FATAL_ERROR "more than 1000 writes: ${writes}")
    endif()
endforeach()
