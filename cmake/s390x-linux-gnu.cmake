# IBM Z, 64-bit and big-endian (Debian's s390x): Debian's
# g++-s390x-linux-gnu, and qemu-s390x to run it.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(KUU_TRIPLET s390x-linux-gnu)
set(KUU_EMULATOR qemu-s390x)
set(KUU_DEBIAN_ARCHITECTURE s390x)
set(KUU_PROCESSOR "IBM Z (s390x)")
set(KUU_PROCESSOR_ET "IBM Z (s390x)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
