# The Windows installer's codes, from VERSION: the UpgradeCode, the same
# for every version, so that a newer one replaces an older one; and the
# ProductCode and the PackageCode, each version's own, derived from it so
# that a build is reproducible and another version is another product.
# The installer's script (msi.cmake.in) includes this; run alone,
#   cmake -DVERSION=1.2.3 -P cmake/msi-codes.cmake
# it prints the product code as the teachers' guides give it, {UPPER}.
set(upgrade_code 8bfa820e-2aaf-4171-8ed6-59f9f0d9af60)
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${VERSION}" TYPE SHA1)
string(UUID package_code NAMESPACE ${upgrade_code} NAME "package ${VERSION}" TYPE SHA1 UPPER)
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT VERSION)
        message(FATAL_ERROR "usage: cmake -DVERSION=1.2.3 -P msi-codes.cmake")
    endif()
    string(TOUPPER ${product_code} shown)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "{${shown}}")
endif()
