# The page, which holds the whole program, stays small enough for a slow
# school network: at most 256 KiB.
file(SIZE ${PAGE} size)
message(STATUS "${PAGE}: ${size} bytes")
if(size GREATER 262144)
    message(FATAL_ERROR "the page is more than 256 KiB: ${size} bytes")
endif()
