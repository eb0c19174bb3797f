# The program cross-built for KUU_CROSS_TOOLCHAIN's machine, in trees of
# its own beside this one: `cross`, as the Debian package has it, and
# `cross-static`, linked statically, as the tarball has it; for Windows,
# whose program is static already, and for the web, `cross` alone, which
# makes the zip and the installer, or the page.  A toolchain file may name
# the trees itself in KUU_CROSS_TREES: `cross-static` alone, for a
# processor that gets no .deb.  The tests are built here, for this
# machine, and run that program under the emulator that the toolchain file
# names; that, its system, the root of its libraries and the trees are
# all that is read of it here, anew at each configure (the toolchain file,
# included, is one of the files whose change configures again).
include(ExternalProject)

block(PROPAGATE KUU_CROSS_EMULATOR KUU_CROSS_SYSTEM KUU_CROSS_ROOT KUU_CROSS_TREES)
    set(KUU_EMULATOR_ONLY ON)
    include(${KUU_CROSS_TOOLCHAIN})
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " KUU_CROSS_EMULATOR)
    set(KUU_CROSS_SYSTEM ${CMAKE_SYSTEM_NAME})
    set(KUU_CROSS_ROOT "${CMAKE_FIND_ROOT_PATH}")
    if(NOT DEFINED KUU_CROSS_TREES)
        set(KUU_CROSS_TREES cross cross-static)
        if(KUU_CROSS_SYSTEM MATCHES "^(Windows|Emscripten)$")
            set(KUU_CROSS_TREES cross)
        endif()
    endif()
endblock()

set(cross_args
    -DCMAKE_TOOLCHAIN_FILE=${KUU_CROSS_TOOLCHAIN}
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
    -DBUILD_TESTING=OFF)
# The packager's settings go to the trees that make the packages.
foreach(setting IN ITEMS KUU_PUBLISHER KUU_MAINTAINER KUU_HOMEPAGE)
    if(DEFINED ${setting})
        list(APPEND cross_args -D${setting}=${${setting}})
    endif()
endforeach()
foreach(tree IN LISTS KUU_CROSS_TREES)
    set(args ${cross_args})
    if(tree STREQUAL cross-static)
        list(APPEND args -DKUU_STATIC=ON -DKUU_LAYOUT=folder)
    endif()
    # The source is this one, and nothing is fetched: saying so spares
    # ExternalProject its look into SOURCE_DIR, a glob of the path, which
    # finds nothing under a folder named with [ ].
    ExternalProject_Add(kuu_${tree}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        DOWNLOAD_COMMAND ""
        BINARY_DIR ${PROJECT_BINARY_DIR}/${tree}
        PREFIX ${PROJECT_BINARY_DIR}/${tree}-steps
        CMAKE_ARGS ${args}
        BUILD_ALWAYS ON
        INSTALL_COMMAND "")
endforeach()
