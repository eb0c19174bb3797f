# Checks with VALIDATE (desktop-file-validate) the menu entry of the .deb
# or the RPM listed in PACKAGES, as the package has it, unpacked into
# FOLDER.
include(${CMAKE_CURRENT_LIST_DIR}/include/find-package.cmake)
kuu_package(package "\\.(deb|rpm)")
kuu_unpack(${package} ${FOLDER})
set(entry ${FOLDER}/usr/share/applications/kuu.desktop)
file(STRINGS ${entry} lines REGEX "^(Exec|Categories)=")
message(STATUS "${lines}")
kuu_quiet(COMMAND ${VALIDATE} ${entry})
