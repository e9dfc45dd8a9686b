# Runs the real pondo-calc binary: the worked example prints its table on
# standard output (under French regional settings, with decimal commas),
# and a ranking with a missing class is refused with status 2 and nothing on
# standard output.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LC_ALL --unset=LC_NUMERIC LANG=fr_FR.UTF-8
                        ${PROG} --classes 1,2,2,3 --white 0,1 --z 5
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "pondo-calc example: status ${rc}\n${out}\n${err}")
endif()
execute_process(COMMAND ${PROG} --classes 1,3,3 --z 2
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR err STREQUAL "")
  message(FATAL_ERROR "pondo-calc refusal: status ${rc}, out '${out}', err '${err}'")
endif()
