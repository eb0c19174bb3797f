include(CheckCXXSourceCompiles)

# The program may be built with another standard library than the tests,
# which drive it from the outside and link GoogleTest with the default one.
set(KUU_STDLIB "" CACHE STRING
    "Standard library of the program alone, as for -stdlib=, e.g. libc++")
set(stdlib "")
add_library(kuu_stdlib INTERFACE)
if(KUU_STDLIB)
    set(stdlib -stdlib=${KUU_STDLIB})
    target_compile_options(kuu_stdlib INTERFACE ${stdlib})
    target_link_options(kuu_stdlib INTERFACE ${stdlib})
endif()

# The warnings, any sanitizers, and the standard library's own checks that
# every target of the project is built with.
set(KUU_SANITIZERS "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
option(KUU_LIBRARY_ASSERTIONS "Build with the standard library's bounds checks" OFF)
add_library(kuu_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(kuu_options INTERFACE
        -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
    if(KUU_SANITIZERS)
        target_compile_options(kuu_options INTERFACE
            -fsanitize=${KUU_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(kuu_options INTERFACE -fsanitize=${KUU_SANITIZERS})
    endif()
endif()
if(KUU_LIBRARY_ASSERTIONS)
    # libstdc++ has one switch; libc++ has named its checks anew in
    # versions 15 and 18.
    set(CMAKE_REQUIRED_FLAGS ${stdlib})
    check_cxx_source_compiles([[
        #include <version>
        #if _LIBCPP_VERSION < 15000
        #error
        #endif
        int main() {}]] KUU_LIBCXX_15)
    check_cxx_source_compiles([[
        #include <version>
        #if _LIBCPP_VERSION < 180000
        #error
        #endif
        int main() {}]] KUU_LIBCXX_18)
    unset(CMAKE_REQUIRED_FLAGS)
    if(KUU_LIBCXX_18)
        set(libcxx _LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_EXTENSIVE)
    elseif(KUU_LIBCXX_15)
        set(libcxx _LIBCPP_ENABLE_ASSERTIONS=1)
    else()
        set(libcxx _LIBCPP_DEBUG=0)
    endif()
    target_compile_definitions(kuu_options INTERFACE _GLIBCXX_ASSERTIONS ${libcxx})
endif()
