# Reads gcov's annotated sources with branch counts and prints each line
# of main.cpp never run and each branch never taken, leaving out the
# edges that only an exception takes.
/^ *-: *0:Source:/ { mine = $0 ~ /Source:(\.\/)?main\.cpp$/; next }
!mine { next }
match($0, /^ *[^:]+: *[0-9]+:/) {
    split($0, field, ":"); count = field[1]; gsub(/ /, "", count)
    number = field[2] + 0; text = substr($0, RLENGTH + 1)
    if (count == "#####" || count == "=====") { print "main.cpp:" number ": never run:" text; found++ }
    next
}
/^branch/ && !/\(throw\)/ && (/ taken 0/ || /never executed/) {
    print "main.cpp:" number ": " $1 " " $2 " never taken:" text; found++
}
END { if (!found) print "every line and every branch of main.cpp is taken both ways" }
