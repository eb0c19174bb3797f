# Where every check has to run, a tool that a case of a suite needs stops
# the configure as a check's tool does: configures the source SOURCE in
# FOLDER with the generator GENERATOR, the compiler CXX and
# KUU_REQUIRE_TOOLS=ON, with strace and luit named where they are not;
# the configure fails, and names each of them and its Debian package.
file(REMOVE_RECURSE ${FOLDER})
set(none ${FOLDER}/not-installed)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${FOLDER}/tree -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX} -DBUILD_TESTING=ON -DKUU_REQUIRE_TOOLS=ON
        -DKUU_STRACE=${none}/strace -DKUU_LUIT=${none}/luit
    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT failed)
    message(FATAL_ERROR "the configure went on without strace and luit:\n${out}")
endif()
string(REGEX REPLACE "[ \n]+" " " said "${out}")
foreach(named IN ITEMS "DiscardedTypedAhead.AnswersEveryLineRead needs strace"
                       "Utf8ThroughLuit needs x11-utils")
    string(FIND "${said}" "${named}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the configure did not say \"${named}\":\n${out}")
    endif()
endforeach()
