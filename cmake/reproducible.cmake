include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# The same commit builds the same program, wherever it is built: no folder
# of the build in the program, and no time stamp in a Windows one.
add_library(kuu_reproducible INTERFACE)
check_cxx_compiler_flag(-ffile-prefix-map=a=b KUU_HAS_FILE_PREFIX_MAP)
if(KUU_HAS_FILE_PREFIX_MAP)
    target_compile_options(kuu_reproducible INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
endif()
check_linker_flag(CXX LINKER:--no-insert-timestamp KUU_HAS_NO_TIMESTAMP)
if(KUU_HAS_NO_TIMESTAMP)
    target_link_options(kuu_reproducible INTERFACE LINKER:--no-insert-timestamp)
endif()
