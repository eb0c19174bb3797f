# Checks that no line of the read-mes READMES (comma-separated), as the
# build filled them in, is wider than WIDTH characters of UTF-8, so that
# a name filled in does not leave a line hanging past a terminal's edge.
string(REPLACE "," ";" READMES "${READMES}")
set(wide "")
foreach(readme IN LISTS READMES)
    file(READ ${readme} text)
    # One list item a line: the text's own semicolons and brackets would
    # split it or hold it together.
    string(REGEX REPLACE "[][;\r]" "." text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        # A character is each byte but UTF-8's continuation bytes.
        string(HEX "${line}" hex)
        string(REGEX REPLACE "(..)" "\\1 " pairs "${hex}")
        string(REGEX REPLACE "[89ab]. " "" leads "${pairs}")
        string(LENGTH "${leads}" length)
        math(EXPR length "${length} / 3")
        if(length GREATER WIDTH)
            string(APPEND wide "\n${readme}:${number}: ${length} characters")
        endif()
    endforeach()
endforeach()
if(wide)
    message(FATAL_ERROR "lines wider than ${WIDTH} characters:${wide}")
endif()
