#!/usr/bin/env bash
# Builds the Debian package as the README says (a Release build configured
# with the flags of dpkg-buildflags, then `cpack -G DEB`), has lintian check
# it, checks that its library dependencies were found, unpacks it into a
# scratch root with `dpkg -x` and runs the unpacked pondo-calc on a sample
# project. The package's build tree is kept between runs, so that a run
# again only rebuilds what changed.
#
#   check_deb.sh SOURCE-DIR SCRATCH-DIR SAMPLE.pdo EXPECTED-OUTPUT GENERATOR CXX-COMPILER
set -euo pipefail
source=$1
scratch=$2
sample=$3
expected=$4
generator=$5
compiler=$6
fail() { echo "ÉCHEC : $*" >&2; exit 1; }
need() {
  command -v "$1" >/dev/null 2>&1 && return 0
  if [ "${CI:-}" = true ]; then fail "$1 manque ($2)"; fi
  echo "$1 manque ($2) : test sauté" >&2
  exit 77
}
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-buildflags dpkg-parsechangelog; do need "$tool" dpkg-dev; done
need lintian lintian

build=$scratch/build
rm -rf "$scratch/package" "$scratch/root" "$scratch"/*.log "$scratch/changelog"
mkdir -p "$scratch/root"
# The README's commands; DEB_BUILD_MAINT_OPTIONS left to its default here.
env -u DEB_BUILD_MAINT_OPTIONS cmake -S "$source" -B "$build" -G "$generator" \
  -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Release -DKARDO_DPKG_BUILDFLAGS=ON \
  -DKARDO_BUILD_TESTS=OFF -DKARDO_BUILD_BENCHMARKS=OFF >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; fail "la configuration du paquet a échoué"; }
cmake --build "$build" --parallel "$(nproc)" >"$scratch/build.log" 2>&1 ||
  { tail -50 "$scratch/build.log" >&2; fail "la construction du paquet a échoué"; }
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB a échoué"; }
debs=("$scratch"/package/kardo_*.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || fail "pas de paquet kardo_*.deb dans $scratch/package"
deb=${debs[0]}

# Debian's checks, informational tags included. Tolerated, as false alarms
# of lintian's English word lists on Kardo's French:
#   spelling-error-in-binary  the programs' French texts ("exemple",
#                             "invalide", "existant")
#   typo-in-manual-page       the manual pages, in French in man1 as the
#                             programs' only pages ("dont", "exemple")
tolerated='spelling-error-in-binary|typo-in-manual-page'
lintian --fail-on none --display-info "$deb" >"$scratch/lintian.log" 2>"$scratch/lintian.err" ||
  { cat "$scratch/lintian.err" >&2; fail "lintian n'a pas pu vérifier le paquet"; }
if grep -Ev "^[EWIPX]: kardo: ($tolerated) " "$scratch/lintian.log" | grep -E '^[EWIPX]: ' >&2; then
  fail "lintian signale ce qui précède"
fi

# dpkg-shlibdeps found the libraries of both programs.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-liberation; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends sans $lib : $depends"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "architecture $(dpkg-deb -f "$deb" Architecture)"

dpkg -x "$deb" "$scratch/root"
doc=$scratch/root/usr/share/doc/kardo
for f in usr/bin/pondo usr/bin/pondo-calc usr/share/applications/org.example.kardo.desktop \
         usr/share/mime/packages/kardo.xml usr/share/icons/hicolor/scalable/apps/kardo.svg \
         usr/share/man/man1/pondo.1.gz usr/share/man/man1/pondo-calc.1.gz \
         usr/share/doc/kardo/copyright usr/share/doc/kardo/changelog.gz; do
  [ -e "$scratch/root/$f" ] || fail "$f manque au paquet"
done
# The changelog's newest entry is the package's version.
version=$(dpkg-deb -f "$deb" Version)
zcat "$doc/changelog.gz" >"$scratch/changelog"
got=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$got" = "$version" ] || fail "le changelog commence par $got, le paquet est $version"

# The unpacked calculator on a sample project prints the log blocks.
out=$(cd "$scratch" && "$scratch/root/usr/bin/pondo-calc" "$sample" --z 5) || fail "pondo-calc a échoué"
[ "$out" = "$(cat "$expected")" ] || { diff <(echo "$out") "$expected" >&2; fail "pondo-calc n'écrit pas les blocs attendus"; }
# Its PDF report with no display at all, the faces in the document.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/pondo-calc" "$sample" --z 5 \
  --pdf "$scratch/rapport.pdf" || fail "pondo-calc --pdf a échoué"
if command -v pdffonts >/dev/null 2>&1; then
  pdffonts "$scratch/rapport.pdf" | awk 'NR > 2 && $(NF - 4) != "yes" { bad = 1 } END { exit bad || NR < 3 }' ||
    fail "pondo-calc --pdf n'inclut pas ses polices"
fi
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/pondo" --version >/dev/null ||
  fail "pondo --version a échoué"
echo "Paquet vérifié, lintian $(lintian --version | sed 's/^Lintian v//') : $(basename "$deb") ($depends)"
