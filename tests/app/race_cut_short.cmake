# A headless race stopped by --frames before its finish exits 0 and says so.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(frames 1 300)
  execute_process(COMMAND ${VELORUN} --headless --race Railway_1 --frames ${frames} --data-dir ${WORK_DIR}
                  RESULT_VARIABLE rc ERROR_VARIABLE log OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--frames ${frames}: exit code ${rc}, expected 0:\n${log}")
  endif()
  string(FIND "${log}" "Race cut short" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--frames ${frames}: the log does not say the race was cut short:\n${log}")
  endif()
endforeach()
