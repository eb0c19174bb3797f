# Every document that quotes a text of the program (tests/texts.txt) or
# of the page (web/texts.txt) quotes it as it is, and doc/speed.md's
# figures that follow from the texts follow from them.  Run with
# -DSOURCE=the source folder; fails naming each document and the text it
# no longer shows.
#
# A document is read as its reader sees it: every run of blanks and line
# ends as one space; in a manual page the groff escapes of its letters
# and blanks as those; in the page's script a JavaScript string that
# goes on in the next one (' + ') as one string.  A quote is the text
# without its line end and the blanks that end it, between quotation
# marks, backquotes, tags or blanks; NAME:N is its first N words, as a
# sentence names them (without the prompt's closing colon).  The
# program's texts are Latin-1, the documents UTF-8: they are compared in
# UTF-8.
include(${CMAKE_CURRENT_LIST_DIR}/include/texts.cmake)
kuu_texts(${SOURCE}/tests/texts.txt text)
kuu_texts(${SOURCE}/web/texts.txt text)

set(all "question prompt farther nearer right")
set(quotes
    "README.md|${all}"
    "kuu.6.in|${all}"
    "kuu.et.6.in|${all}"
    "packaging/README-linux.txt|${all}"
    "packaging/README-windows.txt|${all}"
    "packaging/LOEMIND-linux.txt|${all}"
    "packaging/LOEMIND-windows.txt|${all}"
    "doc/opilasele.html|prompt farther nearer right:1"
    "doc/tooleht.html|farther nearer right:1"
    "doc/lesson.md|question farther nearer right"
    "doc/tund.md|question farther nearer right"
    "doc/sonastik.md|prompt prompt:3 farther nearer"
    "doc/teachers.md|question right policy"
    "doc/opetajale.md|question right policy"
    "doc/web.md|right policy"
    "doc/packages.md|question"
    "web/kuu-page.js|policy")

set(faults "")
foreach(row IN LISTS quotes)
    string(REPLACE "|" ";" row "${row}")
    list(POP_FRONT row document)
    string(REPLACE " " ";" names "${row}")
    file(READ ${SOURCE}/${document} shown)
    if(document MATCHES "\\.6\\.in$")
        string(REPLACE "\\(:a" "ä" shown "${shown}")
        string(REPLACE "\\(:o" "ö" shown "${shown}")
        string(REPLACE "\\(:u" "ü" shown "${shown}")
        string(REPLACE "\\(~o" "õ" shown "${shown}")
        string(REPLACE "\\~" " " shown "${shown}")
        string(REPLACE "\\&" "" shown "${shown}")
        foreach(mark IN ITEMS lq rq Bq Fo Fc)
            string(REPLACE "\\(${mark}" "|" shown "${shown}")
        endforeach()
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" " " shown "${shown}")
    if(document MATCHES "\\.js$")
        string(REGEX REPLACE "[\"'] \\+ [\"']" "" shown "${shown}")
    endif()
    # The marks that open or close a quote.
    foreach(mark IN ITEMS "„" "“" "”" "\"" "`" "<" ">" "*")
        string(REPLACE "${mark}" "|" shown "${shown}")
    endforeach()
    set(shown "|${shown}|")
    foreach(name IN LISTS names)
        set(words "")
        if(name MATCHES "^([a-z]+):([0-9]+)$")
            set(name ${CMAKE_MATCH_1})
            set(words ${CMAKE_MATCH_2})
        endif()
        if(NOT DEFINED text_${name}_utf8)
            message(FATAL_ERROR "${document}: no text is named ${name}")
        endif()
        set(quote "${text_${name}_utf8}")
        string(REGEX REPLACE "[ \n]+$" "" quote "${quote}")
        if(words)
            string(REGEX MATCHALL "[^ ]+" list "${quote}")
            list(SUBLIST list 0 ${words} list)
            list(JOIN list " " quote)
            string(REGEX REPLACE ":$" "" quote "${quote}")
        endif()
        set(found OFF)
        foreach(before IN ITEMS "|" " ")
            foreach(after IN ITEMS "|" " ")
                string(FIND "${shown}" "${before}${quote}${after}" at)
                if(NOT at EQUAL -1)
                    set(found ON)
                endif()
            endforeach()
        endforeach()
        if(NOT found)
            string(APPEND faults "${document} does not show the text ${name}: ${quote}\n")
        endif()
    endforeach()
endforeach()

# doc/speed.md: what the program gathers for a guess at most is a prompt
# and the longer hint; for `1 1 1 …` that is for every two characters
# that libstdc++'s buffer (8 KiB) holds; a million guesses of a line each
# are the lines' bytes and the right guess, the distance that the
# congratulation names, on a line of its own.
string(LENGTH "${text_prompt}" prompt)
string(LENGTH "${text_farther}" farther)
string(LENGTH "${text_nearer}" nearer)
set(hint ${farther})
if(nearer GREATER hint)
    set(hint ${nearer})
endif()
math(EXPR gathered "${prompt} + ${hint}")
math(EXPR buffer "8192 / 2 * ${gathered}")
math(EXPR kib "(${buffer} + 512) / 1024")
string(REGEX MATCH "[0-9]+ km" distance "${text_right}")
string(REGEX REPLACE " km$" "" distance "${distance}")
string(LENGTH "${distance}\n" last)
# Numbers as doc/speed.md writes them, a space between each three digits.
function(spaced number variable)
    set(out "")
    while(number MATCHES "^(.*[0-9])([0-9][0-9][0-9])$")
        set(out " ${CMAKE_MATCH_2}${out}")
        set(number "${CMAKE_MATCH_1}")
    endwhile()
    set(${variable} "${number}${out}" PARENT_SCOPE)
endfunction()
spaced(${buffer} buffer)
set(figures
    "at most ${gathered} bytes (a prompt and a hint)"
    "about ${kib} KiB on libstdc++, ${buffer} bytes for `1 1 1 …`")
# Each line of the table of a million guesses: the line, and the bytes of
# a million of them.
foreach(line IN ITEMS "`999999` and `100` in turn|5500000" "`2147483647`|11000000"
        "`-1000000`|9000000" "`100`|4000000" "`1 ` (all on one line)|2000000")
    string(REPLACE "|" ";" line "${line}")
    list(GET line 0 input)
    list(GET line 1 bytes)
    math(EXPR bytes "${bytes} + ${last}")
    spaced(${bytes} bytes)
    list(APPEND figures "| ${input} | ${bytes} |")
endforeach()
file(READ ${SOURCE}/doc/speed.md speed)
string(REGEX REPLACE "[ \t\r\n]+" " " speed "${speed}")
foreach(figure IN LISTS figures)
    string(FIND "${speed}" "${figure}" at)
    if(at EQUAL -1)
        string(APPEND faults "doc/speed.md does not say: ${figure}\n")
    endif()
endforeach()

if(faults)
    message(FATAL_ERROR "stale quotes of the texts (tests/texts.txt, web/texts.txt):\n${faults}")
endif()
