# Runs PROGRAM ARGS [EXTRA] DIR and checks its exit status and, when given, that standard output
# is exactly OUT and standard error is exactly ERR (each one line), or that standard error holds
# ERR_CONTAINS.
execute_process(COMMAND ${PROGRAM} ${ARGS} ${EXTRA} ${DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED OUT AND NOT out STREQUAL "${OUT}\n")
  message(FATAL_ERROR "stdout was [${out}], expected [${OUT}]")
endif()
if(DEFINED ERR AND NOT err STREQUAL "${ERR}\n")
  message(FATAL_ERROR "stderr was [${err}], expected [${ERR}]")
endif()
if(DEFINED ERR_CONTAINS)
  string(FIND "${err}" "${ERR_CONTAINS}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr was [${err}], expected it to hold [${ERR_CONTAINS}]")
  endif()
endif()
