#!/usr/bin/env bash
# Installs the build into a scratch prefix with `cmake --install` and checks
# what a desktop finds there: the two programs, the desktop entry, the
# project-file type, the icons, the AppStream description, the manual
# pages, the copyright notice and the changelog, each validated by the
# desktop's own tools and matched against the others (the entry's type and
# icon must be those installed).
#
#   check_install.sh BUILD-DIR SCRATCH-DIR
set -euo pipefail
build=$1
scratch=$2
fail() { echo "ÉCHEC : $*" >&2; exit 1; }
need() {
  command -v "$1" >/dev/null 2>&1 && return 0
  if [ "${CI:-}" = true ]; then fail "$1 manque ($2)"; fi
  echo "$1 manque ($2) : test sauté" >&2
  exit 77
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need xmllint libxml2-utils
need update-mime-database shared-mime-info

rm -rf "$scratch"
prefix=$scratch/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=org.example.kardo
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
mime=$share/mime/packages/kardo.xml

for f in "$prefix/bin/pondo" "$prefix/bin/pondo-calc"; do
  [ -x "$f" ] || fail "$f n'est pas installé"
done
for f in "$desktop" "$metainfo" "$mime" "$share/icons/hicolor/scalable/apps/kardo.svg" \
         "$share/man/man1/pondo.1.gz" "$share/man/man1/pondo-calc.1.gz" \
         "$share/doc/kardo/copyright" "$share/doc/kardo/changelog.gz"; do
  [ -f "$f" ] || fail "$f n'est pas installé"
done

# The desktop entry.
desktop-file-validate "$desktop" || fail "desktop-file-validate refuse $desktop"
value() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(value Exec)" = "pondo %f" ] || fail "Exec=$(value Exec)"
[ "$(value Categories)" = "Office;Science;" ] || fail "Categories=$(value Categories)"
[ "$(value MimeType)" = "application/x-kardo-project;" ] || fail "MimeType=$(value MimeType)"
icon=$(value Icon)
# Its texts in French, the reference, and in English for an English desktop.
[ "$(value Name)" = Kardo ] || fail "Name=$(value Name)"
[ "$(value 'Name\[en\]')" = Kardo ] || fail "Name[en]=$(value 'Name\[en\]')"
[ "$(value 'GenericName\[en\]')" = "Criteria weighting" ] || fail "GenericName[en]=$(value 'GenericName\[en\]')"
[ "$(value 'Comment\[en\]')" = "Compute the weights of the criteria of a multi-criteria problem by the card technique" ] ||
  fail "Comment[en]=$(value 'Comment\[en\]')"
[[ "$(value 'Keywords\[en\]')" == *";criteria;"* ]] || fail "Keywords[en]=$(value 'Keywords\[en\]')"

# The AppStream description, and that it names this entry and this type.
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuse $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "la description AppStream ne lance pas $id.desktop"
grep -q '<mediatype>application/x-kardo-project</mediatype>' "$metainfo" ||
  fail "la description AppStream ne fournit pas le type des projets"

# The type of *.pdo, as the desktop's MIME database makes it.
xmllint --noout "$mime" || fail "$mime n'est pas du XML bien formé"
update-mime-database "$share/mime" || fail "update-mime-database refuse $mime"
grep -qx '[0-9]*:application/x-kardo-project:\*\.pdo' "$share/mime/globs2" ||
  fail "*.pdo n'est pas associé à application/x-kardo-project"
grep -q '<comment>Projet Kardo</comment>' "$share/mime/application/x-kardo-project.xml" ||
  fail "le type des projets ne s'appelle pas « Projet Kardo »"
grep -q '<comment xml:lang="en">Kardo project</comment>' "$share/mime/application/x-kardo-project.xml" ||
  fail "le type des projets ne s'appelle pas « Kardo project » en anglais"

# The icons: the entry's icon in the hicolor theme, the drawing and each
# picture at its size (width and height from the PNG header).
[ "$icon" = kardo ] || fail "Icon=$icon"
for dir in "$share"/icons/hicolor/*x*/apps; do
  size=${dir%/apps}; size=${size##*/}
  png=$dir/$icon.png
  [ -f "$png" ] || fail "$png manque"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png n'est pas un PNG"
  got="$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))x$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))"
  [ "$got" = "$size" ] || fail "$png mesure $got au lieu de $size"
done
ls -d "$share"/icons/hicolor/48x48/apps >/dev/null || fail "pas d'icône 48x48"
xmllint --noout "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "le dessin de l'icône n'est pas du XML"

# The manual pages, formatted with every warning on.
if command -v groff >/dev/null 2>&1; then
  for page in pondo pondo-calc; do
    text=$(zcat "$share/man/man1/$page.1.gz") || fail "$page.1.gz n'est pas lisible"
    out=$(groff -K utf8 -man -ww -z <<<"$text" 2>&1) || fail "groff refuse $page.1"
    [ -z "$out" ] || fail "$page.1 : $out"
    grep -q '^\.SH NOM' <<<"$text" || fail "$page.1 n'est pas en français"
  done
fi

# The installed programs answer without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/pondo" --version) ||
  fail "pondo --version a échoué"
[[ $version == "pondo (Kardo) "* ]] || fail "pondo --version : $version"
"$prefix/bin/pondo-calc" --help >/dev/null || fail "pondo-calc --help a échoué"
echo "Installation vérifiée dans $prefix"
