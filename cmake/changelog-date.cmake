# The time stamps of every package: the date of the newest changelog entry,
# as seconds since 1970-01-01 UTC in KUU_EPOCH, which a build from a clone
# and one from the source tarball both have.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS changelog)
file(STRINGS changelog signed REGEX "^ -- " LIMIT_COUNT 1)
if(NOT signed MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "the newest changelog entry has no date: ${signed}")
endif()
set(day ${CMAKE_MATCH_1})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
set(year ${CMAKE_MATCH_3})
math(EXPR seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
# Days since 1970-01-01 of a date in the Gregorian calendar, counted in
# eras of 400 years from 1 March of the year 0.
if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
else()
    math(EXPR month "${month} - 3")
endif()
math(EXPR era "${year} / 400")
math(EXPR of_era "${year} - ${era} * 400")
math(EXPR of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
math(EXPR days "${era} * 146097 + ${of_era} * 365 + ${of_era} / 4 - ${of_era} / 100 + ${of_year} - 719468")
math(EXPR KUU_EPOCH "${days} * 86400 + ${seconds} - ${offset}")
