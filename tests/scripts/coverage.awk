# Reads the reasons (coverage.reasons) and then gcov's annotated sources
# with branch counts, and prints each line of main.cpp never run and each
# branch never taken, leaving out the edges that only an exception takes,
# each with the reason why no test can take it.  One without a reason
# fails the report.
function left(what, branch,    key, reason) {
    reason = ""
    for (key in why) {
        split(key, part, SUBSEP)
        if (index(text, part[1]) && part[2] == branch) reason = why[key]
    }
    if (reason == "") { print what ": NO REASON GIVEN (tests/coverage.reasons)"; unexplained++ }
    else print what "\n    because " reason
    found++
}
FNR == NR {
    if ($0 ~ /^#/ || $0 !~ /\|/) next
    n = split($0, field, / \| /)
    if (n != 3) { print "a reason is not text | branch | reason: " $0; unexplained++; next }
    why[field[1], field[2]] = field[3]
    next
}
/^ *-: *0:Source:/ { mine = $0 ~ /Source:(\.\/)?main\.cpp$/; next }
!mine { next }
match($0, /^ *[^:]+: *[0-9]+:/) {
    split($0, field, ":"); count = field[1]; gsub(/ /, "", count)
    number = field[2] + 0; text = substr($0, RLENGTH + 1)
    if (count == "#####" || count == "=====") left("main.cpp:" number ": never run:" text, "-")
    next
}
/^branch/ && !/\(throw\)/ && (/ taken 0/ || /never executed/) {
    left("main.cpp:" number ": " $1 " " $2 " never taken:" text, $2)
}
END {
    if (!found) print "every line and every branch of main.cpp is taken both ways"
    exit unexplained > 0
}
