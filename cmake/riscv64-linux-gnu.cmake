# 64-bit RISC-V with the general extensions (Debian's riscv64): Debian's
# g++-riscv64-linux-gnu, and qemu-riscv64 to run it.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(KUU_TRIPLET riscv64-linux-gnu)
set(KUU_EMULATOR qemu-riscv64)
set(KUU_DEBIAN_ARCHITECTURE riscv64)
set(KUU_PROCESSOR "64-bit RISC-V (riscv64)")
set(KUU_PROCESSOR_ET "64-bitine RISC-V (riscv64)")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
