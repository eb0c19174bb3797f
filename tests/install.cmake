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
#     under STAGE, onto a prefix that holds a plain install of its own,
#     which has to stay as it is.
cmake_policy(VERSION 3.25)
string(REPLACE "," ";" FILES "${FILES}")
string(REPLACE "," ";" GZIPPED "${GZIPPED}")
set(expected ${FILES} ${GZIPPED})
list(SORT expected)
set(manifest ${BUILD}/install_manifest.txt)

# Everything under ROOT, sorted: a folder as NAME/, a link as
# NAME -> TARGET, and a file as its name.
function(listing root into)
    file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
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

file(REMOVE_RECURSE ${PREFIX} ${STAGE})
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

# Staged, with a plain install in the prefix itself.
install_and_check(${PREFIX} IN ${STAGE})
listing(${PREFIX} plain)
standard_folders(${STAGE}/root${PREFIX})
listing(${STAGE} staged)
install_and_check(${STAGE}/root${PREFIX} DESTDIR root IN ${STAGE})
uninstall()
same(${STAGE} "${staged}" "after the staged install's uninstall")
same(${PREFIX} "${plain}" "after the staged install's uninstall")
