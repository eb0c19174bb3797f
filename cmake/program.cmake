# The program, with the hardening distributions use and nothing of the
# machine it was built on; its manual pages; the benchmark's yardsticks;
# and what an install lays out and cpack packs.
include(CheckLinkerFlag)
include(CheckPIESupported)
include(cmake/hardening.cmake)
include(cmake/reproducible.cmake)

add_executable(kuu main.cpp)
target_compile_features(kuu PRIVATE cxx_std_20)
target_link_libraries(kuu PRIVATE kuu_stdlib kuu_options kuu_hardening kuu_reproducible)
if(EMSCRIPTEN)
    include(cmake/web.cmake)
endif()

# Counts, for gcov, which of the program's lines and branches the tests
# take.
option(KUU_COVERAGE "Build the program to count what the tests take of it" OFF)
if(KUU_COVERAGE)
    target_compile_options(kuu PRIVATE --coverage)
    target_link_options(kuu PRIVATE --coverage)
endif()

# A program that needs no shared library at all runs on any Linux of its
# processor, whatever its C library: a static position-independent one
# where the toolchain can link it.  CMake's own position independence
# would link it dynamically.
option(KUU_STATIC "Link the program statically" OFF)
if(KUU_STATIC)
    check_linker_flag(CXX -static-pie KUU_HAS_STATIC_PIE)
    if(KUU_HAS_STATIC_PIE)
        target_compile_options(kuu PRIVATE -fPIE)
        target_link_options(kuu PRIVATE -static-pie)
    else()
        target_link_options(kuu PRIVATE -static)
    endif()
elseif(NOT EMSCRIPTEN)
    check_pie_supported(LANGUAGES CXX)
    set_target_properties(kuu PROPERTIES POSITION_INDEPENDENT_CODE ON)
endif()

# What the benchmark compares with: the same dialogue with the plain tie,
# and a loop written by hand for plain numbers, a floor; both write the
# texts that the tests expect (tests/texts.txt).
include(${PROJECT_SOURCE_DIR}/tests/scripts/include/texts.cmake)
kuu_texts_header(${PROJECT_SOURCE_DIR}/tests/texts.txt ${PROJECT_BINARY_DIR}/bench/texts.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/texts.txt)
foreach(yardstick IN ITEMS seotud kasitsi)
    add_executable(kuu_${yardstick} EXCLUDE_FROM_ALL bench/${yardstick}.cpp)
    target_include_directories(kuu_${yardstick} PRIVATE ${PROJECT_BINARY_DIR}/bench)
    target_compile_features(kuu_${yardstick} PRIVATE cxx_std_20)
    target_link_libraries(kuu_${yardstick} PRIVATE kuu_stdlib kuu_options)
    set_target_properties(kuu_${yardstick} PROPERTIES OUTPUT_NAME ${yardstick})
endforeach()

configure_file(kuu.6.in kuu.6 @ONLY)
configure_file(kuu.et.6.in kuu.et.6 @ONLY)

include(cmake/packaging.cmake)
