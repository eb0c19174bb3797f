# kuu_glob_literal(OUT PATH) sets OUT to PATH as a pattern of file(GLOB)
# that matches PATH alone: each [, ], * and ? of it in a class of its
# own, so that a tree under a folder named with them (kuu [2]) is found.
function(kuu_glob_literal out path)
    string(REGEX REPLACE "([][*?])" "[\\1]" path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()
