# Runs a QtTest program through the cross-compiling emulator with its report in a file, and
# prints the report: under Wine, without a console, QtTest's output reaches neither stdout nor
# stderr. Takes EMULATOR, PROGRAM and LOG.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} -o ${LOG},txt RESULT_VARIABLE result)
if(EXISTS ${LOG})
  file(READ ${LOG} report)
  message("${report}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${result}")
endif()
