# Beside the web zip, the same page as a SCORM 1.2 package for a
# learning platform, made by a command of its own (the target kuu_scorm),
# not by cpack: the manifest, the page and the license at the zip's root,
# in that order.  With SOURCE_DATE_EPOCH, cmake -E tar gives every
# file all three of its times from it, where --mtime would leave the
# files' own access and change times; and the DOS time of a zip is
# local, so it is taken in UTC.
configure_file(packaging/imsmanifest.xml.in imsmanifest.xml @ONLY)
set(epoch ${KUU_EPOCH})
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
endif()
set(scorm ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-scorm.zip)
add_custom_command(OUTPUT ${scorm}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${scorm}
    COMMAND ${CMAKE_COMMAND} -E env TZ=UTC SOURCE_DATE_EPOCH=${epoch}
        ${CMAKE_COMMAND} -E tar cf ${scorm} --format=zip
        imsmanifest.xml kuu.html LICENSE
    DEPENDS ${PROJECT_BINARY_DIR}/imsmanifest.xml ${PROJECT_BINARY_DIR}/kuu.html
        ${PROJECT_BINARY_DIR}/LICENSE kuu_page
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    VERBATIM)
add_custom_target(kuu_scorm ALL DEPENDS ${scorm})
set(made_beside ${scorm})
