# Installs the Windows installer listed in PACKAGES silently with RUNNER
# (Wine, with the prefix WINEPREFIX), as a school's deployment tool would,
# over an older version made for the test with the script MAKE; checks that the program and its Start-menu shortcut
# are in place, that the installed program plays, and that one entry to
# remove it is left.  Then removes it as the teacher's guide says: the
# older version's MSI removes nothing once the newer one has replaced it,
# and the product code that the entry is named by removes it silently, as
# does, installed anew, its own MSI; and after each, nothing is left
# behind.
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
kuu_package(MSI "\\.msi")
separate_arguments(runner NATIVE_COMMAND "${RUNNER}")
set(drive ${WINEPREFIX}/drive_c)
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

# The product codes of the entries named Kuu: each entry is a key under
# Uninstall named by its product code.
set(uninstall "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
function(product_codes into)
    execute_process(COMMAND ${runner} reg query ${uninstall}
        OUTPUT_VARIABLE listed ERROR_QUIET)
    string(REGEX MATCHALL "[{][-0-9A-Fa-f]+[}]" keys "${listed}")
    set(${into} "")
    foreach(code IN LISTS keys)
        execute_process(COMMAND ${runner} reg query ${uninstall}\\${code} /v DisplayName
            OUTPUT_VARIABLE named ERROR_QUIET)
        if(named MATCHES "DisplayName +REG_SZ +Kuu\r?\n")
            list(APPEND ${into} ${code})
        endif()
    endforeach()
    set(${into} ${${into}} PARENT_SCOPE)
endfunction()

# Nothing of kuu is left: no folder, no shortcut, no entry.
function(nothing_left after)
    shortcuts(links)
    entries(left)
    if(EXISTS "${folder}" OR links OR left)
        message(FATAL_ERROR "left behind ${after}: ${folder} ${links} ${left}")
    endif()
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
foreach(file IN ITEMS kuu.exe kuu.cmd LICENSE.txt README.txt LOEMIND.txt opilasele.html)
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

# The older version's MSI knows another product, which is no longer there.
execute_process(COMMAND ${runner} msiexec /x ${older} /qn OUTPUT_QUIET ERROR_QUIET)
entries(still)
if(NOT still STREQUAL "Kuu=${VERSION}")
    message(FATAL_ERROR "the older MSI removed ${VERSION}: the entries are ${still}")
endif()

product_codes(codes)
list(LENGTH codes count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "the product codes of the entries named Kuu: ${codes}")
endif()
run(msiexec /x ${codes} /qn)
nothing_left("by the product code ${codes}")

run(msiexec /i ${MSI} /qn)
run(msiexec /x ${MSI} /qn)
nothing_left("by ${MSI}")
