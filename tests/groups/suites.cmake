# The suites: the program driven from the outside, with GoogleTest; the
# desktop menu's launcher and the command at a terminal; and the writes
# of a long game from a file.
find_package(GTest 1.12 REQUIRED)
include(GoogleTest)
include(CheckIncludeFileCXX)
include(CheckCXXSymbolExists)

add_library(kuu_harness STATIC harness.cpp)
target_link_libraries(kuu_harness PUBLIC GTest::gtest PRIVATE kuu_options)
target_include_directories(kuu_harness PUBLIC ${scratch}/texts)
target_compile_features(kuu_harness PUBLIC cxx_std_20)

# openpty, for the sessions at a terminal, is declared in one of three
# headers, and it is in the C library or in libutil, as the system has it.
foreach(header IN ITEMS pty.h util.h libutil.h)
    string(TOUPPER "KUU_HAVE_${header}" have)
    string(MAKE_C_IDENTIFIER "${have}" have)
    check_include_file_cxx(${header} ${have})
    if(${have})
        set(CMAKE_REQUIRED_DEFINITIONS -D${have})
        check_cxx_symbol_exists(openpty "sys/types.h;${header}" KUU_OPENPTY_IN_LIBC)
        if(NOT KUU_OPENPTY_IN_LIBC)
            set(CMAKE_REQUIRED_LIBRARIES util)
            check_cxx_symbol_exists(openpty "sys/types.h;${header}" KUU_OPENPTY_IN_UTIL)
            target_link_libraries(kuu_harness PRIVATE util)
        endif()
        target_compile_definitions(kuu_harness PRIVATE ${have})
        break()
    endif()
endforeach()
unset(CMAKE_REQUIRED_DEFINITIONS)
unset(CMAKE_REQUIRED_LIBRARIES)
if(NOT KUU_OPENPTY_IN_LIBC AND NOT KUU_OPENPTY_IN_UTIL)
    message(FATAL_ERROR "the tests need openpty, and it is not found")
endif()

target_compile_definitions(kuu_harness PRIVATE
    "KUU_PROGRAM=\"${KUU_PROGRAM}\""
    "KUU_RUNNER=\"${KUU_RUNNER}\""
    "KUU_LINE_END=\"${KUU_LINE_END}\""
    "KUU_TIME_SCALE=\"${KUU_TIME_SCALE}\""
    "KUU_SANITIZERS=\"${KUU_SANITIZERS}\"")

# Each suite carries a label of its own name.  What the program holds
# resident is measured on the program itself: not under a runner, nor
# with the sanitizers' own memory.  (A runner named in the environment
# instead makes the suite skip its cases.)  The tree holds only the
# cases that its runner can run, so that `ctest --test-dir` runs what
# the tree's test preset does: Wine has no terminal for a Windows
# console program, and starts each program too slowly for thousands of
# random streams; node puts /dev/null in place of a closed standard
# output before any script runs.  A limit on the size of the files
# that the program writes holds for all that its process writes: for
# Wine's own files, valgrind's, and the coverage counts.  strace
# slows down the reads of the program itself alone: not those of a
# runner, nor those of a program with sanitizers, whose LeakSanitizer
# cannot run under a tracer.
set(suites transcripts interactive property)
if(alone)
    list(APPEND suites memory)
endif()
set(unrunnable "")
if(windows)
    list(REMOVE_ITEM suites property)
    set(filter_interactive "*Pipes")
    list(APPEND unrunnable "*LimitedFile*")
endif()
if(webpage)
    list(APPEND unrunnable "*WithOutputClosed")
endif()
if(KUU_COVERAGE OR KUU_RUNNER MATCHES "valgrind")
    list(APPEND unrunnable "*LimitedFile*")
endif()
if(unrunnable)
    list(JOIN unrunnable ":" unrunnable)
    set(filter_transcripts "-${unrunnable}")
endif()
if(NOT alone AND NOT DEFINED filter_interactive)
    set(filter_interactive "-DiscardedTypedAhead.*")
endif()
if(NOT check_all_suites)
    set(named "")
    foreach(suite IN LISTS suites)
        if(suite IN_LIST KUU_CHECKS)
            list(APPEND named ${suite})
        endif()
    endforeach()
    set(suites ${named})
endif()
# strace, for a terminal whose reads it slows down, is found here as a
# check's tool is; the case that needs it skips where it is not.
kuu_tool(KUU_STRACE strace strace)
set(strace "")
if(alone AND "interactive" IN_LIST suites)
    kuu_lacking(DiscardedTypedAhead.AnswersEveryLineRead KUU_STRACE)
    if(NOT lacking)
        set(strace ${KUU_STRACE})
    endif()
endif()
target_compile_definitions(kuu_harness PRIVATE "KUU_STRACE=\"${strace}\"")

# The cases of a suite are known only once its program is built, and so
# are registered by GoogleTest's own gtest_discover_tests as ctest
# starts, not by kuu_check(): they are given their label, and come after
# what readies the tree, here.  Their tools are found above, and each
# case that lacks one skips.
set(fixtures "")
if(ready)
    set(fixtures FIXTURES_REQUIRED ${ready})
elseif(counted)
    set(fixtures FIXTURES_REQUIRED counted)
endif()
foreach(suite IN LISTS suites)
    set(filter "")
    if(DEFINED filter_${suite})
        set(filter TEST_FILTER ${filter_${suite}})
    endif()
    add_executable(kuu_${suite} ${suite}.cpp)
    target_link_libraries(kuu_${suite} PRIVATE kuu_harness kuu_options GTest::gtest_main)
    gtest_discover_tests(kuu_${suite}
        PROPERTIES LABELS ${suite} ${fixtures}
        DISCOVERY_TIMEOUT 30
        NO_PRETTY_VALUES
        ${filter})
endforeach()

# The launcher of the desktop menu entry and the command, written as an
# install writes them but for the program just built, and played at a
# terminal.
if(native AND NOT layout STREQUAL folder AND check_all_suites)
    set(KUU_GAME ${KUU_PROGRAM})
    configure_file(${PROJECT_SOURCE_DIR}/packaging/kuu-aken.in kuu-aken.in @ONLY)
    file(GENERATE OUTPUT ${scratch}/kuu-aken
        INPUT ${scratch}/kuu-aken.in
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
            GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    # The command on the PATH, likewise.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/kuu.in kuu.in @ONLY)
    file(GENERATE OUTPUT ${scratch}/command/kuu
        INPUT ${scratch}/kuu.in
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
            GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    add_executable(kuu_menu menu.cpp)
    target_link_libraries(kuu_menu PRIVATE kuu_harness kuu_options GTest::gtest_main)
    # luit, through which the launcher and the command show UTF-8,
    # likewise.
    kuu_tool(KUU_LUIT x11-utils luit)
    set(luit "")
    kuu_lacking(All/Menu.*/Utf8ThroughLuit KUU_LUIT)
    if(NOT lacking)
        set(luit ${KUU_LUIT})
    endif()
    target_compile_definitions(kuu_menu PRIVATE "KUU_LAUNCHER=\"${scratch}/kuu-aken\""
        "KUU_COMMAND=\"${scratch}/command/kuu\"" "KUU_LUIT=\"${luit}\"")
    gtest_discover_tests(kuu_menu
        PROPERTIES LABELS launcher ${fixtures}
        DISCOVERY_TIMEOUT 30
        NO_PRETTY_VALUES)
endif()

# A million guesses from a file cost few writes, not one a guess: a
# count of the program's own calls, with libstdc++, which buffers
# standard input (libc++ reads it a character at a time, and writes
# before each read).
if(native AND alone AND NOT KUU_STDLIB AND NOT KUU_COVERAGE)
    kuu_check(writes LABELS writes NEEDS KUU_STRACE
        COMMAND ${CMAKE_COMMAND} -DSTRACE=${KUU_STRACE} -DPROGRAM=${KUU_PROGRAM}
            -DFOLDER=${scratch} -P ${scripts}/writes.cmake)
endif()
