# The sources: their format, what clang-tidy (.clang-tidy) and cppcheck
# find in them, with this tree's commands, the shell scripts as
# shellcheck sees them, and what the documents say of the presets and
# quote of the texts.
include(${scripts}/include/literal.cmake)
kuu_glob_literal(source "${PROJECT_SOURCE_DIR}")
file(GLOB programs "${source}/*.cpp" "${source}/tests/*.cpp" "${source}/bench/*.cpp")
file(GLOB headers "${source}/tests/*.h")
kuu_tool(KUU_CLANG_FORMAT clang-format clang-format)
kuu_tool(KUU_CLANG_TIDY clang-tidy clang-tidy)
kuu_tool(KUU_CPPCHECK cppcheck cppcheck)
kuu_check(format LABELS format NEEDS KUU_CLANG_FORMAT
    COMMAND ${KUU_CLANG_FORMAT} --dry-run --Werror ${programs} ${headers})
# clang-tidy takes long over each file, so each is a test of its own,
# and they run side by side.
foreach(file IN LISTS programs)
    cmake_path(GET file STEM name)
    kuu_check(clang_tidy_${name} LABELS tidy NEEDS KUU_CLANG_TIDY
        COMMAND ${KUU_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet ${file})
endforeach()
kuu_check(cppcheck LABELS cppcheck NEEDS KUU_CPPCHECK
    COMMAND ${KUU_CPPCHECK} --enable=warning,style,performance,portability
        --error-exitcode=1 --inline-suppr --std=c++20 --language=c++
        --library=googletest --suppress=missingIncludeSystem --quiet -I ${here} -I ${scratch}/texts
        ${programs})

# The shell scripts, CI's, the release's, the benchmark's and the
# tests', and the command and launcher that the packages install
# (templates, but shell all the same), at shellcheck's warnings.
kuu_tool(KUU_SHELLCHECK shellcheck shellcheck)
set(shell_scripts ${PROJECT_SOURCE_DIR}/.ci/run ${PROJECT_SOURCE_DIR}/packaging/release
    ${PROJECT_SOURCE_DIR}/packaging/bump ${PROJECT_SOURCE_DIR}/bench/run)
file(GLOB test_scripts "${source}/tests/scripts/*.sh")
kuu_check(shellcheck LABELS shellcheck NEEDS KUU_SHELLCHECK
    COMMAND ${KUU_SHELLCHECK} --severity=warning ${shell_scripts} ${test_scripts}
        ${PROJECT_SOURCE_DIR}/packaging/kuu.in ${PROJECT_SOURCE_DIR}/packaging/kuu-aken.in)

# The documents' lists of presets, trees and processors, held to
# CMakePresets.json: each preset named, and none that is gone.
kuu_check(presets LABELS presets
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -P ${scripts}/presets.cmake)

# The documents' quotes of the program's texts and the page's (texts.txt,
# web/texts.txt): each as the one file has it, and doc/speed.md's figures
# that follow from them.
kuu_check(quotes LABELS quotes
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -P ${scripts}/quotes.cmake)
