#!/usr/bin/env bash
# Refreshes translations/kardo_en.ts from the sources: every text of the
# desktop program and pondo-calc passed to tr() or translate(), French being
# the source language. Translations already written are kept; a text that is
# new comes in unfinished (the translations test fails until it is written),
# one that is gone is dropped. Run after adding or changing a text.
#
#   scripts/translations.sh [TS_FILE]
#
# TS_FILE defaults to translations/kardo_en.ts; the translations test writes
# a copy elsewhere to compare.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ts=${1:-$root/translations/kardo_en.ts}

lupdate=""
if command -v qtpaths6 >/dev/null 2>&1; then
  bins=$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || true)
  [ -n "$bins" ] && [ -x "$bins/lupdate" ] && lupdate=$bins/lupdate
fi
[ -n "$lupdate" ] || lupdate=$(command -v lupdate6 || command -v lupdate || true)
if [ -z "$lupdate" ]; then
  echo "translations.sh : lupdate est introuvable (scripts/deps.sh build installe qt6-l10n-tools)" >&2
  exit 1
fi

cd "$root"
"$lupdate" -silent -no-obsolete -locations none -source-language fr_FR -target-language en \
  -tr-function-alias translate+=calcTranslate \
  src/ui src/text src/tools -ts "$ts" 2>&1 |
  { grep -v "kardo::text. lacks Q_OBJECT macro" || true; } >&2
