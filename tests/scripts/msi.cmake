# Installs the Windows installer listed in PACKAGES silently with RUNNER
# (Wine, with the prefix WINEPREFIX), as a school's deployment tool would,
# over an older version made for the test as the teachers' guides GUIDES
# (comma-separated) make one, each guide's command run as it is written in
# a folder of its own beside the tree TREE; checks that the program and
# its Start-menu shortcut are in place, that the installed program plays,
# and that one entry to remove it is left.  Then removes it as the guides
# say: the older version's MSI removes nothing once the newer one has
# replaced it; each guide's line at a Command Prompt finds the entry's
# product code, which is the one that the guide gives for VERSION, and the
# product code removes it silently, as does, installed anew, its own MSI;
# and after each, nothing is left behind.
include(${CMAKE_CURRENT_LIST_DIR}/include/find-package.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/include/literal.cmake)
kuu_package(MSI "\\.msi")
separate_arguments(runner NATIVE_COMMAND "${RUNNER}")
set(drive ${WINEPREFIX}/drive_c)
set(folder "${drive}/Program Files/kuu")
string(REPLACE "," ";" GUIDES "${GUIDES}")
find_program(msiinfo msiinfo REQUIRED)

# The line of GUIDE's commands, indented as code, that starts with START.
function(guide_command guide start into)
    file(STRINGS ${guide} lines REGEX "^    ${start}")
    list(LENGTH lines count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${guide} gives ${count} commands that start with ${start}")
    endif()
    string(SUBSTRING "${lines}" 4 -1 line)
    set(${into} "${line}" PARENT_SCOPE)
endfunction()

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

# The product codes of the entries named Kuu, by each key's DisplayName:
# each entry is a key under Uninstall named by its product code.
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
    kuu_glob_literal(pattern "${drive}")
    file(GLOB found "${pattern}/ProgramData/Microsoft/Windows/Start Menu/Programs/Kuu.lnk"
        "${pattern}/users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kuu.lnk")
    set(${into} ${found} PARENT_SCOPE)
endfunction()

# Each guide's MSI of version 1.0.0, made in a folder that holds the tree
# where the guide has it, build-windows/, and nothing else; each is made
# there, and is an installer.
set(older "")
foreach(guide IN LISTS GUIDES)
    guide_command(${guide} "cmake -DVERSION=1.0.0 " line)
    separate_arguments(command UNIX_COMMAND "${line}")
    list(POP_FRONT command)
    if(NOT line MATCHES "-DOUTPUT=([^ ]+)")
        message(FATAL_ERROR "${guide}: no OUTPUT in ${line}")
    endif()
    cmake_path(GET guide STEM name)
    set(trial ${CMAKE_CURRENT_BINARY_DIR}/msi-trial-${name})
    file(REMOVE_RECURSE ${trial})
    file(MAKE_DIRECTORY ${trial})
    file(CREATE_LINK ${TREE} ${trial}/build-windows SYMBOLIC)
    execute_process(COMMAND ${CMAKE_COMMAND} ${command} WORKING_DIRECTORY ${trial}
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(made ${trial}/${CMAKE_MATCH_1})
    if(failed OR NOT EXISTS ${made})
        message(FATAL_ERROR "${guide}: ${line}\nin ${trial} failed (${failed}), "
            "or made no ${made}:\n${out}")
    endif()
    execute_process(COMMAND ${msiinfo} tables ${made} OUTPUT_VARIABLE tables)
    if(NOT tables MATCHES "\nFile\r?\n")
        message(FATAL_ERROR "${guide}: ${line} made an installer without files: ${tables}")
    endif()
    list(APPEND older ${made})
endforeach()
list(GET older 0 older)

# A prefix used before may hold a version from then.
execute_process(COMMAND ${runner} msiexec /x ${MSI} /qn OUTPUT_QUIET ERROR_QUIET)

run(msiexec /i ${older} /qn)
entries(before)
if(NOT before STREQUAL "Kuu=1.0.0")
    message(FATAL_ERROR "after installing 1.0.0, the entries are: ${before}")
endif()

run(msiexec /i ${MSI} /qn)
foreach(file IN ITEMS kuu.exe kuu.cmd LICENSE.txt README.txt LOEMIND.txt opilasele.html
        tooleht.html)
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
include(${CMAKE_CURRENT_LIST_DIR}/include/texts.cmake)
kuu_texts(${CMAKE_CURRENT_LIST_DIR}/../texts.txt text)
string(STRIP "${text_right}" won)
string(FIND "${out}" "${won}" at)
if(at EQUAL -1 OR NOT status EQUAL 0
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
foreach(guide IN LISTS GUIDES)
    # The line as it is typed at the prompt of cmd, and the key it shows.
    guide_command(${guide} "for /f " line)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/msi-lookup "${line}\r\n")
    execute_process(COMMAND ${runner} cmd INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/msi-lookup
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    string(REGEX MATCHALL
        "HKEY_LOCAL_MACHINE\\\\[^\r\n]*\\\\Uninstall\\\\[{][-0-9A-F]+[}]"
        keys "${out}")
    list(TRANSFORM keys REPLACE ".*\\\\" "")
    if(NOT keys STREQUAL codes)
        message(FATAL_ERROR "${guide}: ${line}\nshowed the keys ${keys}, "
            "not the product code ${codes} (${status}):\n${out}${err}")
    endif()
    file(READ ${guide} text)
    if(NOT text MATCHES "\n[|] ${VERSION} [|] `${codes}` [|]\n")
        message(FATAL_ERROR "${guide} gives another product code for ${VERSION} than ${codes}")
    endif()
endforeach()
run(msiexec /x ${codes} /qn)
nothing_left("by the product code ${codes}")

run(msiexec /i ${MSI} /qn)
run(msiexec /x ${MSI} /qn)
nothing_left("by ${MSI}")
