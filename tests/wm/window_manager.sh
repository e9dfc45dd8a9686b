#!/usr/bin/env bash
# A virtual screen with a real window manager for the screen tests that need
# stacking and focus: Xvfb on a free display number, openbox on it, both
# known by their pids in FOLDER. The display's name goes to FOLDER/display,
# which those tests read.
#
#   window_manager.sh start FOLDER    starts Xvfb and openbox and waits until
#                                     openbox has taken the screen
#   window_manager.sh stop FOLDER     stops both
#
# When they cannot be started, `start` exits with 77 (the tests that need
# them are then skipped), or 1 in CI (CI=true), where they must run.
set -uo pipefail

action=${1:-}
folder=${2:-}
if [ -z "$action" ] || [ -z "$folder" ]; then
  echo "usage : window_manager.sh start|stop DOSSIER" >&2
  exit 2
fi

unavailable() {
  echo "Gestionnaire de fenêtres des tests indisponible : $*" >&2
  stop_all
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
}

# shellcheck source=../stop_started.sh
. "$(dirname "${BASH_SOURCE[0]}")/../stop_started.sh"

# Only a process this script started, known by its pid file and its program.
stop_one() { stop_started "$folder/$1.pid" "$2"; }

stop_all() {
  stop_one openbox openbox
  stop_one xvfb Xvfb
  rm -f "$folder/display"
}

case "$action" in
  stop)
    stop_all
    exit 0
    ;;
  start) ;;
  *)
    echo "window_manager.sh : action inconnue : $action" >&2
    exit 2
    ;;
esac

mkdir -p "$folder" || unavailable "dossier $folder impossible à créer"
# What an interrupted run left behind goes first.
stop_all

command -v Xvfb >/dev/null 2>&1 || unavailable "Xvfb n'est pas installé (paquet xvfb)"
command -v openbox >/dev/null 2>&1 || unavailable "openbox n'est pas installé (paquet openbox)"
command -v xprop >/dev/null 2>&1 || unavailable "xprop n'est pas installé (paquet x11-utils)"

# Xvfb picks a free display number itself and writes it on the descriptor.
exec 3> "$folder/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$folder/xvfb.log" 2>&1 &
echo $! > "$folder/xvfb.pid"
exec 3>&-
number=
for _ in $(seq 1 100); do
  number=$(tr -dc 0-9 < "$folder/displayfd")
  [ -n "$number" ] && break
  kill -0 "$(cat "$folder/xvfb.pid")" 2>/dev/null || break
  sleep 0.1
done
rm -f "$folder/displayfd"
[ -n "$number" ] || unavailable "Xvfb n'a pas démarré ($folder/xvfb.log)"
export DISPLAY=":$number"

# A configuration of its own, so that the user's does not change the tests.
cat > "$folder/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse><focusLast>yes</focusLast></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
XML
openbox --config-file "$folder/rc.xml" > "$folder/openbox.log" 2>&1 &
echo $! > "$folder/openbox.pid"

# Ready when the root window names openbox's check window.
for _ in $(seq 1 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "$DISPLAY" > "$folder/display"
    echo "openbox sur $DISPLAY"
    exit 0
  fi
  kill -0 "$(cat "$folder/openbox.pid")" 2>/dev/null || break
  sleep 0.1
done
unavailable "openbox n'a pas pris l'écran $DISPLAY ($folder/openbox.log)"
