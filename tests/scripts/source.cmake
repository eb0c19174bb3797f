# The source release TARBALL holds no git, and the Debian package built
# from it is byte for byte the one built from the source SOURCE itself,
# both with the deb preset, in FOLDER.  With KIND release or source, builds
# that package from the release, unpacked, or from the source; without,
# compares the two.
include(${CMAKE_CURRENT_LIST_DIR}/include/literal.cmake)
set(tree ${FOLDER}/deb-from-${KIND})
kuu_glob_literal(folder "${FOLDER}")
if(NOT KIND)
    file(GLOB debs "${folder}/deb-from-release/*.deb" "${folder}/deb-from-source/*.deb")
    set(made "")
    foreach(deb IN LISTS debs)
        file(SHA256 ${deb} sum)
        message(STATUS "${sum}  ${deb}")
        list(APPEND made ${sum})
    endforeach()
    list(LENGTH made count)
    list(REMOVE_DUPLICATES made)
    list(LENGTH made sums)
    if(NOT count EQUAL 2 OR NOT sums EQUAL 1)
        message(FATAL_ERROR "the package built from the source release is not the one "
            "built from the source: ${debs}")
    endif()
    return()
endif()

file(REMOVE_RECURSE ${tree})
set(from ${SOURCE})
if(KIND STREQUAL release)
    set(unpacked ${FOLDER}/release)
    file(REMOVE_RECURSE ${unpacked})
    file(ARCHIVE_EXTRACT INPUT ${TARBALL} DESTINATION ${unpacked})
    file(GLOB from LIST_DIRECTORIES true "${folder}/release/*")
    if(EXISTS ${from}/.git OR NOT EXISTS ${from}/CMakePresets.json)
        message(FATAL_ERROR "not a source release without git: ${from}")
    endif()
endif()
foreach(step IN ITEMS
        "${CMAKE_COMMAND};--preset;deb;-B;${tree};-DBUILD_TESTING=OFF"
        "${CMAKE_COMMAND};--build;${tree}"
        "${CMAKE_CPACK_COMMAND};--config;${tree}/CPackConfig.cmake;-B;${tree}")
    execute_process(COMMAND ${step} WORKING_DIRECTORY ${from}
        RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "${step} in ${from} failed:\n${out}")
    endif()
endforeach()
