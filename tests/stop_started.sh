# Sourced by the test fixtures' scripts (bash).
#
# stop_started PIDFILE PATTERN
# Stops the process of PIDFILE, only when its command line holds PATTERN
# (so a pid reused by another program is left alone): TERM, up to five
# seconds, then KILL. The pid file is removed.
stop_started() {
  local pidfile=$1 pattern=$2 pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  if [ -n "$pid" ] && tr '\0' ' ' < "/proc/$pid/cmdline" 2>/dev/null | grep -q -- "$pattern"; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
  fi
  rm -f "$pidfile"
}
