# WebAssembly, for a web page: Emscripten's own toolchain file, found
# beside emcc (Debian: emscripten), and node to run what it builds.
set(CMAKE_SYSTEM_NAME Emscripten)
find_program(KUU_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KUU_NODE})
if(KUU_EMULATOR_ONLY)
    return()
endif()

find_program(KUU_EMCC emcc REQUIRED)
file(REAL_PATH ${KUU_EMCC} emcc)
cmake_path(GET emcc PARENT_PATH emscripten)
include(${emscripten}/cmake/Modules/Platform/Emscripten.cmake)
