# The source release and packaging/release, each tried as a maintainer
# makes a release, and packaging/bump as a maintainer starts one.
kuu_tool(KUU_BASH bash bash)
kuu_tool(KUU_GIT git git)

# The source release holds no git, and builds the same Debian package as
# the source it was made from.  The two packages are built side by side,
# and then compared.
foreach(kind IN ITEMS release source)
    kuu_check(source_${kind} LABELS source
        COMMAND ${CMAKE_COMMAND} -DTARBALL=${KUU_SOURCE_RELEASE}
            -DSOURCE=${PROJECT_SOURCE_DIR} -DFOLDER=${scratch}/source -DKIND=${kind}
            -P ${scripts}/source.cmake
        PROPERTIES FIXTURES_SETUP debs)
endforeach()
kuu_check(source LABELS source
    COMMAND ${CMAKE_COMMAND} -DTARBALL=${KUU_SOURCE_RELEASE}
        -DSOURCE=${PROJECT_SOURCE_DIR} -DFOLDER=${scratch}/source -DKIND=
        -P ${scripts}/source.cmake
    PROPERTIES FIXTURES_REQUIRED debs)

# packaging/release in a clone of the source: alone, twice at once,
# interrupted, and through links, every release that a run made well the
# first one byte for byte.  It builds every package, and so needs every
# package's tools.
kuu_tool(KUU_FLOCK util-linux flock)
kuu_tool(KUU_SETSID util-linux setsid)
kuu_tool(KUU_NODE nodejs NAMES node nodejs)
kuu_tool(KUU_DPKG_SHLIBDEPS dpkg-dev dpkg-shlibdeps)
kuu_tool(KUU_RPMBUILD rpm rpmbuild)
kuu_tool(KUU_MINGW g++-mingw-w64-x86-64-posix x86_64-w64-mingw32-g++-posix)
kuu_tool(KUU_WIXL wixl wixl)
kuu_tool(KUU_MSIBUILD msitools msibuild)
kuu_tool(KUU_FAKETIME faketime faketime)
kuu_tool(KUU_AARCH64_GXX g++-aarch64-linux-gnu aarch64-linux-gnu-g++)
kuu_tool(KUU_ARMHF_GXX g++-arm-linux-gnueabihf arm-linux-gnueabihf-g++)
kuu_tool(KUU_EMCC emscripten emcc)
kuu_check(release LABELS release
    NEEDS KUU_BASH KUU_FLOCK KUU_SETSID KUU_GIT KUU_NODE KUU_DPKG_SHLIBDEPS KUU_RPMBUILD
        KUU_MINGW KUU_WIXL KUU_MSIBUILD KUU_FAKETIME KUU_AARCH64_GXX KUU_ARMHF_GXX KUU_EMCC
    COMMAND ${KUU_BASH} ${scripts}/release.sh ${PROJECT_SOURCE_DIR} ${scratch}/release)

# packaging/bump in a clone: the next version written in every place
# bound to it, and each place left stale found by the stale check.
kuu_check(bump LABELS bump NEEDS KUU_BASH KUU_GIT
    COMMAND ${KUU_BASH} ${scripts}/bump.sh ${PROJECT_SOURCE_DIR} ${scratch}/bump)
