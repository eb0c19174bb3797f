# For the web, the program is a module of Emscripten's, its JavaScript and
# its WebAssembly, that the page holds as they are and node runs as a
# command.  Its standard input and output go through the page's or node's
# own functions (web/kuu-io.js); a read that has to wait suspends the
# program with Asyncify until input comes, and main's status comes out of
# the promise that ccall gives.
#
# Asyncify instruments only the functions that can be on the stack when a
# read waits (web/kuu-asyncify.txt): main; the stream buffer of standard
# input, libc++'s __stdinbuf<char> and its base class, whose virtual
# functions main calls; getc; and musl's __uflow, which calls the FILE's
# read function, __stdio_read.  Left to itself, Asyncify takes every
# indirect call to reach the read, and instruments nearly every function,
# which doubles the WebAssembly: -sASYNCIFY_ADVISE with
# -sASYNCIFY_IGNORE_INDIRECT shows that only __stdio_read calls the read
# directly, and the calls above it are the indirect ones listed.  The names
# are those of the WebAssembly's names section, as patterns that match
# whatever the inlining keeps.  For the page's size, too: -Oz; emmalloc, a
# smaller allocator than the default; link-time optimization, with the
# system libraries' LTO builds that Emscripten's package ships; a module
# that reads only the two settings its starters give it (instantiateWasm
# from the page, wasmBinary from node's starter); and UTF-8 decoded by
# TextDecoder alone, which every browser with WebAssembly has.  The
# Closure compiler, from npm, would take some kilobytes more and needs to
# be told to keep to what old Safari runs: it is left out.
set(webdir ${PROJECT_SOURCE_DIR}/web)
target_compile_options(kuu PRIVATE -flto)
target_link_options(kuu PRIVATE
    "SHELL:--js-library \"${webdir}/kuu-io.js\""
    "SHELL:--extern-post-js \"${webdir}/kuu-node.js\""
    -Oz -flto -sMALLOC=emmalloc
    -sASYNCIFY -sASYNCIFY_IMPORTS=wasi_snapshot_preview1.fd_read
    -sASYNCIFY_ONLY=@${webdir}/kuu-asyncify.txt
    -sMODULARIZE -sEXPORT_NAME=kuu -sINVOKE_RUN=0
    -sEXPORTED_FUNCTIONS=_main -sEXPORTED_RUNTIME_METHODS=ccall
    -sENVIRONMENT=web,node -sFILESYSTEM=0
    "-sINCOMING_MODULE_JS_API=[instantiateWasm,wasmBinary]" -sTEXTDECODER=2)
set_property(TARGET kuu APPEND PROPERTY LINK_DEPENDS
    ${webdir}/kuu-io.js ${webdir}/kuu-node.js ${webdir}/kuu-asyncify.txt)

# The page: the module as it was built, written into it whole, with the
# page's own script (web/kuu-page.js) and the reporting (web/kuu-scorm.js).
set(page ${PROJECT_BINARY_DIR}/kuu.html)
add_custom_command(OUTPUT ${page}
    COMMAND ${KUU_NODE} ${webdir}/page.mjs ${webdir}/kuu.html.in $<TARGET_FILE:kuu>
        ${PROJECT_BINARY_DIR}/kuu.wasm ${PROJECT_SOURCE_DIR}/packaging/kuu.svg
        ${webdir}/kuu-scorm.js ${webdir}/kuu-page.js ${PROJECT_VERSION} ${page}
    DEPENDS kuu ${webdir}/kuu.html.in ${webdir}/page.mjs ${PROJECT_SOURCE_DIR}/packaging/kuu.svg
        ${webdir}/kuu-scorm.js ${webdir}/kuu-page.js ${webdir}/texts.mjs ${webdir}/texts.txt
    VERBATIM)
add_custom_target(kuu_page ALL DEPENDS ${page})
