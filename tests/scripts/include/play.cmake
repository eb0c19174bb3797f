# Included by the checks that play a game: kuu_play(FOLDER COMMAND...)
# plays a miss and then the right guess with COMMAND, the game kept in
# FOLDER, and fails unless the congratulation ends what it writes,
# nothing is written to standard error and the status is 0.
include(${CMAKE_CURRENT_LIST_DIR}/texts.cmake)
kuu_texts(${CMAKE_CURRENT_LIST_DIR}/../../texts.txt text)
function(kuu_play folder)
    file(WRITE ${folder}/game "100\n384400\n")
    execute_process(COMMAND ${ARGN} INPUT_FILE ${folder}/game
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    string(LENGTH "${out}" length)
    string(LENGTH "${text_right}" right)
    math(EXPR from "${length} - ${right}")
    set(last "")
    if(from GREATER_EQUAL 0)
        string(SUBSTRING "${out}" ${from} -1 last)
    endif()
    if(NOT last STREQUAL text_right OR NOT err STREQUAL "" OR NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} did not play the game: status ${status}\n${out}${err}")
    endif()
endfunction()
