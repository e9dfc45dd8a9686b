#!/usr/bin/env bash
# Regenerates the pictures of the user guide (docs/screenshots/*.png): builds
# kardo_screenshots and runs it on a virtual X display (Xvfb), so that the
# fonts and window sizes are those of a real X server, whatever display the
# caller has. Needs what `scripts/deps.sh build test` installs.
#
#   scripts/screenshots.sh [--lang en] [build-directory]     ./build by default
#
# With --lang en, the pictures of the English interface (with an English
# demonstration) go to docs/screenshots/en instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

lang=()
out=docs/screenshots
if [ "${1:-}" = "--lang" ]; then
  case "${2:-}" in
    en) lang=(--lang en); out=docs/screenshots/en ;;
    fr) ;;
    *) echo "usage : scripts/screenshots.sh [--lang fr|en] [répertoire-de-build]" >&2; exit 2 ;;
  esac
  shift 2
fi
build=${1:-build}

for tool in cmake Xvfb xvfb-run; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "Outil manquant : $tool (scripts/deps.sh test l'installe)" >&2
    exit 2
  fi
done

generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/Makefile" ]; then
  generator=(-G Ninja)
fi
cmake -S . -B "$build" "${generator[@]}" -DKARDO_BUILD_UI=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target kardo_screenshots

# The new pictures replace the old ones only when every one was taken.
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
# No display of the caller's session, no desktop settings: the pictures are
# the same on every machine.
mkdir -m 700 "$fresh/runtime"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR \
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$fresh/runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$build/src/screenshots/kardo_screenshots" "$fresh/png" "${lang[@]}" >/dev/null
mkdir -p "$out"
rm -f "$out"/*.png
cp "$fresh"/png/*.png "$out"/
echo "Images écrites dans $out :"
ls -l "$out"
