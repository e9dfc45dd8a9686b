#!/usr/bin/env bash
# Starts the desktop program on a project file again and again, each time on
# a virtual screen of its own started for it (Xvfb, no window manager), and
# counts the starts that failed: the program ended before it showed a
# window (an exit, an abort, a crash), or showed none in time, or died of a
# signal other than the TERM that ends it once its window is up.
#
#   scripts/start_stress.sh [options] PONDO FILE.pdo
#     -n, --count N      number of starts (5 by default)
#     -j, --parallel P   starts at once (1 by default; 3 loads the machine
#                        as a user who double-clicks impatiently)
#     -t, --timeout S    seconds for a window to show (60 by default, ample
#                        under the sanitizers)
#     -d, --folder DIR   where the runs leave their logs (a new temporary
#                        folder by default); the logs of failed starts are
#                        kept, the others removed
#     --same-file        every start opens the same copy of FILE.pdo, in
#                        one folder (with -j, instances at once on one
#                        project and one results log)
#     --no-wait          starts the program as soon as Xvfb is launched,
#                        before its screen is ready, as a script that does
#                        not wait for it would
#
# A start that finds no screen it can reach must end with the program's
# message and status 1, never a crash: counted apart, not as a failure.
# Each start works on its own copy of FILE.pdo in its own folder, so that
# the results log of one never meets another's (unless --same-file). The program's standard error
# (a sanitizer's report among it) is kept in DIR/start-K/pondo.err.
# Exit status: 0 when every start showed its window, 1 when one failed, 2 on
# a wrong command line, 77 when Xvfb or xdotool is missing (1 in CI, where
# they must be there).
#
# By hand, for a fault that shows once in hundreds of starts:
#   scripts/start_stress.sh -n 200 -j 3 build/src/ui/pondo examples/campagne.pdo
#   scripts/start_stress.sh -n 200 -j 3 build-fuzz/src/ui/pondo examples/campagne.pdo
set -uo pipefail

count=5
parallel=1
timeout=60
folder=
no_wait=
same_file=
usage() {
  echo "usage : start_stress.sh [-n NOMBRE] [-j EN_MÊME_TEMPS] [-t SECONDES] [-d DOSSIER] PONDO FICHIER.pdo" >&2
  exit 2
}
while (($#)); do
  case "$1" in
    -n | --count) count=${2:-}; shift 2 || usage ;;
    -j | --parallel) parallel=${2:-}; shift 2 || usage ;;
    -t | --timeout) timeout=${2:-}; shift 2 || usage ;;
    -d | --folder) folder=${2:-}; shift 2 || usage ;;
    --no-wait) no_wait=1; shift ;;
    --same-file) same_file=1; shift ;;
    -*) usage ;;
    *) break ;;
  esac
done
(($# == 2)) || usage
pondo=$1
project=$2
for n in "$count" "$parallel" "$timeout"; do
  [[ $n =~ ^[1-9][0-9]*$ ]] || usage
done
[ -x "$pondo" ] || { echo "start_stress.sh : programme introuvable : $pondo" >&2; exit 2; }
[ -f "$project" ] || { echo "start_stress.sh : fichier de projet introuvable : $project" >&2; exit 2; }

unavailable() {
  echo "start_stress.sh : $* ; les démarrages ne sont pas essayés." >&2
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
}
command -v Xvfb >/dev/null 2>&1 || unavailable "Xvfb n'est pas installé (paquet xvfb)"
command -v xdotool >/dev/null 2>&1 || unavailable "xdotool n'est pas installé (paquet xdotool)"

made_folder=
if [ -z "$folder" ]; then
  folder=$(mktemp -d "${TMPDIR:-/tmp}/kardo-start-stress.XXXXXX") || exit 1
  made_folder=1
else
  mkdir -p "$folder" || exit 1
fi
folder=$(cd "$folder" && pwd)
pondo=$(cd "$(dirname "$pondo")" && pwd)/$(basename "$pondo")
project_name=$(basename "$project")

# One start in DIR: prints "ok" or the reason of the failure on its last
# line of DIR/outcome.
one_start() {
  local dir=$1 xvfb number= pid status outcome=
  local work=$dir/projet
  if [ -n "$same_file" ]; then
    work=$folder/projet
  else
    mkdir -p "$work"
    cp "$project" "$work/$project_name"
  fi
  if [ -n "$no_wait" ]; then
    # A display number of its own, free of any server or lock.
    number=$((200 + ${dir##*-}))
    while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1000)); done
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset > "$dir/xvfb.log" 2>&1 &
    xvfb=$!
  else
  # Xvfb picks a free display number and writes it once it listens; but
  # beside other servers started and stopped at the same moment it may
  # write a number on which clients reach another server (one that is
  # stopping), or none once that one has stopped. That is the machine's
  # fault, not the program's: the server reached must be this one (its
  # screen has a width of its own), else Xvfb is started again, at most
  # three times.
  local try width
  for try in 1 2 3; do
    number=
    exec {fd}> "$dir/displayfd"
    width=$((1201 + (RANDOM % 160) * 2 + try % 2))
    # -noreset: the check below is the server's first client; when it
    # leaves, a server that resets closes its sockets a moment, and a
    # program that connects then finds no screen.
    Xvfb -displayfd "$fd" -screen 0 "${width}x1024x24" -nolisten tcp -noreset > "$dir/xvfb.log" 2>&1 &
    xvfb=$!
    exec {fd}>&-
    for _ in $(seq 1 200); do
      number=$(tr -dc 0-9 < "$dir/displayfd")
      [ -n "$number" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.05
    done
    # Reached, and by this server: its screen has a width of its own.
    if [ -n "$number" ] && [ "$(DISPLAY=":$number" xdotool getdisplaygeometry 2>/dev/null)" = "$width 1024" ]; then
      break
    fi
    [ -z "$number" ] || echo "Xvfb :$number inaccessible, relancé" >> "$dir/xvfb-retries"
    kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
    number=
  done
  if [ -z "$number" ]; then
    echo "Xvfb n'a pas démarré" > "$dir/outcome"
    return
  fi
  fi
  # The program as a user starts it: from the project's folder, with the
  # file as its argument, on the display that is ready.
  (cd "$work" && exec env DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$pondo" "$project_name") \
    > "$dir/pondo.out" 2> "$dir/pondo.err" &
  pid=$!
  local shown= waited=0
  while ((waited < timeout * 10)); do
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    if DISPLAY=":$number" xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
      shown=1
      break
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  if [ -n "$shown" ]; then
    # The window is up and the project opened on it: the program is still
    # running a moment later, and ends by the TERM sent to it.
    sleep 0.5
    kill -TERM "$pid" 2>/dev/null
  elif kill -0 "$pid" 2>/dev/null; then
    outcome="aucune fenêtre en $timeout s"
    kill -KILL "$pid" 2>/dev/null
  fi
  wait "$pid"
  status=$?
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  if [ -z "$outcome" ]; then
    if [ -n "$shown" ] && ((status == 128 + 15)); then
      outcome=ok
    elif [ -z "$shown" ] && ((status == 1)) && grep -q '^pondo.*DISPLAY' "$dir/pondo.err"; then
      outcome="pas d'écran, dit par le programme (sortie 1)"
    elif ((status > 128)); then
      outcome="signal $(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128)))$([ -n "$shown" ] || echo " avant toute fenêtre")"
    else
      outcome="sortie $status$([ -n "$shown" ] || echo " avant toute fenêtre")"
    fi
  fi
  echo "$outcome" > "$dir/outcome"
}

if [ -n "$same_file" ]; then
  rm -rf "$folder/projet"
  mkdir -p "$folder/projet"
  cp "$project" "$folder/projet/$project_name"
fi
started=0
failed=0
retries=0
declare -A reasons=()
while ((started < count)); do
  batch=()
  for _ in $(seq 1 "$parallel"); do
    ((started < count)) || break
    started=$((started + 1))
    dir=$folder/start-$started
    rm -rf "$dir"
    mkdir -p "$dir"
    one_start "$dir" &
    batch+=("$dir")
  done
  wait
  for dir in "${batch[@]}"; do
    if [ -f "$dir/xvfb-retries" ]; then
      retries=$((retries + $(wc -l < "$dir/xvfb-retries")))
      cat "$dir/xvfb-retries" >&2
    fi
    outcome=$(tail -n 1 "$dir/outcome" 2>/dev/null || echo "pas de résultat")
    if [ "$outcome" = ok ]; then
      rm -rf "$dir"
    elif [[ $outcome == "pas d'écran"* ]]; then
      # A screen that could not be reached (too early with --no-wait, or
      # lost to another server), and the program said so: counted apart.
      reasons[$outcome]=$((${reasons[$outcome]:-0} + 1))
      echo "Démarrage ${dir##*-} : $outcome (journaux dans $dir)" >&2
    else
      failed=$((failed + 1))
      reasons[$outcome]=$((${reasons[$outcome]:-0} + 1))
      echo "Démarrage ${dir##*-} : $outcome (journaux dans $dir)" >&2
      head -n 20 "$dir/pondo.err" >&2
    fi
  done
done

echo "$count démarrages de $(basename "$pondo") sur $project_name, $parallel à la fois : $failed en échec"
for r in "${!reasons[@]}"; do
  echo "  ${reasons[$r]} × $r"
done
((retries == 0)) || echo "  Xvfb relancé $retries fois (écran annoncé prêt mais inaccessible)"
((failed > 0)) || rm -rf "$folder/projet"
# A folder made here goes when nothing in it is kept.
[ -z "$made_folder" ] || rmdir "$folder" 2>/dev/null || echo "Journaux gardés dans $folder"
((failed == 0))
