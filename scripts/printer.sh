#!/usr/bin/env bash
# Gives the machine a real default printer for the printing tests: a CUPS
# queue "KardoPDF" that writes every job as a PDF file into one known
# directory. On Debian 12 as root; installs what is missing, starts the CUPS
# scheduler when it is not running (no systemd needed), and is safe to run
# again. Prints the queue and the output directory on its last lines:
#   KARDO_PRINTER=KardoPDF
#   KARDO_PDF_DIR=/var/spool/cups-pdf/kardo
# Exits with status 1, saying why, when the queue cannot be made ready.
set -euo pipefail

queue=KardoPDF
outdir=/var/spool/cups-pdf/kardo
conf=/etc/cups/cups-pdf.conf
packages=(cups printer-driver-cups-pdf poppler-utils)

fail() {
  echo "printer.sh : $*" >&2
  exit 1
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "$(id -u)" -ne 0 ]; then
  fail "il faut être root pour installer et configurer l'imprimante PDF${missing:+ (paquets manquants : ${missing[*]})}"
fi

if ((${#missing[@]})); then
  echo "Installation de : ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # Without systemd the packages' scripts may fail to start the service:
  # that is harmless, the scheduler is started below.
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ -f "$conf" ] || fail "fichier de configuration $conf absent"

# Every job lands in one directory, whoever sends it, and each file name
# starts with the job number so that no job overwrites another.
set_option() {
  local key=$1 value=$2
  if grep -Eq "^[#[:space:]]*${key}[[:space:]]" "$conf"; then
    sed -i -E "0,/^[#[:space:]]*${key}[[:space:]].*/s||${key} ${value}|" "$conf"
  else
    printf '%s %s\n' "$key" "$value" >>"$conf"
  fi
}
set_option Out "$outdir"
set_option Label 2
mkdir -p "$outdir"
chmod 1777 "$outdir"

scheduler_running() {
  LC_ALL=C lpstat -r 2>/dev/null | grep -q 'scheduler is running'
}

if ! scheduler_running; then
  mkdir -p /run/cups
  cupsd || fail "le démarrage de cupsd a échoué"
  for _ in $(seq 1 60); do
    scheduler_running && break
    sleep 0.5
  done
  scheduler_running || fail "le service d'impression CUPS ne répond pas"
fi

if ! LC_ALL=C lpstat -v "$queue" >/dev/null 2>&1; then
  model=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf/ { print $1; exit }')
  [ -n "$model" ] || model=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /pdf/ { print $1; exit }')
  [ -n "$model" ] || fail "aucun pilote PDF proposé par lpinfo -m"
  lpadmin -p "$queue" -E -v cups-pdf:/ -m "$model" || fail "impossible de créer la file $queue"
fi
# The PDF reaches cups-pdf as PostScript; converted by pdftocairo its fonts
# keep their text, so that the files can be read back (pdftotext).
lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
cupsenable "$queue"
cupsaccept "$queue"
lpadmin -d "$queue" || fail "impossible de faire de $queue l'imprimante par défaut"

default=$(LC_ALL=C lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
[ "$default" = "$queue" ] || fail "l'imprimante par défaut est « ${default:-aucune} » au lieu de $queue"

echo "Imprimante par défaut : $queue ; les PDF sont écrits dans $outdir"
echo "KARDO_PRINTER=$queue"
echo "KARDO_PDF_DIR=$outdir"
