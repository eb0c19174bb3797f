# Runs the Windows launcher LAUNCHER with RUNNER, as a double-click would
# run it but with a game piped in: the whole game shows, and then the line
# in Estonian that asks for a key before the window may close, and nothing
# else: no word from the code page or the title that it sets, and not
# pause's own line, in the language of Windows.
cmake_path(GET LAUNCHER PARENT_PATH folder)
cmake_path(GET LAUNCHER FILENAME launcher)
set(game ${CMAKE_CURRENT_BINARY_DIR}/launcher-game)
set(shown ${CMAKE_CURRENT_BINARY_DIR}/launcher-shown)
file(WRITE ${game} "100\n384400\n")
separate_arguments(runner NATIVE_COMMAND "${RUNNER}")
# Into a file, and compared in hexadecimal: CMake reads CR LF as LF.
execute_process(COMMAND ${runner} cmd /c ${launcher}
    WORKING_DIRECTORY ${folder}
    INPUT_FILE ${game}
    OUTPUT_FILE ${shown} ERROR_VARIABLE err)
file(READ ${shown} out HEX)
include(${CMAKE_CURRENT_LIST_DIR}/include/texts.cmake)
kuu_texts(${CMAKE_CURRENT_LIST_DIR}/../texts.txt text)
set(played "${text_question}${text_prompt}${text_farther}${text_prompt}${text_right}")
string(APPEND played "\nAkna sulgemiseks vajuta suvalist klahvi.\n")
string(REPLACE "\n" "\r\n" played "${played}")
string(HEX "${played}" played)
if(NOT out STREQUAL played OR NOT err STREQUAL "")
    file(READ ${shown} out)
    message(FATAL_ERROR "the launcher did not play and then ask for a key:\n${out}${err}")
endif()
