# What the Linux cross-builds share: Debian's cross compiler for KUU_TRIPLET,
# whose libraries live under /usr/KUU_TRIPLET, and qemu-user to run what it
# builds, with that folder as the program's root for its loader and its
# shared libraries.  The loader looks for them in that folder first: the
# build machine may hold another build of the same C library for the
# processor (libc6:ARCH, which the packages' dependencies are worked out
# against), and its cache would give that one.  Each toolchain file beside this one names the triplet,
# the processor and the emulator, and the facts that the packages take
# from it: KUU_DEBIAN_ARCHITECTURE, the .deb's architecture, which a tree
# that makes no .deb can do without; and KUU_PROCESSOR and
# KUU_PROCESSOR_ET, the processor as the read-mes name it, in English and
# in Estonian (by default, CMAKE_SYSTEM_PROCESSOR).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_CXX_COMPILER ${KUU_TRIPLET}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KUU_EMULATOR} -L /usr/${KUU_TRIPLET}
    -E LD_LIBRARY_PATH=/usr/${KUU_TRIPLET}/lib)

set(CMAKE_FIND_ROOT_PATH /usr/${KUU_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
