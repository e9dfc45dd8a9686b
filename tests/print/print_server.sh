#!/usr/bin/env bash
# The printing tests' own CUPS server: configuration, spool, logs and the
# printed files in a folder of the build tree, reached through its own
# socket (CUPS_SERVER=socket). The machine's printing setup (/etc/cups, its
# scheduler, its default printer) is neither read nor changed.
#
#   print_server.sh start FOLDER SOCKET    starts it with one queue, KardoPDF,
#                                          the default, whose jobs land as PDF
#                                          files in FOLDER/pdf
#   print_server.sh stop FOLDER SOCKET     stops it and removes the socket
#
# When the server cannot be started, `start` exits with 77 (the tests that
# print are then skipped), or 1 in CI (CI=true), where they must run.
set -uo pipefail

action=${1:-}
folder=${2:-}
socket=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
queue=KardoPDF

if [ -z "$action" ] || [ -z "$folder" ] || [ -z "$socket" ]; then
  echo "usage : print_server.sh start|stop DOSSIER SOCKET" >&2
  exit 2
fi

unavailable() {
  echo "Serveur d'impression des tests indisponible : $*" >&2
  if [ "${CI:-}" = true ]; then exit 1; fi
  exit 77
}

# shellcheck source=../stop_started.sh
. "$(dirname "${BASH_SOURCE[0]}")/../stop_started.sh"

# Only the server this script started, known by its pid and its command line.
stop_server() {
  [ -f "$folder/cupsd.pid" ] || return 0
  stop_started "$folder/cupsd.pid" "$folder/etc/cupsd.conf"
  rm -f "$socket"
  local sockdir
  sockdir=$(dirname "$socket")
  # A socket folder outside the build tree (a short path) is removed whole.
  case "$sockdir" in
    "$folder"|"$folder"/*) ;;
    *) rmdir "$sockdir" 2>/dev/null ;;
  esac
  return 0
}

case "$action" in
  stop)
    stop_server
    exit 0
    ;;
  start) ;;
  *)
    echo "print_server.sh : action inconnue : $action" >&2
    exit 2
    ;;
esac

# A server left behind by an interrupted run goes first.
stop_server

cupsd=$(PATH="$PATH:/usr/sbin:/sbin" command -v cupsd) || unavailable "cupsd n'est pas installé (paquet cups-daemon)"
for tool in lpadmin lpstat cupsenable cupsaccept; do
  command -v "$tool" >/dev/null 2>&1 || PATH="$PATH:/usr/sbin:/sbin" command -v "$tool" >/dev/null 2>&1 ||
    unavailable "$tool n'est pas installé (paquet cups-client)"
done
export PATH="$PATH:/usr/sbin:/sbin"
system_bin=/usr/lib/cups
[ -x "$system_bin/daemon/cups-exec" ] || unavailable "$system_bin/daemon/cups-exec manque"

rm -rf "$folder"
mkdir -p "$folder"/{etc/ppd,spool/tmp,cache,state,log,pdf,bin/backend} "$(dirname "$socket")" ||
  unavailable "impossible de créer $folder"
chmod 755 "$folder" "$folder/bin" "$folder/bin/backend"
# The scheduler runs its programs through cups-exec; only our backend is
# offered, so that no job can leave for a real device.
ln -s "$system_bin/daemon" "$folder/bin/daemon"
install -m 0700 "$here/kardo-pdf.backend" "$folder/bin/backend/kardo-pdf"
chmod 1777 "$folder/pdf"

cat > "$folder/etc/cups-files.conf" <<CONF
ServerRoot $folder/etc
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ServerBin $folder/bin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Printcap $folder/state/printcap
FileDevice No
Sandboxing Relaxed
SystemGroup root lpadmin
CONF
cat > "$folder/etc/cupsd.conf" <<CONF
Listen $socket
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
MaxLogSize 1m
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
chmod 644 "$folder/etc/cups-files.conf" "$folder/etc/cupsd.conf"

# Started in the foreground of its own session, its output in the log
# folder, so that the test that started it can end.
setsid "$cupsd" -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
  </dev/null >"$folder/log/cupsd.out" 2>&1 &
echo $! > "$folder/cupsd.pid"

export CUPS_SERVER=$socket
unset CUPS_USER
running() { LC_ALL=C lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
for _ in $(seq 1 100); do
  running && break
  kill -0 "$(cat "$folder/cupsd.pid")" 2>/dev/null || break
  sleep 0.1
done
if ! running; then
  cat "$folder/log/cupsd.out" "$folder/log/error_log" 2>/dev/null >&2
  stop_server
  unavailable "cupsd ne répond pas sur $socket"
fi

fail_queue() {
  cat "$folder/log/error_log" 2>/dev/null >&2
  stop_server
  unavailable "$*"
}
lpadmin -p "$queue" -E -v "kardo-pdf:$folder/pdf" -P "$here/kardo-pdf.ppd" || fail_queue "file $queue refusée"
cupsenable "$queue" && cupsaccept "$queue" || fail_queue "file $queue non activée"
lpadmin -d "$queue" || fail_queue "file $queue pas par défaut"
echo "Serveur d'impression des tests : CUPS_SERVER=$socket, file $queue, PDF dans $folder/pdf"
exit 0
