# The hardening that distributions build their programs with, each part
# where the compiler and linker have it, in the target kuu_hardening;
# position independence is asked of the program's target itself.  A
# packager who brings the distribution's own flags may turn it off, and a
# level of fortification that the flags or the compiler set already is
# kept.  Fortified library calls need an optimised build.  Control-flow
# protection is x86's -fcf-protection or ARM's -mbranch-protection, and a
# compiler takes only its processor's.
# Windows probes every large stack frame by itself, and mingw-w64's
# compiler breaks on the stack clash option.  WebAssembly has no segments
# to make read-only, no loader and no fortified C library, and Emscripten
# takes those flags without a word, so they are left out there.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
option(KUU_HARDENING "Add the hardening flags distributions use" ON)
add_library(kuu_hardening INTERFACE)
set(flags -fstack-protector-strong -fcf-protection -mbranch-protection=standard)
if(NOT WIN32)
    list(APPEND flags -fstack-clash-protection)
endif()
set(linked -z,relro -z,now)
# What the build was given and what it was not, for its checks to compare
# with the commands that build the program.
set(added "")
set(absent ${flags} ${linked} _FORTIFY_SOURCE)
if(KUU_HARDENING)
    # A flag that the compiler takes with a warning only is one it has not,
    # and one it compiles but cannot link is no better (Emscripten's stack
    # protector), so each is tried on a program that it changes, linked.
    foreach(flag IN LISTS flags)
        string(MAKE_C_IDENTIFIER "KUU_HAS${flag}" has)
        set(CMAKE_REQUIRED_FLAGS "-Werror ${flag}")
        set(CMAKE_REQUIRED_LINK_OPTIONS ${flag})
        check_cxx_source_compiles([[
            #include <cstring>
            int main(int argc, char** argv)
            {
                char name[64];
                std::strncpy(name, argv[0], sizeof name - 1);
                return name[argc % 8];
            }]] ${has})
        if(${has})
            target_compile_options(kuu_hardening INTERFACE ${flag})
            target_link_options(kuu_hardening INTERFACE ${flag})
            list(APPEND added ${flag})
            list(REMOVE_ITEM absent ${flag})
        endif()
    endforeach()
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()
if(KUU_HARDENING AND NOT EMSCRIPTEN)
    # Asked anew at each configure, since the flags may have changed.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX_FLAGS_${type}} -O2")
    unset(KUU_FORTIFY_GIVEN CACHE)
    check_cxx_source_compiles([[
        #ifndef _FORTIFY_SOURCE
        #error
        #endif
        int main() {}]] KUU_FORTIFY_GIVEN)
    unset(CMAKE_REQUIRED_FLAGS)
    list(REMOVE_ITEM absent _FORTIFY_SOURCE)
    if(KUU_FORTIFY_GIVEN)
        list(APPEND absent _FORTIFY_SOURCE=2)
    else()
        set(fortified $<NOT:$<CONFIG:Debug>>)
        target_compile_definitions(kuu_hardening INTERFACE $<${fortified}:_FORTIFY_SOURCE=2>)
        list(APPEND added $<${fortified}:_FORTIFY_SOURCE=2>)
        list(APPEND absent $<$<NOT:${fortified}>:_FORTIFY_SOURCE>)
    endif()

    foreach(flag IN LISTS linked)
        string(MAKE_C_IDENTIFIER "KUU_HAS${flag}" has)
        check_linker_flag(CXX LINKER:${flag} ${has})
        if(${has})
            target_link_options(kuu_hardening INTERFACE LINKER:${flag})
            list(APPEND added ${flag})
            list(REMOVE_ITEM absent ${flag})
        endif()
    endforeach()
endif()
if(EMSCRIPTEN)
    list(APPEND absent -fPIE -pie)
endif()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/hardening-flags.cmake CONTENT
    "set(KUU_HARDENING_ADDED \"${added}\")\nset(KUU_HARDENING_ABSENT \"${absent}\")\n")
