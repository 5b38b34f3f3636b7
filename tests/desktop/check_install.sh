#!/bin/sh
# Installs the build into a temporary prefix and checks that the desktop finds the program
# there: the menu entry and the software-centre description pass their validators, the icon
# is in every theme size at its true size, and the entry names the installed program.
set -eu
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

id=org.orvantis.Orvantis
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$prefix/bin/orvantis" ] || fail "the program is not installed in bin"
[ -f "$desktop" ] || fail "no desktop entry"
[ -f "$metainfo" ] || fail "no metainfo file"

# Validators print hints and pedantic notes; only their exit status counts.
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

grep -qx 'Exec=orvantis' "$desktop" || fail "the entry does not start orvantis"
grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the icon"
grep -q '^Categories=.*HamRadio;' "$desktop" || fail "not in HamRadio"
grep -q '^Categories=.*Science;' "$desktop" || fail "not in Science"
for lang in es fr de it; do
  for key in Name GenericName Comment; do
    grep -q "^$key\[$lang\]=" "$desktop" || fail "no $key[$lang]"
  done
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "no summary in $lang"
done

for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # The PNG header holds width and height as big-endian words at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')
  expected="0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))"
  [ "$dims" = "$expected" ] || fail "the ${size}x${size} icon measures '$dims'"
done

"$prefix/bin/orvantis" --help >/dev/null || fail "the installed program does not answer --help"
echo "installed tree OK"
