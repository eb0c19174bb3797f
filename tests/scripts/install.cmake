# Installs the build in BUILD and checks that it lays out exactly FILES and
# GZIPPED (comma-separated, relative to the prefix), that each of GZIPPED
# is gzip data that holds neither a file name nor a time, and that the
# manifest names every file written and nothing else; then removes it with
# the build's uninstall target and checks that exactly what was there
# before is there again, folders and links included.  Each install of the
# table below is made and removed in turn:
#   a prefix that is not there yet, which then stays, empty;
#   a prefix that already holds the empty standard folders of
#     /usr/local, as Debian makes them, with its link man -> share/man;
#   a staged install, DESTDIR given relative to the folder it is run in,
#     under STAGE, onto a prefix that holds another package's files at
#     the same paths, which have to stay as they are.
# Then each case of the table at the end is tried under CASES, where the
# whole of its scratch folder has to be after the uninstall as it would
# be had the install never run.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/include/literal.cmake)
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" GZIPPED "${GZIPPED}")
set(expected ${FILES} ${GZIPPED})
list(SORT expected)
set(manifest ${BUILD}/install_manifest.txt)

# Everything under ROOT, sorted: a folder as NAME/, a link as
# NAME -> TARGET, and a file as its name.
function(listing root into)
    kuu_glob_literal(pattern "${root}")
    file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${root} "${pattern}/*")
    set(entries "")
    foreach(path IN LISTS found)
        if(IS_SYMLINK ${root}/${path})
            file(READ_SYMLINK ${root}/${path} target)
            list(APPEND entries "${path} -> ${target}")
        elseif(IS_DIRECTORY ${root}/${path})
            list(APPEND entries ${path}/)
        else()
            list(APPEND entries ${path})
        endif()
    endforeach()
    list(SORT entries)
    set(${into} "${entries}" PARENT_SCOPE)
endfunction()

function(standard_folders root)
    foreach(folder IN ITEMS bin etc games include lib sbin share/man src)
        file(MAKE_DIRECTORY ${root}/${folder})
    endforeach()
    file(CREATE_LINK share/man ${root}/man SYMBOLIC)
endfunction()

# Installs under PREFIX, staged in DESTDIR if one is given, run in the
# folder IN; and checks what the install added under ROOT, where it is,
# besides the folders it made, and what its manifest lists.
function(install_and_check root)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTDIR;IN" "")
    set(destdir "")
    if(arg_DESTDIR)
        set(destdir DESTDIR=${arg_DESTDIR})
    endif()
    listing(${root} before)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR ${destdir}
            ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
        WORKING_DIRECTORY ${arg_IN}
        RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "the install into ${root} failed")
    endif()
    listing(${root} installed)
    list(REMOVE_ITEM installed ${before})
    list(FILTER installed EXCLUDE REGEX "/$")
    if(NOT installed STREQUAL expected)
        message(FATAL_ERROR "installed in ${root}: ${installed}\nexpected: ${expected}")
    endif()
    foreach(path IN LISTS GZIPPED)
        # magic, method, flags, then four bytes of time
        file(READ ${root}/${path} header LIMIT 8 HEX)
        if(NOT header STREQUAL "1f8b080000000000")
            message(FATAL_ERROR "${path}: not gzip data without name and time: ${header}")
        endif()
    endforeach()
    set(written "")
    foreach(path IN LISTS expected)
        list(APPEND written ${root}/${path})
    endforeach()
    file(STRINGS ${manifest} lines)
    set(listed "")
    foreach(line IN LISTS lines)
        cmake_path(NORMAL_PATH line)
        list(APPEND listed "${line}")
    endforeach()
    list(SORT listed)
    if(NOT listed STREQUAL written)
        message(FATAL_ERROR "the manifest of the install into ${root} lists:\n${listed}\n"
            "and the install wrote:\n${written}")
    endif()
endfunction()

function(uninstall)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target uninstall
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "the uninstall failed:\n${out}")
    endif()
endfunction()

function(same root before after)
    listing(${root} now)
    if(NOT now STREQUAL before)
        message(FATAL_ERROR "${root} ${after}:\n${now}\nand before:\n${before}")
    endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${STAGE} ${CASES})
file(MAKE_DIRECTORY ${STAGE})

# Into a prefix that is not there yet.
install_and_check(${PREFIX} IN ${STAGE})
uninstall()
same(${PREFIX} "" "after the uninstall")

# Into one that holds the standard folders.
standard_folders(${PREFIX})
listing(${PREFIX} standard)
install_and_check(${PREFIX} IN ${STAGE})
uninstall()
same(${PREFIX} "${standard}" "after the uninstall")

# Staged, with another package's files in the prefix itself.
foreach(path IN LISTS expected)
    file(WRITE ${PREFIX}/${path} "another package's\n")
endforeach()
listing(${PREFIX} plain)
standard_folders(${STAGE}/root${PREFIX})
listing(${STAGE} staged)
install_and_check(${STAGE}/root${PREFIX} DESTDIR root IN ${STAGE})
uninstall()
same(${STAGE} "${staged}" "after the staged install's uninstall")
same(${PREFIX} "${plain}" "after the staged install's uninstall")
file(REMOVE_RECURSE ${PREFIX} ${STAGE})


# The table: in the scratch folder of each case, a real tree, which is
# installed into and then uninstalled, and a tree of what is expected,
# which never is; each case may set
#   CASE_prefix   the prefix, under the scratch folder, or absolute with
#                 CASE_destdir, the DESTDIR, under the scratch folder;
#   CASE_then     and CASE_then_destdir: a second install, after the first;
#   CASE_refused  the install has to refuse the place, and write nothing;
#   CASE_killed   the first install is killed half-way, as the first file
#                 too big for "ulimit -f" is written; CASE_then installs
#                 in full afterwards;
# and functions, each called with the tree and the first install's place
# in it, CASE_before, what is there before, in both trees, CASE_between,
# what the user does in the real tree after the installs, and
# CASE_expected, what the expected tree holds then.
# Before the installs, the prefix of each that is not refused is made in
# both trees; a staged install's is not, and only the expected tree holds
# it and the folders above it, which stay.  Every case is uninstalled
# twice.
#
# The folders that the files go into, and the longest of them.
set(into "")
foreach(path IN LISTS expected)
    cmake_path(GET path PARENT_PATH folder)
    if(folder)
        list(APPEND into ${folder})
    endif()
endforeach()
list(REMOVE_DUPLICATES into)
set(deepest "")
foreach(folder IN LISTS into)
    string(LENGTH "${folder}" length)
    string(LENGTH "${deepest}" longest)
    if(length GREATER longest)
        set(deepest ${folder})
    endif()
endforeach()
list(GET FILES 0 first)
cmake_path(GET first PARENT_PATH first_folder)

# Everything under ROOT, as find sees it, without going through links.
function(tree root into)
    execute_process(
        COMMAND find . -mindepth 1 ( -type l -printf "link %P -> %l\n" )
            -o ( -type d -printf "folder %P/\n" ) -o -printf "%y %P %s bytes\n"
        COMMAND env LC_ALL=C sort
        WORKING_DIRECTORY ${root} OUTPUT_VARIABLE found RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "find in ${root} failed")
    endif()
    set(${into} "${found}" PARENT_SCOPE)
endfunction()

function(made_folder path)
    execute_process(COMMAND mkdir -p -- "${path}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "could not make ${path}")
    endif()
endfunction()

# The user's files in made folders: one beside the first file, and one in
# a folder of the user's own in the deepest folder.
function(filled tree place)
    set(beside "${place}")
    if(first_folder)
        set(beside "${place}/${first_folder}")
    endif()
    file(WRITE "${beside}/mine" "the user's\n")
    if(deepest)
        file(WRITE "${place}/${deepest}/saves/slot1" "the user's\n")
    endif()
endfunction()

# The launcher of the menu entry and the entry, if the layout has them,
# and the game that they play: the first file, or where the first file
# is the command that plays it, the game beside the launcher.
set(launcher "")
set(entry "")
set(game ${first})
set(scripts "")
foreach(path IN LISTS FILES)
    if(path MATCHES "/kuu-aken$")
        set(launcher ${path})
    elseif(path MATCHES "/kuu[.]desktop$")
        set(entry ${path})
    elseif(path MATCHES "^libexec/kuu/kuu$")
        set(game ${path})
        set(scripts ${first})
    endif()
endforeach()
if(launcher)
    list(APPEND scripts ${launcher})
endif()

# What the Exec key VALUE of a menu entry runs, as freedesktop.org's Desktop Entry
# Specification reads it: the string value's escapes first, and then the
# first argument, quoted or not, and its "%%".
function(exec_program into value)
    set(text "")
    set(quoted OFF)
    set(escaped OFF)
    string(LENGTH "${value}" length)
    set(at 0)
    while(at LESS length)
        string(SUBSTRING "${value}" ${at} 1 char)
        math(EXPR at "${at} + 1")
        if(char STREQUAL "\\")
            string(SUBSTRING "${value}" ${at} 1 char)
            math(EXPR at "${at} + 1")
            foreach(pair IN ITEMS "s= " "t=\t" "n=\n" "r=\r")
                string(REGEX MATCH "^(.)=(.)$" pair "${pair}")
                if(char STREQUAL CMAKE_MATCH_1)
                    set(char "${CMAKE_MATCH_2}")
                endif()
            endforeach()
        endif()
        string(APPEND text "${char}")
    endwhile()
    set(program "")
    string(LENGTH "${text}" length)
    set(at 0)
    string(SUBSTRING "${text}" 0 1 char)
    if(char STREQUAL "\"")
        set(quoted ON)
        set(at 1)
    endif()
    while(at LESS length)
        string(SUBSTRING "${text}" ${at} 1 char)
        math(EXPR at "${at} + 1")
        if(quoted AND char STREQUAL "\\")
            string(SUBSTRING "${text}" ${at} 1 char)
            math(EXPR at "${at} + 1")
        elseif(quoted AND char STREQUAL "\"")
            break()
        elseif(NOT quoted AND char STREQUAL " ")
            break()
        endif()
        string(APPEND program "${char}")
    endwhile()
    string(REPLACE "%%" "%" program "${program}")
    set(${into} "${program}" PARENT_SCOPE)
endfunction()

# Whether the menu entry and its launcher, installed under STAGED, name
# the launcher and the program under PREFIX; what is wrong, in PROBLEM.
function(menu_names problem staged prefix)
    set(wrong "")
    if(entry)
        file(READ "${staged}/${entry}" text)
        string(REGEX MATCH "\nExec=([^\n]*)" found "${text}")
        exec_program(runs "${CMAKE_MATCH_1}")
        if(NOT runs STREQUAL "${prefix}/${launcher}")
            string(APPEND wrong "the menu entry runs ${runs}\n")
        endif()
    endif()
    foreach(script IN LISTS scripts)
        file(READ "${staged}/${script}" text)
        string(REGEX MATCH "\ngame=([^\n]*)" found "${text}")
        execute_process(COMMAND sh -c "eval \"game=$1\" && printf %s \"$game\"" sh
                "${CMAKE_MATCH_1}"
            OUTPUT_VARIABLE plays ERROR_VARIABLE plays)
        if(NOT plays STREQUAL "${prefix}/${game}")
            string(APPEND wrong "${script} plays ${plays}\n")
        endif()
    endforeach()
    set(${problem} "${wrong}" PARENT_SCOPE)
endfunction()

set(cases "")
macro(case name)
    list(APPEND cases ${name})
endmacro()

case(spaces_quotes)
set(spaces_quotes_prefix "with space 'single' \"double\"")
set(spaces_quotes_between filled)
set(spaces_quotes_expected filled)

case(brackets)
set(brackets_prefix "kuu[1]")
set(brackets_between filled)
set(brackets_expected filled)

case(brackets_staged)
set(brackets_staged_prefix "/usr")
set(brackets_staged_destdir "st[1]")
set(brackets_staged_between filled)
set(brackets_staged_expected filled)

case(unbalanced)
set(unbalanced_prefix "kuu[ ]]x[")
set(unbalanced_between filled)
set(unbalanced_expected filled)

# A sibling that the prefix as a pattern would match, with files in the
# folders that the install makes.
case(wildcards)
set(wildcards_prefix "a*b?c")
function(wildcards_before tree place)
    foreach(folder IN LISTS into)
        file(WRITE "${tree}/aXXbYc/${folder}/other" "another's\n")
    endforeach()
    file(WRITE "${tree}/aXXbYc/other" "another's\n")
endfunction()

case(dollars)
set(dollars_prefix [[$HOME ${x} $(x) @x@ %x%]])
set(dollars_between filled)
set(dollars_expected filled)

case(non_ascii)
set(non_ascii_prefix "Põhja-Eesti äärel ☾")
set(non_ascii_between filled)
set(non_ascii_expected filled)

# The user's file beside a prefix whose name it begins.
case(semicolon)
set(semicolon_prefix "s/notes;kuu")
set(semicolon_refused ON)
function(semicolon_before tree place)
    file(WRITE "${tree}/s/notes" "data\n")
endfunction()

case(semicolon_staged)
set(semicolon_staged_prefix "/usr")
set(semicolon_staged_destdir "s/notes;kuu")
set(semicolon_staged_refused ON)
set(semicolon_staged_before semicolon_before)

case(backslash)
set(backslash_prefix "back\\slash")
set(backslash_refused ON)

case(line_end)
set(line_end_prefix "line\nend")
set(line_end_refused ON)

# A prefix given as a link to a folder.
case(linked_prefix)
set(linked_prefix_prefix "prefix")
function(linked_prefix_before tree place)
    file(MAKE_DIRECTORY "${tree}/real")
    file(CREATE_LINK real "${tree}/prefix" SYMBOLIC)
endfunction()
set(linked_prefix_between filled)
set(linked_prefix_expected filled)

# The deepest made folder, and the first file, replaced by links to the
# user's own, which hold files of the same names.
case(replaced)
set(replaced_prefix "prefix")
function(replaced_before tree place)
    foreach(path IN LISTS expected)
        cmake_path(GET path PARENT_PATH folder)
        cmake_path(GET path FILENAME name)
        if(folder STREQUAL deepest OR path STREQUAL first)
            file(WRITE "${tree}/mine/${name}" "the user's\n")
        endif()
    endforeach()
endfunction()
function(replaced_between tree place)
    if(deepest)
        file(REMOVE_RECURSE "${place}/${deepest}")
        file(CREATE_LINK "${tree}/mine" "${place}/${deepest}" SYMBOLIC)
    endif()
    cmake_path(GET first FILENAME name)
    file(REMOVE "${place}/${first}")
    file(CREATE_LINK "${tree}/mine/${name}" "${place}/${first}" SYMBOLIC)
endfunction()

case(killed)
set(killed_prefix "prefix")
set(killed_killed ON)

case(killed_then_full)
set(killed_then_full_prefix "prefix")
set(killed_then_full_killed ON)
set(killed_then_full_then "prefix")

case(two_prefixes)
set(two_prefixes_prefix "one")
set(two_prefixes_then "two")

# Staged into a DESTDIR that is not there yet, which stays, with the
# folders in it down to the prefix; and a plain install besides.
case(prefix_and_staged)
set(prefix_and_staged_prefix "one")
set(prefix_and_staged_then "/usr/local")
set(prefix_and_staged_then_destdir "stage")

# Installs into TREE with PREFIX and DESTDIR, killed half-way if KILLED;
# the status, and what it said, in STATUS and SAID.
function(install_into tree prefix destdir killed)
    set(env --unset=DESTDIR)
    if(destdir STREQUAL "")
        set(prefix "${tree}/${prefix}")
    else()
        set(env "DESTDIR=${destdir}")
    endif()
    set(limit "")
    if(killed)
        set(limit sh -c "ulimit -f 8 && exec \"$0\" \"$@\"")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "${env}" ${limit}
            ${CMAKE_COMMAND} --install ${BUILD} --prefix "${prefix}"
        WORKING_DIRECTORY ${tree}
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    set(status "${status}" PARENT_SCOPE)
    set(said "${said}" PARENT_SCOPE)
endfunction()

# The place an install writes under.
function(place into tree prefix destdir)
    if(destdir STREQUAL "")
        set(${into} "${tree}/${prefix}" PARENT_SCOPE)
    else()
        set(${into} "${tree}/${destdir}${prefix}" PARENT_SCOPE)
    endif()
endfunction()

function(hook case kind tree)
    place(place ${tree} "${${case}_prefix}" "${${case}_destdir}")
    if(DEFINED ${case}_${kind})
        cmake_language(CALL ${${case}_${kind}} "${tree}" "${place}")
    elseif(COMMAND ${case}_${kind})
        cmake_language(CALL ${case}_${kind} "${tree}" "${place}")
    endif()
endfunction()

set(failures "")
file(REMOVE_RECURSE ${CASES})
foreach(case IN LISTS cases)
    set(real ${CASES}/${case}/real)
    set(want ${CASES}/${case}/expected)
    file(REMOVE_RECURSE ${CASES}/${case})
    file(MAKE_DIRECTORY ${real} ${want})
    set(prefix "${${case}_prefix}")
    set(destdir "${${case}_destdir}")
    set(then "${${case}_then}")
    set(then_destdir "${${case}_then_destdir}")
    set(problem "")
    foreach(tree IN ITEMS ${real} ${want})
        hook(${case} before ${tree})
        if(NOT ${case}_refused AND destdir STREQUAL "")
            made_folder("${tree}/${prefix}")
        endif()
        if(NOT then STREQUAL "" AND then_destdir STREQUAL "")
            made_folder("${tree}/${then}")
        endif()
    endforeach()
    if(NOT destdir STREQUAL "" AND NOT ${case}_refused)
        place(staged ${want} "${prefix}" "${destdir}")
        made_folder("${staged}")
    endif()
    if(NOT then_destdir STREQUAL "")
        place(staged ${want} "${then}" "${then_destdir}")
        made_folder("${staged}")
    endif()

    install_into(${real} "${prefix}" "${destdir}" "${${case}_killed}")
    if(${case}_refused)
        if(NOT status OR NOT said MATCHES "Nothing installed: the place to install into")
            string(APPEND problem "the install was not refused (${status}):\n${said}\n")
        endif()
    elseif(${case}_killed)
        if(NOT status)
            string(APPEND problem "the install was not stopped half-way:\n${said}\n")
        endif()
    elseif(status)
        string(APPEND problem "the install failed:\n${said}\n")
    else()
        place(staged ${real} "${prefix}" "${destdir}")
        set(named "${real}/${prefix}")
        if(NOT destdir STREQUAL "")
            set(named "${prefix}")
        endif()
        menu_names(wrong "${staged}" "${named}")
        string(APPEND problem "${wrong}")
    endif()
    if(NOT then STREQUAL "")
        install_into(${real} "${then}" "${then_destdir}" OFF)
        if(status)
            string(APPEND problem "the second install failed:\n${said}\n")
        endif()
    endif()
    hook(${case} between ${real})
    hook(${case} expected ${want})

    tree(${want} wanted)
    foreach(time IN ITEMS first second)
        execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target uninstall
            RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
        if(status)
            string(APPEND problem "the ${time} uninstall failed:\n${said}\n")
        endif()
        tree(${real} left)
        if(NOT left STREQUAL wanted)
            string(APPEND problem "after the ${time} uninstall:\n${left}expected:\n${wanted}"
                "the uninstall said:\n${said}\n")
            break()
        endif()
    endforeach()
    if(problem)
        list(APPEND failures ${case})
        message(STATUS "${case}: ${problem}")
    endif()
endforeach()
# What the uninstall kept for the user is taken away, and with it what
# the build's record holds of it.
file(REMOVE_RECURSE ${CASES})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target uninstall OUTPUT_QUIET)
if(failures)
    message(FATAL_ERROR "failed: ${failures}")
endif()
