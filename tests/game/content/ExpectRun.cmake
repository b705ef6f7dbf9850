# Runs PROGRAM ARGS [EXTRA] DIR and checks its exit status and, when given, that standard output
# is exactly OUT and standard error is exactly ERR (each one line), or that standard error holds
# ERR_CONTAINS.
include(${CMAKE_CURRENT_LIST_DIR}/../../support/CheckRun.cmake)
aqar_check_run(${PROGRAM} ${ARGS} ${EXTRA} ${DIR})
