# What is installed, and the package that cpack makes of it: a Debian
# package, an RPM, or one folder in an archive (a zip for Windows, a
# tarball for anything else).  The time stamps in all of them come from
# the changelog, so that the same source gives the same bytes; and the
# source release, the commit's files in a tarball of their own.  Each
# layout, the date, the installers made beside a zip and the source
# release are modules of their own, included here.

# Who publishes and who maintains the packages is the packager's to say:
# by default they name the project and no one's address, and name no home
# page.  Debian's Maintainer field must hold an address, so a .deb without
# a maintainer given names the project at an address under "invalid",
# which is kept for names that never reach anyone (RFC 6761): a real
# upload gives its maintainer.  rpm's packager is a name alone.
set(KUU_PUBLISHER "kuu" CACHE STRING
    "Who publishes the program: the RPM's vendor, the MSI's manufacturer")
set(KUU_MAINTAINER "" CACHE STRING
    "The packages' maintainer, as Name <address>: the .deb's, the RPM's packager and the MSI's contact (default: none)")
set(KUU_HOMEPAGE "" CACHE STRING
    "The program's home page, which the packages then name (default: none)")
if(WIN32)
    set(layout folder)
elseif(EMSCRIPTEN)
    set(layout web)
else()
    set(layout deb)
endif()
set(KUU_LAYOUT ${layout} CACHE STRING
    "What an install lays out: deb, rpm, folder (one folder, for an archive) or web (the page)")
set_property(CACHE KUU_LAYOUT PROPERTY STRINGS deb rpm folder web)
if(NOT KUU_LAYOUT MATCHES "^(deb|rpm|folder|web)$")
    message(FATAL_ERROR "KUU_LAYOUT is deb, rpm, folder or web, not ${KUU_LAYOUT}")
endif()
if(KUU_LAYOUT STREQUAL web AND NOT EMSCRIPTEN)
    message(FATAL_ERROR "the web layout is the page, which only Emscripten builds")
endif()

# Debian puts games in /usr/games; Fedora keeps them with the other
# commands; an archive has everything in its one folder.
set(KUU_INSTALL_GAMESDIR "" CACHE STRING
    "Where the command is installed, relative to the prefix (default: the layout's)")
set(bindir ${KUU_INSTALL_GAMESDIR})
if(NOT bindir)
    set(bindir_deb games)
    set(bindir_rpm ${CMAKE_INSTALL_BINDIR})
    set(bindir_folder .)
    set(bindir ${bindir_${KUU_LAYOUT}})
endif()
# A package's command on the PATH is a small script (packaging/kuu.in)
# that plays the game through luit at a UTF-8 terminal; the game itself
# goes beside the menu's launcher.  An archive holds the game alone.
set(libexecdir ${CMAKE_INSTALL_LIBEXECDIR}/${PROJECT_NAME})
set(programdir ${bindir})
if(KUU_LAYOUT MATCHES "^(deb|rpm)$")
    set(programdir ${libexecdir})
endif()
set(docdir ${CMAKE_INSTALL_DOCDIR})
set(mandir ${CMAKE_INSTALL_MANDIR}/man6)
set(mandir_et ${CMAKE_INSTALL_MANDIR}/et/man6)
set(licensedir ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${PROJECT_NAME})

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "${KUU_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${KUU_MAINTAINER}")
if(NOT KUU_MAINTAINER)
    set(CPACK_PACKAGE_CONTACT "${KUU_PUBLISHER} <unset@kuu.invalid>")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A guessing game for the console that asks how far away the Moon is and\n\
answers each guess, in whole kilometres, with a hint until one lands within\n\
8% of 384400 km.\n\
It reads its guesses from standard input, so it can be played at a terminal\n\
or driven through pipes. Its texts are Latin-1; at a UTF-8 terminal the\n\
command kuu plays it through luit, which translates them, where luit is\n\
installed.")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# The time stamps are the date of the newest changelog entry, unless
# SOURCE_DATE_EPOCH names another as cpack starts.
include(cmake/changelog-date.cmake)

# CMake lists what an install put in place in install_manifest.txt; for
# the uninstall target, the install records beside it, before each rule,
# the files that the rule writes and the folders that it makes on their
# way (cmake/installed.cmake.in).  Every rule is made with
# kuu_install_files() or records its files with kuu_install_writes().
configure_file(cmake/installed.cmake.in installed.cmake @ONLY)
install(CODE "include(\"${PROJECT_BINARY_DIR}/installed.cmake\")
    kuu_install_begin()")
configure_file(cmake/uninstall.cmake.in uninstall.cmake @ONLY)
add_custom_target(uninstall COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake
    VERBATIM)

# Installs FILES (paths) into the folder INTO, relative to the prefix.
function(kuu_install_files into)
    set(names "")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME name)
        list(APPEND names ${name})
    endforeach()
    install(CODE "kuu_install_writes(\"${into}\" ${names})")
    install(FILES ${ARGN} DESTINATION ${into})
endfunction()

if(NOT KUU_LAYOUT STREQUAL web)
    install(CODE "kuu_install_writes(\"${programdir}\" \"$<TARGET_FILE_NAME:kuu>\")")
    install(TARGETS kuu RUNTIME DESTINATION ${programdir})
endif()
# A stripped program still holds the compiler's notes, which a
# distribution's strip takes out as well.
if(CMAKE_STRIP AND NOT WIN32 AND NOT EMSCRIPTEN)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\"
                --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${programdir}/$<TARGET_FILE_NAME:kuu>\")
        endif()")
endif()

# gzip -n leaves out the name and the time.  The file is installed as
# NAME.gz if a name is given, and under its own name otherwise.
function(kuu_gzipped source into)
    cmake_path(GET source FILENAME name)
    if(ARGC GREATER 2)
        set(name ${ARGV2})
    endif()
    set(gzipped doc/${into}/${name}.gz)
    find_program(GZIP gzip REQUIRED)
    add_custom_command(OUTPUT ${gzipped}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} doc/${into}/${name}
        COMMAND ${GZIP} -9nf doc/${into}/${name}
        DEPENDS ${source}
        VERBATIM)
    string(MAKE_C_IDENTIFIER "kuu_${into}_${name}_gz" target)
    add_custom_target(${target} ALL DEPENDS ${gzipped})
    kuu_install_files(${into} ${PROJECT_BINARY_DIR}/${gzipped})
endfunction()

# The students' pages, which a teacher prints, the handout and the
# worksheet, go with the documents of every package: the same bytes
# everywhere, since a browser reads either line end.  The copies' times
# are set to now for rpmbuild (see cmake/layout-rpm.cmake).
set(pages opilasele tooleht)
set(handout "")
foreach(page IN LISTS pages)
    configure_file(doc/${page}.html doc/${page}.html COPYONLY)
    file(TOUCH ${PROJECT_BINARY_DIR}/doc/${page}.html)
    list(APPEND handout ${PROJECT_BINARY_DIR}/doc/${page}.html)
endforeach()

# The layout's files and cpack's generator and fields for it.  A layout
# names in made_beside what is made beside cpack's package (the MSI, the
# SCORM zip), and in KUU_NO_PACKAGE why this tree makes none.
set(made_beside "")
set(KUU_NO_PACKAGE "")
include(cmake/layout-${KUU_LAYOUT}.cmake)
# cpack finds what it packs by a glob of its own folder in the tree,
# which takes each [, ], * and ? of the tree's path as a pattern: under
# such a folder it finds nothing, and makes an empty package that it
# calls made.  Such a tree makes none.
if(PROJECT_BINARY_DIR MATCHES "[][*?]" AND NOT KUU_NO_PACKAGE)
    set(KUU_NO_PACKAGE "cpack packs nothing under a folder whose path holds [, ], * or ?, \
as ${PROJECT_BINARY_DIR} does: make the packages in a tree elsewhere")
endif()

if(KUU_LAYOUT MATCHES "^(deb|rpm)$")
    # The command, and a desktop menu entry, with its icon, that plays the
    # game in a terminal through a launcher: both run the game itself,
    # which the launcher plays through luit on its own.  They name where
    # they are installed, so they are written at install time, when the
    # prefix is known: a package's, or the one given to cmake --install.
    set(launcherdir ${libexecdir})
    set(applicationsdir ${CMAKE_INSTALL_DATAROOTDIR}/applications)
    # They are listed in the manifest as CMake lists the files it installs.
    install(CODE "
        kuu_install_writes(\"${bindir}\" kuu)
        kuu_install_writes(\"${launcherdir}\" kuu-aken)
        kuu_install_writes(\"${applicationsdir}\" kuu.desktop)
        kuu_menu_paths(\"\${kuu_prefix}/${programdir}/kuu\"
            \"\${kuu_prefix}/${launcherdir}/kuu-aken\")
        configure_file(\"${PROJECT_SOURCE_DIR}/packaging/kuu.in\"
            \"\${kuu_staged}/${bindir}/kuu\" @ONLY
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${kuu_prefix}/${bindir}/kuu\")
        configure_file(\"${PROJECT_SOURCE_DIR}/packaging/kuu-aken.in\"
            \"\${kuu_staged}/${launcherdir}/kuu-aken\" @ONLY
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
                GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        configure_file(\"${PROJECT_SOURCE_DIR}/packaging/kuu.desktop.in\"
            \"\${kuu_staged}/${applicationsdir}/kuu.desktop\" @ONLY
            FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES
            \"\${kuu_prefix}/${launcherdir}/kuu-aken\"
            \"\${kuu_prefix}/${applicationsdir}/kuu.desktop\")")
    set(iconsdir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
    configure_file(packaging/kuu.svg icons/kuu.svg COPYONLY)
    file(TOUCH ${PROJECT_BINARY_DIR}/icons/kuu.svg)
    kuu_install_files(${iconsdir} ${PROJECT_BINARY_DIR}/icons/kuu.svg)
endif()
install(CODE "kuu_install_end()")
# What cpack made, with the installer made beside it, is listed in
# packages.txt, where the checks of the packages find them.
configure_file(cmake/list-packages.cmake.in list-packages.cmake @ONLY)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/list-packages.cmake)
# cpack reads the time stamps from epoch.cmake as it starts, and stops
# there if this tree can make no package.
configure_file(cmake/epoch.cmake.in epoch.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/epoch.cmake)
include(CPack)

include(cmake/source-release.cmake)
