# What other configures of the source give: a plain one builds a program
# that plays and needs no GoogleTest; a distribution's own level of
# fortification is kept; with KUU_HARDENING=OFF no flag of ours is
# added; a tree for another machine follows its toolchain file; and
# where every tool is required, the suites' tools are too.
set(variant ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DGENERATOR=${CMAKE_GENERATOR}
    -DCXX=${CMAKE_CXX_COMPILER})
kuu_check(plain LABELS configure
    COMMAND ${variant} -DFOLDER=${scratch}/plain -DPLAIN=ON
        -DARGS=-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -P ${scripts}/variant.cmake)
kuu_check(fortify LABELS hardening
    COMMAND ${variant} -DFOLDER=${scratch}/fortify
        -DARGS=-DCMAKE_CXX_FLAGS=-D_FORTIFY_SOURCE=3,-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
        -DPRESENT=_FORTIFY_SOURCE=3 -P ${scripts}/variant.cmake)
kuu_check(unhardened LABELS hardening
    COMMAND ${variant} -DFOLDER=${scratch}/unhardened
        -DARGS=-DKUU_HARDENING=OFF -DCONFIGURE_ONLY=ON -P ${scripts}/variant.cmake)
# A tree for another machine follows a change to its toolchain file at
# the next build.
kuu_check(toolchain LABELS configure
    COMMAND ${variant} -DFOLDER=${scratch}/toolchain -P ${scripts}/toolchain.cmake)
# Where every tool is required, so is each that a suite's case needs.
kuu_check(required LABELS configure
    COMMAND ${variant} -DFOLDER=${scratch}/required -P ${scripts}/required.cmake)
# A tree under a folder named with [ ] makes no package, and says why,
# where cpack would make an empty one.
kuu_check(bracketed LABELS configure
    COMMAND ${variant} -DFOLDER=${scratch}/bracketed -DCPACK=${CMAKE_CPACK_COMMAND}
        -P ${scripts}/bracketed.cmake)
