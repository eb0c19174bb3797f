# Where every check has to run, every tool that a check or a case of a
# suite needs stops the configure where it is missing: configures the
# source SOURCE in FOLDER with the generator GENERATOR, the compiler CXX
# and KUU_REQUIRE_TOOLS=ON, for each case below, with the groups
# KUU_CHECKS and the tools named where they are not; the configure
# fails, and names each test that needs one and its Debian package.
file(REMOVE_RECURSE ${FOLDER})
set(none ${FOLDER}/not-installed)

# The cases of the suites: strace and luit, looked for by the suites.
set(suites_checks suites)
set(suites_missing KUU_STRACE=strace KUU_LUIT=luit)
set(suites_said "DiscardedTypedAhead.AnswersEveryLineRead needs strace"
    "Utf8ThroughLuit needs x11-utils")
# The checks that read a .deb with dpkg-deb, and the manual pages'.
set(packages_checks packages)
set(packages_missing KUU_DPKG_DEB=dpkg-deb KUU_HARDENING_CHECK=hardening-check KUU_GROFF=groff)
set(packages_said "deb_contents needs dpkg" "hardening_check needs devscripts, dpkg"
    "manual needs groff-base" "manual_et needs groff-base")

foreach(case IN ITEMS suites packages)
    set(tools "")
    foreach(tool IN LISTS ${case}_missing)
        string(REPLACE "=" ";" tool ${tool})
        list(GET tool 0 variable)
        list(GET tool 1 program)
        list(APPEND tools -D${variable}=${none}/${program})
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${FOLDER}/${case} -G ${GENERATOR}
            -DCMAKE_CXX_COMPILER=${CXX} -DBUILD_TESTING=ON -DKUU_REQUIRE_TOOLS=ON
            -DKUU_CHECKS=${${case}_checks} ${tools}
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT failed)
        message(FATAL_ERROR "${case}: the configure went on without ${${case}_missing}:\n${out}")
    endif()
    string(REGEX REPLACE "[ \n]+" " " said "${out}")
    foreach(named IN LISTS ${case}_said)
        string(FIND "${said}" "${named}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "${case}: the configure did not say \"${named}\":\n${out}")
        endif()
    endforeach()
endforeach()
