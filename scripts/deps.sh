#!/usr/bin/env bash
# Installs, on Debian 12, the packages of the groups asked for that are not
# there yet, and says which. Safe to run again. As a normal user the
# installation goes through sudo.
#
#   scripts/deps.sh GROUP...
#
#   build   compiling pondo and pondo-calc, with Qt's translation tools
#   run     running the desktop program (fonts; Qt's own translations; Xvfb
#           when there is no screen)
#   test    building and running the tests and benchmarks, with the tools
#           that check the installed files and the Debian package (lintian
#           among them) and the printing tests' own print server; Python
#           for reading the exports back; openbox (with xprop and xdotool) for the screen tests that
#           need a real window manager
#   fuzz    the sanitizer build and the fuzzing of the project-file reader
#   icons   redrawing the PNG icons from their SVG (scripts/icons.sh)
set -euo pipefail

packages=()
for group in "$@"; do
  case "$group" in
    build) packages+=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools) ;;
    run)
      packages+=(fonts-liberation fontconfig qt6-translations-l10n)
      # A virtual screen only where there is no real one.
      if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then packages+=(xvfb xauth); fi
      ;;
    test)
      packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
                 desktop-file-utils appstream libxml2-utils shared-mime-info groff-base dpkg-dev
                 cups-daemon cups-client poppler-utils python3 openbox x11-utils xdotool lintian) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    icons) packages+=(librsvg2-bin) ;;
    *)
      echo "deps.sh : groupe inconnu : $group (build, run, test, fuzz, icons)" >&2
      exit 2
      ;;
  esac
done
if ((${#packages[@]} == 0)); then
  echo "usage : scripts/deps.sh build|run|test|fuzz|icons..." >&2
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  fi
done
((${#missing[@]})) || exit 0

echo "Installation des paquets Debian : ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "Paquets manquants : ${missing[*]} ; sudo est absent : installez-les en root (apt-get install ${missing[*]})." >&2
    exit 1
  fi
  echo "(par sudo : le mot de passe de votre compte peut être demandé)"
  as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
