# 32-bit ARM for every Raspberry Pi with a 32-bit system, the ARMv6 of a
# Pi 1, Zero and Zero W too, whose Raspberry Pi OS calls itself armhf as
# well although Debian's armhf needs ARMv7: Debian's armel compiler,
# g++-arm-linux-gnueabi, whose code is ARMv5TE with floating point in
# software, and which every later ARM runs as it is.  The libraries it
# links are built the same way, so the program is built with the
# compiler's own choice of processor.  The program is linked statically
# alone, as the tarball has it: an armel .deb would not install on a
# system that is armhf, and a static program needs nothing of the system
# it runs on.  It is tested under qemu-arm as the Pi 1's ARM1176 (ARMv6
# with VFPv2), which runs no instruction that ARMv6 lacks.
set(CMAKE_SYSTEM_PROCESSOR armv6)
set(KUU_TRIPLET arm-linux-gnueabi)
set(KUU_EMULATOR qemu-arm -cpu arm1176)
set(KUU_CROSS_TREES cross-static)
set(KUU_PROCESSOR "32-bit ARMv6 or later")
set(KUU_PROCESSOR_ET "32-bitine ARMv6 või uuem")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
