# The folder layout, one folder for an archive (a zip for Windows, a
# tarball for anything else): the program, its manual page (not on
# Windows, which has no reader of it), the license and a read-me, with
# the line ends of the system.
if(WIN32)
    set(style CRLF)
    set(txt .txt)
    set(readme packaging/README-windows.txt)
    set(loemind packaging/LOEMIND-windows.txt)
    configure_file(packaging/kuu.cmd kuu.cmd @ONLY NEWLINE_STYLE CRLF)
    kuu_install_files(. ${PROJECT_BINARY_DIR}/kuu.cmd)

    include(cmake/windows-installer.cmake)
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
