# Runs PROGRAM with ARGS (one string, split at spaces) and checks its exit status, that the
# last line of standard output matches LAST and, when given, that the first matches FIRST.
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstderr: ${err}")
endif()
string(REGEX REPLACE "\n$" "" out "${out}")
string(REGEX REPLACE "^.*\n" "" last "${out}")
if(NOT last MATCHES "${LAST}")
  message(FATAL_ERROR "last line was [${last}], expected it to match [${LAST}]")
endif()
if(DEFINED FIRST)
  string(REGEX REPLACE "\n.*$" "" first "${out}")
  if(NOT first MATCHES "${FIRST}")
    message(FATAL_ERROR "first line was [${first}], expected it to match [${FIRST}]")
  endif()
endif()
