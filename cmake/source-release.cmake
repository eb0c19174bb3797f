# The source release: the files of the commit checked out, under one
# folder, as git archives them (with the commit's time), for a packager who
# builds from a release.  A build from it needs no git.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(source ${PROJECT_NAME}-${PROJECT_VERSION})
    set(KUU_SOURCE_RELEASE ${PROJECT_BINARY_DIR}/${source}.tar.gz)
    add_custom_target(kuu_source
        COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} archive
            --prefix=${source}/ -o ${KUU_SOURCE_RELEASE} HEAD
        VERBATIM)
endif()
