# The web layout: the page, which holds the program, and the license, in
# a zip to unpack anywhere or put on any web server.
configure_file(LICENSE LICENSE COPYONLY)
kuu_install_files(. ${PROJECT_BINARY_DIR}/kuu.html ${PROJECT_BINARY_DIR}/LICENSE ${handout})
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-web)
set(CPACK_GENERATOR ZIP)

include(cmake/scorm-zip.cmake)
