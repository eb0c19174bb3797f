# 64-bit ARM (Debian's arm64), as on a Raspberry Pi 3, 4 or 5 with a 64-bit
# system: Debian's g++-aarch64-linux-gnu, and qemu-aarch64 to run it.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KUU_TRIPLET aarch64-linux-gnu)
set(KUU_EMULATOR qemu-aarch64)
set(KUU_DEBIAN_ARCHITECTURE arm64)
set(KUU_PROCESSOR "64-bit ARM (arm64, aarch64)")
set(KUU_PROCESSOR_ET "64-bitine ARM (arm64, aarch64)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
