# What every tree holds, as far as it builds what the check reads: the
# manual pages, the version and the text bound to it, the read-mes'
# width, an install and its uninstall, the hardening flags; and the
# static program, or the program for another processor, as it runs.

# The manual pages render without a single warning, the Estonian one read
# as the UTF-8 that it is; the Windows zip and installer hold none.
if(builds_program AND NOT windows)
    kuu_tool(KUU_GROFF groff-base groff)
    foreach(manual IN ITEMS manual manual_et)
        set(options -man -ww -z)
        set(page ${built}/kuu.6)
        if(manual STREQUAL manual_et)
            set(options -k ${options})
            set(page ${built}/kuu.et.6)
        endif()
        kuu_check(${manual} LABELS manual NEEDS KUU_GROFF
            COMMAND ${KUU_GROFF} ${options} ${page}
            PROPERTIES FAIL_REGULAR_EXPRESSION ".")
    endforeach()
endif()

# The manual page, the changelog, the packages and the README name the
# project's version.
set(lists ${built}/packages.txt)
if(cross_linux AND NOT static_only)
    list(APPEND lists ${static}/packages.txt)
endif()
set(made "")
if(check_release)
    set(made ${KUU_SOURCE_RELEASE})
endif()
string(REPLACE ";" "," lists "${lists}")
kuu_check(version LABELS version PACKAGES
    COMMAND ${CMAKE_COMMAND}
        -DVERSION=${PROJECT_VERSION}
        -DMANUALS=${built}/kuu.6,${built}/kuu.et.6
        -DREADMES=${PROJECT_SOURCE_DIR}/packaging
        -DCHANGELOG=${PROJECT_SOURCE_DIR}/changelog
        -DPACKAGING=${built}/CPackConfig.cmake
        -DPACKAGES=${lists} -DMADE=${made}
        -DREADME=${PROJECT_SOURCE_DIR}/README.md
        -P ${scripts}/version.cmake)

# What else names the version or its release is of this one, as
# packaging/bump writes it: the changelog entry filled in, the manual
# pages' day, the guides' product codes and example; and in the web tree,
# the page's size as doc/web.md gives it.
set(page "")
set(needs "")
if(webpage)
    kuu_tool(KUU_GZIP gzip gzip)
    set(needs KUU_GZIP)
    set(page -DPAGE=${built}/kuu.html -DGZIP=${KUU_GZIP} -DFOLDER=${scratch})
endif()
kuu_check(stale LABELS stale NEEDS ${needs}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
        ${page} -P ${scripts}/stale.cmake)

# The read-mes beside the program of a tarball or a zip, as the build
# filled them in, fit in 72 columns.
set(readmes "")
if(windows)
    set(readmes ${built}/README.txt ${built}/LOEMIND.txt)
elseif(cross_linux OR layout STREQUAL folder)
    set(readmes ${static}/README ${static}/LOEMIND)
endif()
if(readmes)
    string(REPLACE ";" "," readmes "${readmes}")
    kuu_check(readme_width LABELS readme
        COMMAND ${CMAKE_COMMAND} -DREADMES=${readmes} -DWIDTH=72
            -P ${scripts}/readme-width.cmake)
endif()

# An install lays out every file where a user of its package finds it, and
# nothing else: the gzipped ones with neither a name nor a time in them;
# and the uninstall takes away that and no more, from an empty prefix, one
# with the standard folders, and a staged install; the prefix's own name
# holds [ ], as a folder may.
set(menu libexec/kuu/kuu-aken share/applications/kuu.desktop
    share/icons/hicolor/scalable/apps/kuu.svg)
set(files_deb games/kuu libexec/kuu/kuu share/doc/kuu/copyright
    share/doc/kuu/opilasele.html share/doc/kuu/tooleht.html
    share/doc-base/kuu-opilasele share/doc-base/kuu-tooleht ${menu})
set(gzipped_deb share/man/man6/kuu.6.gz share/man/et/man6/kuu.6.gz
    share/doc/kuu/changelog.gz)
set(files_rpm bin/kuu libexec/kuu/kuu share/doc/kuu/changelog
    share/doc/kuu/opilasele.html share/doc/kuu/tooleht.html
    share/licenses/kuu/LICENSE ${menu})
set(gzipped_rpm share/man/man6/kuu.6.gz share/man/et/man6/kuu.6.gz)
set(files_folder kuu kuu.6 kuu.et.6 LICENSE README LOEMIND opilasele.html tooleht.html)
set(files_windows kuu.exe kuu.cmd LICENSE.txt README.txt LOEMIND.txt opilasele.html
    tooleht.html)
set(files_web kuu.html LICENSE opilasele.html tooleht.html)
if(builds_program)
    set(files ${files_${layout}})
    if(KUU_INSTALL_GAMESDIR)
        list(POP_FRONT files)
        list(PREPEND files ${KUU_INSTALL_GAMESDIR}/kuu)
    endif()
    string(REPLACE ";" "," files "${files}")
    string(REPLACE ";" "," gzipped "${gzipped_${layout}}")
    # An install writes its manifest into the build, which the uninstall
    # reads: no other install of the same build may run in between.
    kuu_check(install LABELS install
        COMMAND ${CMAKE_COMMAND} -DBUILD=${built} -DPREFIX=${scratch}/staged[1]
            -DSTAGE=${scratch}/destdir -DCASES=${scratch}/install-cases
            -DFILES=${files} -DGZIPPED=${gzipped}
            -P ${scripts}/install.cmake
        PROPERTIES RESOURCE_LOCK install_of_${built})

    # The hardening flags that the build found are in the commands that
    # build the program, and those it left out are not.
    kuu_check(hardening LABELS hardening
        COMMAND ${CMAKE_COMMAND} -DBUILD=${built} -P ${scripts}/flags.cmake)
endif()

# A static program runs anywhere only if it asks for no program
# interpreter and no shared library, stripped as it is shipped.
if(KUU_STATIC OR cross_linux)
    kuu_check(static LABELS static
        COMMAND ${CMAKE_COMMAND} -DBUILD=${static} -DPREFIX=${scratch}/stripped
            -DREADELF=${CMAKE_READELF} -DRUNNER=${KUU_RUNNER} -P ${scripts}/static.cmake
        PROPERTIES RESOURCE_LOCK install_of_${static})
endif()

# The program built for another processor runs on that processor's own C
# library and loader, the cross compiler's, and on no other build of them;
# a program linked statically, as a tree of the static program alone has
# it, loads none.
if(cross_linux AND KUU_CROSS_ROOT AND NOT static_only)
    kuu_check(runtime LABELS runtime
        COMMAND ${CMAKE_COMMAND} -DRUNNER=${KUU_RUNNER} -DPROGRAM=${built}/kuu
            -DROOT=${KUU_CROSS_ROOT} -P ${scripts}/runtime.cmake)
endif()
