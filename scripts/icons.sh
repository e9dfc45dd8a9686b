#!/usr/bin/env bash
# Regenerates the program's PNG icons (data/icons/png/kardo-N.png, at the
# sizes of the hicolor theme) from the drawing data/icons/kardo.svg. Run it
# after changing the drawing and commit the pictures: the build and the
# packages use them as they are. Needs rsvg-convert (scripts/deps.sh icons).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "Outil manquant : rsvg-convert (scripts/deps.sh icons l'installe)" >&2
  exit 2
fi
out=data/icons/png
mkdir -p "$out"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
    --output "$out/kardo-$size.png" data/icons/kardo.svg
done
echo "Icônes écrites dans $out :"
ls -l "$out"
