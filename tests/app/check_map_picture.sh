#!/bin/sh
# Draws the map at 200 % with the headless command and checks that the file is a
# PNG of 1200 x 600 pixels; a folder that cannot be written gives status 1.
set -eu
orvantis=$1
elements=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
"$orvantis" --predict --elements "$elements" --station JN18CU --satellite "ISS (ZARYA)" \
    --at "2018-01-21 00:00" --map "$dir/map.png" --zoom 200 --centre 180 > "$dir/out.txt"
[ "$(wc -l < "$dir/out.txt")" -eq 1 ] || { echo "unexpected output"; cat "$dir/out.txt"; exit 1; }
# PNG signature, then the IHDR width and height (big-endian).
header=$(od -An -tu1 -N24 "$dir/map.png" | tr -s ' \n' ' ')
[ "$header" = " 137 80 78 71 13 10 26 10 0 0 0 13 73 72 68 82 0 0 4 176 0 0 2 88 " ] ||
    { echo "not a 1200 x 600 PNG: $header"; exit 1; }
status=0
"$orvantis" --predict --elements "$elements" --station JN18CU --satellite "ISS (ZARYA)" \
    --map "$dir/missing/map.png" > /dev/null 2> "$dir/err.txt" || status=$?
[ "$status" -eq 1 ] || { echo "unwritable folder gave status $status"; exit 1; }
grep -q "can't write the map picture" "$dir/err.txt"
