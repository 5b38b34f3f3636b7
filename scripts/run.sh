#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Orvantis and starts it. Without a display,
# it prints the pass table of the sample element file instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh

program=build/app/orvantis
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && "$program" --help | grep -q -- '--home'; then
  exec "$program" "$@"
fi

echo "No display here: the pass table of the sample element file, seen from JN18CU (Paris), follows." >&2
satellites=()
while IFS= read -r name; do satellites+=(--satellite "$name"); done < <(
  awk 'NR % 3 == 1' resources/amateur.txt | tr -d '\r' | grep -E '\((AO|SO|FO|IO|CO|LO|EO|NO|RS)-[0-9]+\)|ZARYA' | head -n 15)
exec "$program" --predict --elements resources/amateur.txt --station JN18CU --utc-offset 1 "${satellites[@]}"
