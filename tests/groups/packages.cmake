# The packages that cpack made in the tree, each checked with its
# platform's linter and opened as a user opens it.  (The web tree's
# SCORM zip is checked with the page's checks, groups/web.cmake.)

# The packages, made by cpack as the tree's package step makes them where
# that step has not made them since the last build, for the checks that
# read them (PACKAGES).  An install of the same build may not run
# meanwhile.
set(configs ${built}/CPackConfig.cmake)
if(cross_linux AND NOT static_only)
    list(APPEND configs ${static}/CPackConfig.cmake)
endif()
string(REPLACE ";" "," configs "${configs}")
kuu_check(packages LABELS packages
    COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCONFIGS=${configs}
        -P ${scripts}/make-packages.cmake
    PROPERTIES FIXTURES_SETUP packages
        RESOURCE_LOCK "install_of_${built};install_of_${static}")
# Every test that reads the packages requires them made.
kuu_check(package_fixture LABELS fixture
    COMMAND ${CMAKE_COMMAND} -DTREE=${PROJECT_BINARY_DIR} -P ${scripts}/fixtures.cmake)

set(listed ${built}/packages.txt)

# The Windows program taken out of its zip, as a user takes it, is the
# one that the tests run (READY).
if(windows)
    kuu_check(unpack
        COMMAND ${CMAKE_COMMAND} -DPACKAGES=${listed} -DFOLDER=${unpacked}
            -P ${scripts}/unpack.cmake
        PACKAGES PROPERTIES FIXTURES_SETUP ready)

    # Double-clicked, the launcher beside the program plays a game and
    # then waits for a key.
    kuu_check(launcher LABELS launcher READY
        COMMAND ${CMAKE_COMMAND} -DRUNNER=${KUU_RUNNER} -DLAUNCHER=${unpacked}/kuu/kuu.cmd
            -P ${scripts}/launcher.cmake)

    # The installer beside the zip, installed over an older one that the
    # teachers' guides make, played, and removed as they say.
    kuu_check(msi LABELS msi READY PACKAGES
        COMMAND ${CMAKE_COMMAND} -DRUNNER=${KUU_RUNNER} -DWINEPREFIX=${scratch}/wineprefix
            -DPACKAGES=${listed} -DVERSION=${PROJECT_VERSION}
            -DTREE=${PROJECT_BINARY_DIR}
            -DGUIDES=${PROJECT_SOURCE_DIR}/doc/teachers.md,${PROJECT_SOURCE_DIR}/doc/opetajale.md
            -P ${scripts}/msi.cmake
        PROPERTIES RUN_SERIAL ON)

    # The MSI's tables, read back.
    kuu_tool(KUU_MSIINFO msitools msiinfo)
    kuu_check(msi_tables LABELS msi NEEDS KUU_MSIINFO PACKAGES
        COMMAND ${CMAKE_COMMAND} -DPACKAGES=${listed} -DMSIINFO=${KUU_MSIINFO}
            -DVERSION=${PROJECT_VERSION} -P ${scripts}/msi-tables.cmake)
endif()

# The static tarball's program plays in an empty root.
if(layout STREQUAL folder AND native)
    kuu_check(chroot LABELS static PACKAGES
        COMMAND ${CMAKE_COMMAND} -DPACKAGES=${listed} -DFOLDER=${scratch}/chroot
            -P ${scripts}/chroot.cmake
        PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: chroot needs the superuser")
endif()

# A .deb, here or for another processor, as lintian sees it.
if(layout STREQUAL deb)
    kuu_tool(KUU_LINTIAN lintian lintian)
    kuu_check(lintian LABELS lintian NEEDS KUU_LINTIAN PACKAGES
        COMMAND ${CMAKE_COMMAND} -DPACKAGES=${listed} -DLINTIAN=${KUU_LINTIAN}
            -P ${scripts}/lintian.cmake)
endif()

# The .deb made here: its files, and its program's hardening.
if(layout STREQUAL deb AND native)
    kuu_tool(KUU_DPKG_DEB dpkg dpkg-deb)
    set(contents ${files_deb} ${gzipped_deb})
    string(REPLACE ";" "," contents "${contents}")
    kuu_check(deb_contents LABELS deb NEEDS KUU_DPKG_DEB PACKAGES
        COMMAND ${CMAKE_COMMAND} -DPACKAGES=${listed} -DFILES=${contents}
            -P ${scripts}/deb-contents.cmake)
    kuu_tool(KUU_HARDENING_CHECK devscripts hardening-check)
    kuu_check(hardening_check LABELS hardening NEEDS KUU_HARDENING_CHECK KUU_DPKG_DEB PACKAGES
        COMMAND ${CMAKE_COMMAND} -DPACKAGES=${listed} -DHARDENING_CHECK=${KUU_HARDENING_CHECK}
            -DCXX=${CMAKE_CXX_COMPILER} -DREADELF=${CMAKE_READELF}
            -DFOLDER=${scratch}/hardening-check -P ${scripts}/hardening-check.cmake)
endif()

# The RPM, as rpmlint sees it.
if(layout STREQUAL rpm)
    kuu_tool(KUU_RPMLINT rpmlint rpmlint)
    kuu_check(rpmlint LABELS rpmlint NEEDS KUU_RPMLINT PACKAGES
        COMMAND ${CMAKE_COMMAND} -DPACKAGES=${listed} -DRPMLINT=${KUU_RPMLINT}
            -DCONFIG=${PROJECT_SOURCE_DIR}/packaging/rpmlint.toml
            -P ${scripts}/rpmlint.cmake)
endif()

# The menu entry of a .deb or an RPM made here, as desktop-file-validate
# sees it, taken out of the package.
if(layout MATCHES "^(deb|rpm)$" AND native)
    kuu_tool(KUU_DESKTOP_FILE_VALIDATE desktop-file-utils desktop-file-validate)
    set(needs KUU_DESKTOP_FILE_VALIDATE KUU_DPKG_DEB)
    if(layout STREQUAL rpm)
        kuu_tool(KUU_RPM2CPIO rpm rpm2cpio)
        kuu_tool(KUU_CPIO cpio cpio)
        set(needs KUU_DESKTOP_FILE_VALIDATE KUU_RPM2CPIO KUU_CPIO)
    endif()
    kuu_check(desktop LABELS desktop NEEDS ${needs} PACKAGES
        COMMAND ${CMAKE_COMMAND} -DPACKAGES=${listed} -DVALIDATE=${KUU_DESKTOP_FILE_VALIDATE}
            -DFOLDER=${scratch}/desktop -P ${scripts}/desktop.cmake)
endif()
