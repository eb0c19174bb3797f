# For the web, the program is a module of Emscripten's, one JavaScript file
# with its WebAssembly inside, that the page holds as it is and node runs
# as a command.  Its standard input and output go through the page's or
# node's own functions (web/kuu-io.js); a read that has to wait suspends
# the program with Asyncify until input comes, and main's status comes out
# of the promise that ccall gives.
set(webdir ${PROJECT_SOURCE_DIR}/web)
target_link_options(kuu PRIVATE
    "SHELL:--js-library ${webdir}/kuu-io.js"
    "SHELL:--extern-post-js ${webdir}/kuu-node.js"
    -sASYNCIFY -sASYNCIFY_IMPORTS=wasi_snapshot_preview1.fd_read
    -sMODULARIZE -sEXPORT_NAME=kuu -sINVOKE_RUN=0
    -sEXPORTED_FUNCTIONS=_main -sEXPORTED_RUNTIME_METHODS=ccall
    -sSINGLE_FILE -sENVIRONMENT=web,node -sFILESYSTEM=0)
set_property(TARGET kuu APPEND PROPERTY LINK_DEPENDS
    ${webdir}/kuu-io.js ${webdir}/kuu-node.js)

# The page: the module as it was built, written into it whole.
set(page ${PROJECT_BINARY_DIR}/kuu.html)
add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:kuu> -DTEMPLATE=${webdir}/kuu.html.in
        -DVERSION=${PROJECT_VERSION} -DPAGE=${page} -P ${PROJECT_SOURCE_DIR}/cmake/page.cmake
    DEPENDS kuu ${webdir}/kuu.html.in ${PROJECT_SOURCE_DIR}/cmake/page.cmake
    VERBATIM)
add_custom_target(kuu_page ALL DEPENDS ${page})
