# Checks that the source release TARBALL holds no git, and that the Debian
# package built from it, unpacked in FOLDER, is byte for byte the one
# built from the source SOURCE itself: both with the deb preset.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
file(ARCHIVE_EXTRACT INPUT ${TARBALL} DESTINATION ${FOLDER})
file(GLOB unpacked LIST_DIRECTORIES true ${FOLDER}/*)
if(EXISTS ${unpacked}/.git OR NOT EXISTS ${unpacked}/CMakePresets.json)
    message(FATAL_ERROR "not a source release without git: ${unpacked}")
endif()
set(made "")
foreach(kind IN ITEMS release source)
    set(from ${unpacked})
    if(kind STREQUAL source)
        set(from ${SOURCE})
    endif()
    set(tree ${FOLDER}/deb-from-${kind})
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
    file(GLOB deb ${tree}/*.deb)
    file(SHA256 ${deb} sum)
    message(STATUS "${sum}  ${deb}")
    list(APPEND made ${sum})
endforeach()
list(REMOVE_DUPLICATES made)
list(LENGTH made count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "the package built from the source release is not the one built from the source")
endif()
