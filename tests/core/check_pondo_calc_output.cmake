# Runs the real pondo-calc binary where its output or its input is hostile:
# - a full disk (/dev/full) and a closed standard output: status 1 and a
#   message saying what was not written, never a silent success;
# - a FIFO named like a project file: refused at once with status 2
#   (a reader that waited for a writer would hang until the timeout);
# - control characters of a file or of the command line reach the
#   terminal escaped (\x1b) in messages.
# PROG: pondo-calc; DATA: a project file that calculates; WORK: a scratch
# directory.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(expect what rc_expected err_part)
  if(NOT rc EQUAL ${rc_expected} OR NOT err MATCHES "${err_part}")
    message(FATAL_ERROR "${what}: status ${rc} (expected ${rc_expected}), stderr '${err}'")
  endif()
endfunction()

set(full_message "écriture impossible sur la sortie standard")

execute_process(COMMAND ${PROG} ${DATA} --z 2 OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE rc
                TIMEOUT 60)
expect("project file to /dev/full" 1 "${full_message}")

execute_process(COMMAND ${PROG} --classes 1,2,2,3 --z 5 OUTPUT_FILE /dev/full ERROR_VARIABLE err
                RESULT_VARIABLE rc TIMEOUT 60)
expect("one ranking to /dev/full" 1 "${full_message}")

# The help and the version alone: the message says what was not written
# (no results are said to be incomplete), in the language asked for.
function(full_disk_case option lang said)
  execute_process(COMMAND ${PROG} ${option} --lang ${lang} OUTPUT_FILE /dev/full ERROR_VARIABLE err
                  RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 1 OR NOT err STREQUAL "${said}\n")
    message(FATAL_ERROR "${option} --lang ${lang} to /dev/full: status ${rc}, stderr '${err}'")
  endif()
endfunction()
set(full_fr "pondo-calc : écriture impossible sur la sortie standard (disque plein ou sortie fermée) ;")
set(full_en "pondo-calc: cannot write to standard output (disk full or output closed);")
full_disk_case(--help fr "${full_fr} l'aide n'a pas pu être écrite.")
full_disk_case(-h en "${full_en} the help could not be written.")
full_disk_case(--version fr "${full_fr} la version n'a pas pu être écrite.")
full_disk_case(--version en "${full_en} the version could not be written.")

execute_process(COMMAND sh -c "exec \"$0\" \"$1\" --z 2 >&-" ${PROG} ${DATA} ERROR_VARIABLE err RESULT_VARIABLE rc
                TIMEOUT 60)
expect("closed standard output" 1 "${full_message}")

# A refused command line writes nothing: a closed output is no failure.
execute_process(COMMAND sh -c "exec \"$0\" --classes 1,3,3 --z 2 >&-" ${PROG} ERROR_VARIABLE err
                RESULT_VARIABLE rc TIMEOUT 60)
expect("refusal with a closed output" 2 "classe")

execute_process(COMMAND mkfifo ${WORK}/tube.pdo RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed")
endif()
execute_process(COMMAND ${PROG} ${WORK}/tube.pdo --z 2 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                TIMEOUT 20)
expect("FIFO" 2 "n'est pas un fichier ordinaire")
execute_process(COMMAND ${PROG} /dev/zero --z 2 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                TIMEOUT 20)
expect("device" 2 "n'est pas un fichier ordinaire")

# An escape sequence that would retitle the terminal, in a value of the
# file and in the name of an option.
string(ASCII 27 esc)
string(ASCII 7 bel)
file(WRITE ${WORK}/esc.pdo "c A|a|1\r\nc B|b|2\r\na 1|\r\nn 1|\r\ni1 ${esc}]0;pris${bel}|\r\ne\r\ne\r\n")
execute_process(COMMAND ${PROG} ${WORK}/esc.pdo --z 2 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc
                TIMEOUT 20)
expect("escape in a file" 2 "\\\\x1b\\]0;pris\\\\x07")
if(err MATCHES "${esc}" OR err MATCHES "${bel}")
  message(FATAL_ERROR "control characters reached the terminal: '${err}'")
endif()
execute_process(COMMAND ${PROG} "${WORK}/absent${esc}[2J.pdo" --z 2 OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE rc TIMEOUT 20)
expect("escape in a file name" 2 "absent\\\\x1b\\[2J")
if(err MATCHES "${esc}")
  message(FATAL_ERROR "control characters reached the terminal: '${err}'")
endif()
execute_process(COMMAND ${PROG} "--z${esc}[2J" 2 OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 20)
expect("escape in an option" 2 "\\\\x1b\\[2J")
if(err MATCHES "${esc}")
  message(FATAL_ERROR "control characters reached the terminal: '${err}'")
endif()
