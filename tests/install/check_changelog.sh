#!/usr/bin/env bash
# cmake/Changelog.cmake, which makes the Debian changelog from NEWS.md: a
# NEWS of several versions gives entries that dpkg-parsechangelog reads back
# whole, each dated with the weekday `date` gives; a NEWS that would give a
# wrong changelog stops with the line at fault.
#
#   check_changelog.sh CHANGELOG.cmake SCRATCH-DIR
set -euo pipefail
script=$1
scratch=$2
fail() { echo "ÉCHEC : $*" >&2; exit 1; }
if ! command -v dpkg-parsechangelog >/dev/null 2>&1; then
  if [ "${CI:-}" = true ]; then fail "dpkg-parsechangelog manque (dpkg-dev)"; fi
  echo "dpkg-parsechangelog manque (dpkg-dev) : test sauté" >&2
  exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch"
maintainer='Kardo developers <kardo@example.org>'
# NEWS-TEXT VERSION: the changelog in $scratch/changelog, the messages on
# standard output, on one line (CMake wraps them).
convert() {
  printf '%s' "$1" >"$scratch/NEWS.md"
  rm -f "$scratch/changelog"
  local out status=0
  out=$(cmake -DNEWS="$scratch/NEWS.md" -DOUTPUT="$scratch/changelog" -DPACKAGE=kardo -DVERSION="$2" \
              -DMAINTAINER="$maintainer" -P "$script" 2>&1) || status=$?
  tr -s ' \n' '  ' <<<"$out"
  return "$status"
}

# Four versions; dates on leap days (of a year divisible by 4, by 400), on
# the day after one and on the last day of a year; an item going on over two lines, a semicolon.
news='# Kardo news

Text before the first version is left out.

## 2.2 (2026-12-31)

- One change; another,
  over two lines.
- A second change.

## 2.1 (2024-03-01)

- After the leap day.

## 2.0.1 (2024-02-29)

- On the leap day.

## 1.9 (2000-02-29)

- On the leap day of a century.
'
out=$(convert "$news" 2.2) || fail "NEWS refusé : $out"
versions=$(dpkg-parsechangelog -l "$scratch/changelog" --format rfc822 --all | sed -n 's/^Version: //p' | tr '\n' ' ')
[ "$versions" = "2.2 2.1 2.0.1 1.9 " ] || fail "versions lues : $versions"
for day in 2026-12-31 2024-03-01 2024-02-29 2000-02-29; do
  grep -qxF " -- $maintainer  $(date -u -R -d "$day 00:00")" "$scratch/changelog" ||
    fail "pas de ligne de fin datée $(date -u -R -d "$day 00:00")"
done
sed -n 1,6p "$scratch/changelog" | diff - <(printf '%s\n' 'kardo (2.2) unstable; urgency=medium' '' \
  '  * One change; another,' '    over two lines.' '  * A second change.' '') >&2 ||
  fail "première entrée mal écrite"

# Refusals: NEWS text, the program's version, what the message says.
long=$(printf 'x%.0s' {1..77})
cases=(
  $'## 2.2 (2026-12-15)\n\n- x\n'                               2.3 'NEWS.md:1: the newest entry is 2.2, the program is 2.3'
  $'## 2.2 (2026-12-15)\n\n- x\n\n## 2.3 (2026-12-01)\n\n- y\n' 2.2 'NEWS.md:5: 2.3 after 2.2'
  $'## 2.2 (2026-12-15)\n\n- x\n\n## 2.1 (2026-12-01)\n'        2.2 'NEWS.md:5: the entry of 2.1 has no item'
  $'## 2.2 (2023-02-29)\n\n- x\n'                               2.2 'NEWS.md:1: date 2023-02-29 does not exist'
  $'## 2.2 (2100-02-29)\n\n- x\n'                               2.2 'NEWS.md:1: date 2100-02-29 does not exist'
  $'## 2.2 (15/12/2026)\n\n- x\n'                               2.2 'NEWS.md:1: date 15/12/2026: YYYY-MM-DD expected'
  $'## 2.2 (2026-12-15)\n\nA sentence.\n'                       2.2 'NEWS.md:3: neither an item'
  $'## 2.2 (2026-12-15)\n\n- x\n\n  a line after a blank\n'     2.2 'NEWS.md:5: neither an item'
  $'## 2.2 (2026-12-15)\n\n### Fixed\n\n- x\n'                  2.2 'NEWS.md:3: a heading other than'
  "## 2.2 (2026-12-15)"$'\n\n'"- $long"$'\n'                    2.2 'NEWS.md:3: 81 characters in the changelog, 80 at most'
  $'# Kardo news\n\nNo version yet.\n'                          2.2 'no entry'
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  if out=$(convert "${cases[i]}" "${cases[i + 1]}"); then fail "accepté : ${cases[i]}"; fi
  [[ $out == *"${cases[i + 2]}"* ]] || fail "« ${cases[i + 2]} » attendu, lu : $out"
  [ ! -e "$scratch/changelog" ] || fail "changelog écrit malgré le refus : ${cases[i]}"
done
echo "Changelog vérifié"
