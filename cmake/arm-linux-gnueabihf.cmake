# 32-bit ARM with hardware floating point, ARMv7 (Debian's armhf), as on a
# Raspberry Pi 2 or later with a 32-bit system: Debian's
# g++-arm-linux-gnueabihf, and qemu-arm to run it.
set(CMAKE_SYSTEM_PROCESSOR armhf)
set(KUU_TRIPLET arm-linux-gnueabihf)
set(KUU_EMULATOR qemu-arm)
set(KUU_DEBIAN_ARCHITECTURE armhf)
set(KUU_PROCESSOR "32-bit ARMv7 (armhf)")
set(KUU_PROCESSOR_ET "32-bitine ARMv7 (armhf)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
