# The Debian layout: the manual page and the documents in the places and
# the form that Debian asks for: the copyright file in its
# machine-readable form, around the license's own text.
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
