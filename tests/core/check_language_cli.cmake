# The command-line programs in either language: the language of the
# regional settings or of --lang, a wrong --lang refused with status 2, and
# pondo-calc's results the same in both languages, their decimal separator
# that of the regional settings (LC_ALL, then LC_NUMERIC, then LANG).
#   -DCALC=pondo-calc  -DPONDO=pondo  -DDATA=tests/core/data
set(clean --unset=LC_ALL --unset=LC_MESSAGES --unset=LC_NUMERIC --unset=LANGUAGE --unset=LANG)

function(run_case name env_args)
  cmake_parse_arguments(C "" "STATUS" "ARGS;OUT_HAS;OUT_LACKS;ERR_HAS;ERR_LACKS" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${clean} ${env_args} ${C_ARGS}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL C_STATUS)
    message(FATAL_ERROR "${name}: status ${rc} instead of ${C_STATUS}\n${out}\n${err}")
  endif()
  foreach(t ${C_OUT_HAS})
    string(FIND "${out}" "${t}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: '${t}' missing from the output:\n${out}")
    endif()
  endforeach()
  foreach(t ${C_OUT_LACKS})
    string(FIND "${out}" "${t}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: '${t}' in the output:\n${out}")
    endif()
  endforeach()
  foreach(t ${C_ERR_HAS})
    string(FIND "${err}" "${t}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: '${t}' missing from standard error:\n${err}")
    endif()
  endforeach()
  foreach(t ${C_ERR_LACKS})
    string(FIND "${err}" "${t}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: '${t}' in standard error:\n${err}")
    endif()
  endforeach()
  set(last_out "${out}" PARENT_SCOPE)
endfunction()

run_case("pondo-calc --help, English settings" "LANG=en_US.UTF-8" STATUS 0 ARGS ${CALC} --help
         OUT_HAS "Usage: pondo-calc" "Exit status: 0" OUT_LACKS "Statut de sortie")
run_case("pondo-calc --help, LANGUAGE first" "LANGUAGE=en:fr;LANG=fr_FR.UTF-8" STATUS 0 ARGS ${CALC} --help
         OUT_HAS "Exit status")
run_case("pondo-calc --help, LANGUAGE ignored under C" "LANGUAGE=en;LC_ALL=C.UTF-8" STATUS 0 ARGS ${CALC} --help
         OUT_HAS "Usage : pondo-calc" "Statut de sortie")
run_case("pondo-calc --lang en over French settings" "LANG=fr_FR.UTF-8" STATUS 2
         ARGS ${CALC} --classes 1,x --z 3 --lang en
         ERR_HAS "pondo-calc: the class of criterion 2 is not a whole number: “x”")
run_case("pondo-calc --lang=fr over English settings" "LANG=en_US.UTF-8" STATUS 2
         ARGS ${CALC} --lang=fr --classes 1,x --z 3
         ERR_HAS "pondo-calc : la classe du critère 2 n'est pas un nombre entier : « x »")
# Each language's quotation marks around a value, and its plurals.
run_case("pondo-calc Z refused, English" "LANG=en_US.UTF-8" STATUS 2 ARGS ${CALC} --classes 1,2 --z abc
         ERR_HAS "pondo-calc: Z must be a number of at least 1: “abc”")
run_case("pondo-calc Z refused, French" "LC_ALL=C.UTF-8" STATUS 2 ARGS ${CALC} --classes 1,2 --z abc
         ERR_HAS "pondo-calc : Z doit être un nombre d'au moins 1 : « abc »")
run_case("pondo-calc --white for one gap, English" "LANG=en_US.UTF-8" STATUS 2
         ARGS ${CALC} --classes 1,2 --white 1,2 --z 3 ERR_HAS "--white must give 1 number, one for each")
run_case("pondo-calc --white for two gaps, English" "LANG=en_US.UTF-8" STATUS 2
         ARGS ${CALC} --classes 1,2,3 --white 1 --z 3 ERR_HAS "--white must give 2 numbers, one for each")
run_case("pondo-calc --white for one gap, French" "LC_ALL=C.UTF-8" STATUS 2
         ARGS ${CALC} --classes 1,2 --white 1,2 --z 3 ERR_HAS "--white doit donner 1 nombre(s), un par")
run_case("pondo-calc --lang de" "LANG=en_US.UTF-8" STATUS 2 ARGS ${CALC} --lang de --help ERR_HAS "--lang is fr or en")
run_case("pondo-calc --lang without a value" "LC_ALL=C.UTF-8" STATUS 2 ARGS ${CALC} --help --lang
         ERR_HAS "--lang vaut fr ou en")

# A variant that cannot be calculated is named in one language, its reason
# included, with its Z when several are asked for.
set(french_words "acteur" "itération" "variante" "calcul impossible" "Division par")
run_case("pondo-calc variant that fails, English" "LANG=fr_FR.UTF-8" STATUS 1
         ARGS ${CALC} --lang en ${DATA}/calc_single_class.pdo --z 5
         ERR_HAS "actor 1 “Solo”, iteration 1, variant 1: the weights cannot be calculated: Division by zero"
         ERR_LACKS ${french_words})
run_case("pondo-calc variant that fails at each Z, English" "LANG=en_US.UTF-8" STATUS 1
         ARGS ${CALC} ${DATA}/calc_single_class.pdo --z 5 --z 6.5
         ERR_HAS "variant 1, Z = 5: the weights" "variant 1, Z = 6.5: the weights cannot be calculated: Division by zero"
         ERR_LACKS ${french_words})
run_case("pondo-calc variant that fails, French" "LANG=en_US.UTF-8" STATUS 1
         ARGS ${CALC} --lang fr ${DATA}/calc_single_class.pdo --z 5 --z 6
         ERR_HAS "acteur 1 « Solo », itération 1, variante 1, Z = 6 : calcul impossible : Division par zéro"
         ERR_LACKS "actor" "iteration" "Division by")

# The table of one ranking and the report of a project file: a comma under
# French settings, a point under English ones and under C, whatever the
# language of the messages. Each case: the settings (separated by
# commas), the --lang given or "-", the separator.
foreach(case
        "LANG=fr_FR.UTF-8|-|comma" "LC_ALL=fr_FR.UTF-8|-|comma" "LANG=fr_FR.UTF-8|en|comma"
        "LANG=en_US.UTF-8|-|point" "LC_ALL=en_US.UTF-8|-|point" "LANG=en_US.UTF-8|fr|point"
        "LC_ALL=C.UTF-8|-|point" "LANG=fr_FR.UTF-8,LC_NUMERIC=en_US.UTF-8|-|point"
        "LANG=en_US.UTF-8,LC_NUMERIC=fr_FR.UTF-8|-|comma"
        "LC_ALL=en_US.UTF-8,LC_NUMERIC=fr_FR.UTF-8,LANG=fr_FR.UTF-8|-|point")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 settings)
  list(GET parts 1 lang)
  list(GET parts 2 separator)
  string(REPLACE "," ";" settings "${settings}")
  set(lang_args)
  if(NOT lang STREQUAL "-")
    set(lang_args --lang ${lang})
  endif()
  if(separator STREQUAL "comma")
    file(READ ${DATA}/calc_example.txt expected_table)
    file(READ ${DATA}/calc_archive_z5.txt expected_report)
  else()
    file(READ ${DATA}/calc_example_point.txt expected_table)
    file(READ ${DATA}/calc_archive_z5_point.txt expected_report)
  endif()
  run_case("pondo-calc table, ${case}" "${settings}" STATUS 0
           ARGS ${CALC} ${lang_args} --classes 1,2,2,3 --white 0,1 --z 5)
  if(NOT last_out STREQUAL expected_table)
    message(FATAL_ERROR "pondo-calc table under ${case}:\n${last_out}")
  endif()
  run_case("pondo-calc report, ${case}" "${settings}" STATUS 0 ARGS ${CALC} ${lang_args} ${DATA}/calc_archive.pdo --z 5)
  if(NOT last_out STREQUAL expected_report)
    message(FATAL_ERROR "pondo-calc report under ${case}:\n${last_out}")
  endif()
endforeach()

# pondo's help and version on a full disk: status 1 and a message in the
# language of the settings, never a silent success.
function(full_disk_case settings option said)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${clean} ${settings} ${PONDO} ${option}
    OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 1 OR NOT err STREQUAL "${said}\n")
    message(FATAL_ERROR "pondo ${option} to /dev/full under ${settings}: status ${rc}, stderr '${err}'")
  endif()
endfunction()
set(full_fr "pondo : écriture impossible sur la sortie standard (disque plein ou sortie fermée) ;")
set(full_en "pondo: cannot write to standard output (disk full or output closed);")
full_disk_case(LC_ALL=C.UTF-8 --help "${full_fr} l'aide n'a pas pu être écrite.")
full_disk_case(LANG=en_US.UTF-8 --help "${full_en} the help could not be written.")
full_disk_case(LC_ALL=C.UTF-8 --version "${full_fr} la version n'a pas pu être écrite.")
full_disk_case(LANG=en_US.UTF-8 -v "${full_en} the version could not be written.")

run_case("pondo --help, English settings" "LANG=en_US.UTF-8" STATUS 0 ARGS ${PONDO} --help
         OUT_HAS "Usage: pondo" "--lang fr|en" OUT_LACKS "affiche")
run_case("pondo --lang fr --help, English settings" "LANG=en_US.UTF-8" STATUS 0 ARGS ${PONDO} --lang fr --help
         OUT_HAS "Usage : pondo [fichier.pdo]" "--lang fr|en")
run_case("pondo --lang xx" "LC_ALL=C.UTF-8" STATUS 2 ARGS ${PONDO} --lang xx
         ERR_HAS "pondo : --lang vaut fr ou en : « xx »")
run_case("pondo --lang xx, English settings" "LANG=en_US.UTF-8" STATUS 2 ARGS ${PONDO} --lang xx
         ERR_HAS "pondo: --lang is fr or en: “xx”")
