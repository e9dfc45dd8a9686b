#!/usr/bin/env bash
# Builds the Debian package of the build with `cpack -G DEB`, checks that its
# library dependencies were found, unpacks it into a scratch root with
# `dpkg -x` and runs the unpacked pondo-calc on a sample project.
#
#   check_deb.sh BUILD-DIR SCRATCH-DIR SAMPLE.pdo EXPECTED-OUTPUT
set -euo pipefail
build=$1
scratch=$2
sample=$3
expected=$4
fail() { echo "ÉCHEC : $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ "${CI:-}" = true ]; then fail "$tool manque (dpkg-dev)"; fi
    echo "$tool manque (dpkg-dev) : test sauté" >&2
    exit 77
  fi
done

rm -rf "$scratch"
mkdir -p "$scratch/root"
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB a échoué"; }
debs=("$scratch"/package/kardo_*.deb)
[ "${#debs[@]}" = 1 ] && [ -f "${debs[0]}" ] || fail "pas de paquet kardo_*.deb dans $scratch/package"
deb=${debs[0]}

# dpkg-shlibdeps found the libraries of both programs.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libqt6widgets6 libqt6printsupport6 fonts-liberation; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends sans $lib : $depends"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "architecture $(dpkg-deb -f "$deb" Architecture)"

dpkg -x "$deb" "$scratch/root"
for f in usr/bin/pondo usr/bin/pondo-calc usr/share/applications/org.example.kardo.desktop \
         usr/share/mime/packages/kardo.xml usr/share/icons/hicolor/scalable/apps/kardo.svg; do
  [ -e "$scratch/root/$f" ] || fail "$f manque au paquet"
done

# The unpacked calculator on a sample project prints the log blocks.
out=$(cd "$scratch" && "$scratch/root/usr/bin/pondo-calc" "$sample" --z 5) || fail "pondo-calc a échoué"
[ "$out" = "$(cat "$expected")" ] || { diff <(echo "$out") "$expected" >&2; fail "pondo-calc n'écrit pas les blocs attendus"; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$scratch/root/usr/bin/pondo" --version >/dev/null ||
  fail "pondo --version a échoué"
echo "Paquet vérifié : $(basename "$deb") ($depends)"
