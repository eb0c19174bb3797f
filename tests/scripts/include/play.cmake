# Included by the checks that play a game: kuu_play(FOLDER COMMAND...)
# plays a miss and then the right guess with COMMAND, the game kept in
# FOLDER, and fails unless the congratulation ends what it writes,
# nothing is written to standard error and the status is 0.
function(kuu_play folder)
    file(WRITE ${folder}/game "100\n384400\n")
    execute_process(COMMAND ${ARGN} INPUT_FILE ${folder}/game
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT out MATCHES "Tubli! Kuu on 384400 km kaugusel\n$" OR NOT err STREQUAL ""
       OR NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} did not play the game: status ${status}\n${out}${err}")
    endif()
endfunction()
