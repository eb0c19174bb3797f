# Writes PAGE from TEMPLATE with the project's VERSION and the module
# MODULE inside a script element, which nothing in the module may close
# or turn into a comment.
file(READ ${TEMPLATE} page)
file(READ ${MODULE} module)
string(TOLOWER "${module}" lower)
string(FIND "${lower}" "</script" closes)
string(FIND "${lower}" "<!--" comments)
if(NOT closes EQUAL -1 OR NOT comments EQUAL -1)
    message(FATAL_ERROR "${MODULE} would end the page's script element")
endif()
string(REPLACE "@KUU_VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@KUU_MODULE@" "${module}" page "${page}")
file(WRITE ${PAGE} "${page}")
