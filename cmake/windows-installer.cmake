# Beside the Windows zip, an installer for the whole machine, as a
# school's deployment tools install it, made by a command of its own (the
# target kuu_msi), not by cpack: made with wixl (Debian: wixl), its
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
