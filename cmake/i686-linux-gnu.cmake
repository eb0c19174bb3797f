# 32-bit x86 (Debian's i386): Debian's g++-i686-linux-gnu, and qemu-i386 to
# run it.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KUU_TRIPLET i686-linux-gnu)
set(KUU_EMULATOR qemu-i386)
set(KUU_DEBIAN_ARCHITECTURE i386)
set(KUU_PROCESSOR "32-bit x86 (i386)")
set(KUU_PROCESSOR_ET "32-bitine x86 (i386)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
