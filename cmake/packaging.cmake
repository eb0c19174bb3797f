# What is installed, and the package that cpack makes of it: a Debian
# package, an RPM, or one folder in an archive (a zip for Windows, a
# tarball for anything else).  The time stamps in all of them come from
# the changelog, so that the same source gives the same bytes; and the
# source release, the commit's files in a tarball of their own.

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

# The time stamps are the date of the newest changelog entry, which a build
# from a clone and one from the source tarball both have, unless
# SOURCE_DATE_EPOCH names another as cpack starts.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS changelog)
file(STRINGS changelog signed REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signed MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "the newest changelog entry has no date: ${signed}")
endif()
set(day ${CMAKE_MATCH_1})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
set(year ${CMAKE_MATCH_3})
math(EXPR seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
# Days since 1970-01-01 of a date in the Gregorian calendar, counted in
# eras of 400 years from 1 March of the year 0.
if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
else()
    math(EXPR month "${month} - 3")
endif()
math(EXPR era "${year} / 400")
math(EXPR of_era "${year} - ${era} * 400")
math(EXPR of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
math(EXPR days "${era} * 146097 + ${of_era} * 365 + ${of_era} / 4 - ${of_era} / 100 + ${of_year} - 719468")
math(EXPR KUU_EPOCH "${days} * 86400 + ${seconds} - ${offset}")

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
# are set to now for rpmbuild (see the RPM's layout below).
set(pages opilasele tooleht)
set(handout "")
foreach(page IN LISTS pages)
    configure_file(doc/${page}.html doc/${page}.html COPYONLY)
    file(TOUCH ${PROJECT_BINARY_DIR}/doc/${page}.html)
    list(APPEND handout ${PROJECT_BINARY_DIR}/doc/${page}.html)
endforeach()

set(made_beside "")
set(KUU_NO_PACKAGE "")
if(KUU_LAYOUT STREQUAL folder)
    # The program, its manual page (not on Windows, which has no reader of
    # it), the license and a read-me, with the line ends of the system.
    if(WIN32)
        set(style CRLF)
        set(txt .txt)
        set(readme packaging/README-windows.txt)
        set(loemind packaging/LOEMIND-windows.txt)
        configure_file(packaging/kuu.cmd kuu.cmd @ONLY NEWLINE_STYLE CRLF)
        kuu_install_files(. ${PROJECT_BINARY_DIR}/kuu.cmd)

        # Beside the zip, an installer for the whole machine, as a school's
        # deployment tools install it: made with wixl (Debian: wixl), its
        # summary written with msibuild (msitools), checked with msiinfo
        # (msitools) and its times fixed with faketime.
        find_program(KUU_WIXL wixl)
        find_program(KUU_MSIBUILD msibuild)
        find_program(KUU_MSIINFO msiinfo)
        find_program(KUU_FAKETIME faketime)
        if(KUU_WIXL AND KUU_MSIBUILD AND KUU_MSIINFO AND KUU_FAKETIME)
            set(KUU_EXE $<TARGET_FILE:kuu>)
            configure_file(cmake/msi.cmake.in msi.cmake.in @ONLY)
            file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/msi.cmake
                INPUT ${PROJECT_BINARY_DIR}/msi.cmake.in)
            set(msi ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-win64.msi)
            add_custom_command(OUTPUT ${msi}
                COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/msi.cmake
                DEPENDS kuu ${PROJECT_BINARY_DIR}/msi.cmake packaging/kuu.wxs
                    packaging/kuu.ico ${PROJECT_BINARY_DIR}/kuu.cmd
                    ${PROJECT_BINARY_DIR}/LICENSE.txt ${PROJECT_BINARY_DIR}/README.txt
                    ${PROJECT_BINARY_DIR}/LOEMIND.txt ${handout}
                VERBATIM)
            add_custom_target(kuu_msi ALL DEPENDS ${msi})
            set(made_beside ${msi})
        else()
            message(STATUS "No wixl, msibuild, msiinfo and faketime (Debian: wixl, "
                "msitools, faketime): no Windows installer")
        endif()
        set(CPACK_GENERATOR ZIP)
    else()
        set(style LF)
        set(txt "")
        set(readme packaging/README-linux.txt)
        set(loemind packaging/LOEMIND-linux.txt)
        # What the read-mes say the program runs on, in English and in
        # Estonian: a cross-build's toolchain file says it; a native build
        # names this machine's processor.
        if(NOT DEFINED KUU_PROCESSOR)
            set(KUU_PROCESSOR ${CMAKE_SYSTEM_PROCESSOR})
            if(CMAKE_SYSTEM_PROCESSOR STREQUAL x86_64)
                set(KUU_PROCESSOR x86-64)
            endif()
        endif()
        if(NOT DEFINED KUU_PROCESSOR_ET)
            set(KUU_PROCESSOR_ET ${KUU_PROCESSOR})
        endif()
        kuu_install_files(. ${PROJECT_BINARY_DIR}/kuu.6 ${PROJECT_BINARY_DIR}/kuu.et.6)
        string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" system)
        set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${system})
        set(CPACK_GENERATOR TGZ)
    endif()
    configure_file(LICENSE LICENSE${txt} @ONLY NEWLINE_STYLE ${style})
    configure_file(${readme} README${txt} @ONLY NEWLINE_STYLE ${style})
    configure_file(${loemind} LOEMIND${txt} @ONLY NEWLINE_STYLE ${style})
    kuu_install_files(. ${PROJECT_BINARY_DIR}/LICENSE${txt} ${PROJECT_BINARY_DIR}/README${txt}
        ${PROJECT_BINARY_DIR}/LOEMIND${txt} ${handout})

elseif(KUU_LAYOUT STREQUAL web)
    # The page, which holds the program, and the license, in a zip to
    # unpack anywhere or put on any web server.
    configure_file(LICENSE LICENSE COPYONLY)
    kuu_install_files(. ${PROJECT_BINARY_DIR}/kuu.html ${PROJECT_BINARY_DIR}/LICENSE ${handout})
    set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-web)
    set(CPACK_GENERATOR ZIP)

    # Beside it, the same page as a SCORM 1.2 package for a learning
    # platform: the manifest, the page and the license at the zip's root,
    # in that order.  With SOURCE_DATE_EPOCH, cmake -E tar gives every
    # file all three of its times from it, where --mtime would leave the
    # files' own access and change times; and the DOS time of a zip is
    # local, so it is taken in UTC.
    configure_file(packaging/imsmanifest.xml.in imsmanifest.xml @ONLY)
    set(epoch ${KUU_EPOCH})
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(epoch $ENV{SOURCE_DATE_EPOCH})
    endif()
    set(scorm ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-scorm.zip)
    add_custom_command(OUTPUT ${scorm}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${scorm}
        COMMAND ${CMAKE_COMMAND} -E env TZ=UTC SOURCE_DATE_EPOCH=${epoch}
            ${CMAKE_COMMAND} -E tar cf ${scorm} --format=zip
            imsmanifest.xml kuu.html LICENSE
        DEPENDS ${PROJECT_BINARY_DIR}/imsmanifest.xml ${PROJECT_BINARY_DIR}/kuu.html
            ${PROJECT_BINARY_DIR}/LICENSE kuu_page
        WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
        VERBATIM)
    add_custom_target(kuu_scorm ALL DEPENDS ${scorm})
    set(made_beside ${scorm})

elseif(KUU_LAYOUT STREQUAL deb)
    # The manual page and the documents in the places and the form that
    # Debian asks for: the copyright file in its machine-readable form,
    # around the license's own text.
    file(READ LICENSE license)
    string(FIND "${license}" "Permission is hereby granted" start)
    string(SUBSTRING "${license}" ${start} -1 license)
    string(STRIP "${license}" license)
    string(REPLACE "\n" "\n " license " ${license}")
    string(REPLACE "\n \n" "\n .\n" KUU_LICENSE "${license}")
    configure_file(packaging/copyright.in doc/copyright @ONLY)
    kuu_install_files(${docdir} ${PROJECT_BINARY_DIR}/doc/copyright ${handout})
    kuu_gzipped(${PROJECT_BINARY_DIR}/kuu.6 ${mandir})
    kuu_gzipped(${PROJECT_BINARY_DIR}/kuu.et.6 ${mandir_et} kuu.6)
    kuu_gzipped(${PROJECT_SOURCE_DIR}/changelog ${docdir})
    # The students' pages registered with doc-base, which names each by the
    # path it is installed at: written at install time, when the prefix
    # is known.
    foreach(page IN LISTS pages)
        set(docbase ${CMAKE_INSTALL_DATAROOTDIR}/doc-base/kuu-${page})
        cmake_path(GET docbase PARENT_PATH docbasedir)
        install(CODE "
            kuu_install_writes(\"${docbasedir}\" kuu-${page})
            set(KUU_HANDOUT \"\${kuu_prefix}/${docdir}/${page}.html\")
            configure_file(\"${PROJECT_SOURCE_DIR}/packaging/kuu-${page}.doc-base.in\"
                \"\${kuu_staged}/${docbase}\" @ONLY
                FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
            list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${kuu_prefix}/${docbase}\")")
    endforeach()

    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "luit | x11-utils")
    if(KUU_HOMEPAGE)
        set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KUU_HOMEPAGE}")
    endif()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    # cpack asks dpkg for the architecture, which is this machine's; a
    # cross-built program is named by Debian's name for its processor, as
    # its toolchain file gives it.  Without one, the tree builds and tests
    # the program, and only cpack stops, rather than name the package
    # after this machine.
    if(CMAKE_CROSSCOMPILING)
        if(KUU_DEBIAN_ARCHITECTURE)
            set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${KUU_DEBIAN_ARCHITECTURE})
        else()
            set(KUU_NO_PACKAGE "no Debian architecture for ${CMAKE_SYSTEM_PROCESSOR}: \
its toolchain file sets no KUU_DEBIAN_ARCHITECTURE, so this tree makes no .deb")
        endif()
    endif()

else()
    # Fedora's layout: the manual page gzipped, the changelog as it is, the
    # license where the license files go, and no folder of the system's
    # owned by the package.  The files are copied into the build first,
    # and their copies' times set to now: rpmbuild moves the time of every
    # file newer than the changelog's date back to that date, and a copy
    # keeps its source's time, which in a checkout older than the newest
    # entry is older still.
    configure_file(changelog doc/changelog COPYONLY)
    configure_file(LICENSE doc/LICENSE COPYONLY)
    file(TOUCH ${PROJECT_BINARY_DIR}/doc/changelog ${PROJECT_BINARY_DIR}/doc/LICENSE)
    kuu_install_files(${docdir} ${PROJECT_BINARY_DIR}/doc/changelog ${handout})
    kuu_install_files(${licensedir} ${PROJECT_BINARY_DIR}/doc/LICENSE)
    kuu_gzipped(${PROJECT_BINARY_DIR}/kuu.6 ${mandir})
    kuu_gzipped(${PROJECT_BINARY_DIR}/kuu.et.6 ${mandir_et} kuu.6)

    set(CPACK_GENERATOR RPM)
    set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
    set(CPACK_RPM_PACKAGE_LICENSE MIT)
    set(CPACK_RPM_PACKAGE_GROUP Amusements/Games)
    if(KUU_HOMEPAGE)
        set(CPACK_RPM_PACKAGE_URL "${KUU_HOMEPAGE}")
    endif()
    set(CPACK_PACKAGE_RELOCATABLE OFF)
    set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
    set(CPACK_RPM_PACKAGE_AUTOREQPROV ON)
    set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/man /usr/share/man/man6 /usr/share/man/et
        /usr/share/man/et/man6 /usr/share/licenses /usr/libexec
        /usr/share/applications /usr/share/icons /usr/share/icons/hicolor
        /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps)
    set(CPACK_RPM_USER_FILELIST
        "%lang(et) /usr/${mandir_et}/kuu.6.gz"
        "%doc /usr/${docdir}/changelog"
        "%doc /usr/${docdir}/opilasele.html"
        "%doc /usr/${docdir}/tooleht.html"
        "%license /usr/${licensedir}/LICENSE")
    # No build host and no build time but the commit's in the package, and
    # no build-id links, whose folders are the system's.
    set(packager ${KUU_MAINTAINER})
    if(NOT packager)
        set(packager ${KUU_PUBLISHER})
    endif()
    set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${packager}
%define _build_id_links none
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1")

    # The changelog once more, in the form that rpm keeps it in: the newest
    # entry first, each headed by its date, its author and its release.
    file(STRINGS changelog lines)
    set(entries "")
    set(items "")
    foreach(line IN LISTS lines)
        string(REPLACE "%" "%%" line "${line}")
        if(line MATCHES "^kuu \\(([^)]+)\\)")
            set(version ${CMAKE_MATCH_1})
        elseif(line MATCHES "^  \\* (.*)")
            string(APPEND items "- ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^    (.*)")
            string(APPEND items "  ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^ -- (.+)  ([A-Za-z]+), ([0-9]+) ([A-Za-z]+) ([0-9]+) ")
            string(APPEND entries "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} "
                "${CMAKE_MATCH_3} ${CMAKE_MATCH_5} ${CMAKE_MATCH_1} - ${version}-1\n"
                "${items}\n")
            set(items "")
        endif()
    endforeach()
    string(STRIP "${entries}" entries)
    file(WRITE ${PROJECT_BINARY_DIR}/rpm-changelog "${entries}\n")
    set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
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
configure_file(cmake/packages.cmake.in packages.cmake @ONLY)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/packages.cmake)
# cpack reads the time stamps from epoch.cmake as it starts, and stops
# there if this tree can make no package.
configure_file(cmake/epoch.cmake.in epoch.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/epoch.cmake)
include(CPack)

# The source release: the files of the commit checked out, under one
# folder, as git archives them (with the commit's time), for a packager who
# builds from a release.  A build from it needs no git.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(source ${PROJECT_NAME}-${PROJECT_VERSION})
    set(KUU_SOURCE_RELEASE ${PROJECT_BINARY_DIR}/${source}.tar.gz)
    add_custom_target(kuu_source
        COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} archive
            --prefix=${source}/ -o ${KUU_SOURCE_RELEASE} HEAD
        VERBATIM)
endif()
