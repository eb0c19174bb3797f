# The RPM layout, Fedora's: the manual page gzipped, the changelog as it
# is, the license where the license files go, and no folder of the
# system's owned by the package.  The files are copied into the build
# first, and their copies' times set to now: rpmbuild moves the time of
# every file newer than the changelog's date back to that date, and a
# copy keeps its source's time, which in a checkout older than the
# newest entry is older still.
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
