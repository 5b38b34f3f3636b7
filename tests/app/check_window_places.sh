#!/bin/bash
# Under a real X server and window manager, starts and quits the windowed program three
# times with nothing moved: the places it stores must not move. A window manager frames
# a window only once it is mapped, so a place kept as the frame's corner and given back
# as the inside's would creep by the title bar at every start.
set -euo pipefail
orvantis=$1
dir=$(mktemp -d)
xserver="" windowManager="" program=""
cleanup() {
    for pid in $program $windowManager $xserver; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT

# A display of our own: the server writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3> "$dir/display" > "$dir/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 300); do
    [ -s "$dir/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(tr -d '\n' < "$dir/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent

openbox --sm-disable > "$dir/openbox.log" 2>&1 &
windowManager=$!
# The window manager owns the screen's selection once it manages windows.
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done

home="$dir/home"
mkdir -p "$home"
# The main window's frame corner (its inside less the window manager's frame), once shown.
frame_corner() {
    local window
    window=$(xdotool search --onlyvisible --pid "$program" --name 'ORVANTIS V' | head -1)
    [ -n "$window" ] || return 0
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {ax = $4} /Absolute upper-left Y/ {ay = $4}
        /Relative upper-left X/ {rx = $4} /Relative upper-left Y/ {ry = $4} END {print ax - rx "," ay - ry}'
}
start_program() {
    "$orvantis" --home "$home" > "$dir/run.log" 2>&1 &
    program=$!
    timeout 60 xdotool search --sync --onlyvisible --pid "$program" --name 'ORVANTIS V' > /dev/null
}
quit_program() {
    kill -TERM "$program"
    wait "$program"
    program=""
}
places() { grep -a '^DISPLAY=' "$home/Orvantis.ini" | tr -d '\r'; }

# A first start writes the settings and the sample elements; then a station and a
# satellite, so that the program opens on the pass-table view, at 700,200.
start_program
quit_program
sed -i -e 's/^QRA_LOCATOR=\r$/QRA_LOCATOR=JN18DU\r/' -e 's/^LATTITUDE=N\r$/LATTITUDE=N48.854\r/' \
    -e 's/^LONGITUDE=W\r$/LONGITUDE=E2.347\r/' -e 's/^ALTITUDE=0\r$/ALTITUDE=35\r/' \
    -e 's/^GROUP1=G1 - Amateur,,/GROUP1=G1 - Amateur,ISS (ZARYA),/' \
    -e 's/^DISPLAY=.*$/DISPLAY=700,200,300,300,0,0,998,643\r/' "$home/Orvantis.ini"
expected=$(places)
[ "$expected" = "DISPLAY=700,200,300,300,0,0,998,643" ] || { echo "settings not as written: $expected"; exit 1; }

for start in 1 2 3; do
    start_program
    corner=""
    for _ in $(seq 300); do
        corner=$(frame_corner)
        [ "$corner" = "700,200" ] && break
        sleep 0.1
    done
    [ "$corner" = "700,200" ] || { echo "start $start: the window opened at $corner, not 700,200"; exit 1; }
    quit_program
    [ "$(places)" = "$expected" ] || { echo "start $start moved the stored places: $expected -> $(places)"; exit 1; }
done
