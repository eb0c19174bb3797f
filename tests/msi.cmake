# Installs the Windows installer MSI silently with RUNNER (Wine), as a
# school's deployment tool would, over an older version made for the test
# with the script MAKE; checks that the program and its Start-menu shortcut
# are in place, that the installed program plays, and that one entry to
# remove it is left; then removes it silently and checks that nothing is
# left behind.  WINEPREFIX in the environment is the Wine prefix.
separate_arguments(runner NATIVE_COMMAND "${RUNNER}")
set(drive $ENV{WINEPREFIX}/drive_c)
set(folder "${drive}/Program Files/kuu")
set(older ${CMAKE_CURRENT_BINARY_DIR}/kuu-older.msi)

function(run)
    execute_process(COMMAND ${runner} ${ARGN} RESULT_VARIABLE failed
        OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed: ${failed}\n${out}${err}")
    endif()
endfunction()

# The entries of the programs that can be removed, as NAME=VERSION.
function(entries into)
    execute_process(COMMAND ${runner} reg query
            "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s
        OUTPUT_VARIABLE listed ERROR_QUIET)
    string(REGEX MATCHALL "DisplayName +REG_SZ +Kuu[^\n]*\n[^H]*DisplayVersion +REG_SZ +[0-9.]+"
        found "${listed}")
    set(${into} "")
    foreach(entry IN LISTS found)
        string(REGEX MATCH "[0-9.]+$" version "${entry}")
        list(APPEND ${into} Kuu=${version})
    endforeach()
    set(${into} ${${into}} PARENT_SCOPE)
endfunction()

# The shortcuts in the Start menu: the machine's, or a user's, where Wine
# puts one for the whole machine.
function(shortcuts into)
    file(GLOB found "${drive}/ProgramData/Microsoft/Windows/Start Menu/Programs/Kuu.lnk"
        "${drive}/users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kuu.lnk")
    set(${into} ${found} PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} -DVERSION=1.0.0 -DOUTPUT=${older} -P ${MAKE}
    COMMAND_ERROR_IS_FATAL ANY)

# A prefix used before may hold a version from then.
execute_process(COMMAND ${runner} msiexec /x ${MSI} /qn OUTPUT_QUIET ERROR_QUIET)

run(msiexec /i ${older} /qn)
entries(before)
if(NOT before STREQUAL "Kuu=1.0.0")
    message(FATAL_ERROR "after installing 1.0.0, the entries are: ${before}")
endif()

run(msiexec /i ${MSI} /qn)
foreach(file IN ITEMS kuu.exe kuu.cmd LICENSE.txt README.txt LOEMIND.txt)
    if(NOT EXISTS "${folder}/${file}")
        message(FATAL_ERROR "not installed: ${folder}/${file}")
    endif()
endforeach()
shortcuts(links)
list(LENGTH links count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "Start-menu shortcuts: ${links}")
endif()
entries(after)
if(NOT after STREQUAL "Kuu=${VERSION}")
    message(FATAL_ERROR "after the upgrade to ${VERSION}, the entries are: ${after}")
endif()

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/msi-game "100\n384400\n")
execute_process(COMMAND ${runner} "C:\\Program Files\\kuu\\kuu.exe"
    INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/msi-game
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT out MATCHES "Tubli! Kuu on 384400 km kaugusel" OR NOT status EQUAL 0
   OR NOT err STREQUAL "")
    message(FATAL_ERROR "the installed program did not play: ${status}\n${out}${err}")
endif()

run(msiexec /x ${MSI} /qn)
shortcuts(links)
entries(left)
if(EXISTS "${folder}" OR links OR left)
    message(FATAL_ERROR "left behind: ${folder} ${links} ${left}")
endif()
