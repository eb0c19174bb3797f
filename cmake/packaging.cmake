# What is installed, and the packages made of it with cpack: a Debian
# package from a build for Linux, a zip from a build for Windows.  The
# time stamps in both come from the commit, so that the same commit gives
# the same bytes.

set(KUU_MAINTAINER "kuu developers <kuu@example.org>" CACHE STRING
    "The package's maintainer, as Name <address>")
set(CPACK_PACKAGE_NAME kuu)
set(CPACK_PACKAGE_CONTACT "${KUU_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
find_package(Git QUIET)
configure_file(cmake/epoch.cmake.in epoch.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/epoch.cmake)

if(WIN32)
    # One folder with the program, the license and a read-me, all with the
    # line ends of Windows.
    install(TARGETS kuu RUNTIME DESTINATION .)
    configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
    configure_file(packaging/README-windows.txt README.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/LICENSE.txt ${PROJECT_BINARY_DIR}/README.txt
        DESTINATION .)
    set(CPACK_GENERATOR ZIP)
else()
    # The program goes where a distribution puts games; the manual page and
    # the documents go in the places and the form that Debian asks for.
    set(KUU_INSTALL_GAMESDIR games CACHE STRING
        "Where the program is installed, relative to the prefix")
    install(TARGETS kuu RUNTIME DESTINATION ${KUU_INSTALL_GAMESDIR})
    # A stripped program still holds the compiler's notes, which a
    # distribution's strip takes out as well.
    if(CMAKE_STRIP)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_STRIP}\"
                    --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KUU_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:kuu>\")
            endif()")
    endif()

    # The copyright file in Debian's machine-readable form, around the
    # license's own text.
    file(READ LICENSE license)
    string(FIND "${license}" "Permission is hereby granted" start)
    string(SUBSTRING "${license}" ${start} -1 license)
    string(STRIP "${license}" license)
    string(REPLACE "\n" "\n " license " ${license}")
    string(REPLACE "\n \n" "\n .\n" KUU_LICENSE "${license}")
    configure_file(packaging/copyright.in doc/copyright @ONLY)

    # gzip -n leaves out the name and the time.
    find_program(GZIP gzip REQUIRED)
    set(gzipped "")
    foreach(source IN ITEMS ${PROJECT_BINARY_DIR}/kuu.6 ${PROJECT_SOURCE_DIR}/changelog)
        cmake_path(GET source FILENAME name)
        add_custom_command(OUTPUT doc/${name}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${source} doc/${name}
            COMMAND ${GZIP} -9nf doc/${name}
            DEPENDS ${source}
            VERBATIM)
        list(APPEND gzipped ${PROJECT_BINARY_DIR}/doc/${name}.gz)
    endforeach()
    add_custom_target(gzipped ALL DEPENDS ${gzipped})

    install(FILES ${PROJECT_BINARY_DIR}/doc/kuu.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    install(FILES ${PROJECT_BINARY_DIR}/doc/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

    set(CPACK_PACKAGE_DESCRIPTION
        "A console quiz that asks how far away the Moon is and answers each guess,\n\
in whole kilometres, with a hint until one lands within 8 % of 384400 km.\n\
It reads its guesses from standard input, so it can be played at a terminal\n\
or driven through pipes. Its texts are Latin-1; in a UTF-8 terminal play it\n\
through luit -encoding ISO8859-1 kuu.")
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS "luit | x11-utils")
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

endif()
include(CPack)
