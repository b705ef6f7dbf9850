# Runs scripts/check-layers on TREE and wants STATUS, and with EXPECTED the exact output.
execute_process(COMMAND "${SCRIPT}" "${TREE}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 60)
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "check-layers ${TREE}: status ${status}, wanted ${STATUS}\n${out}${err}")
endif()
if(DEFINED EXPECTED)
  file(READ "${EXPECTED}" wanted)
  if(NOT out STREQUAL wanted)
    message(FATAL_ERROR "check-layers ${TREE} printed:\n${out}\nwanted:\n${wanted}")
  endif()
endif()
