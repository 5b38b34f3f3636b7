#!/bin/sh
# Configures the sources in a scratch folder as if Qt 6 were not installed: the windowed
# build must stop with the Debian packages to install, the headless build must configure.
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
common="-DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DORVANTIS_TESTS=OFF -DORVANTIS_BENCH=OFF"

if cmake -S "$source_dir" -B "$scratch/windows" $common >"$scratch/windows.log" 2>&1; then
  echo "configuring the windows without Qt 6 succeeded" >&2
  exit 1
fi
for expected in "qt6-base-dev" "qt6-serialport-dev" "-DORVANTIS_GUI=OFF"; do
  if ! grep -q -e "$expected" "$scratch/windows.log"; then
    echo "the message does not name $expected:" >&2
    cat "$scratch/windows.log" >&2
    exit 1
  fi
done

if ! cmake -S "$source_dir" -B "$scratch/headless" $common -DORVANTIS_GUI=OFF >"$scratch/headless.log" 2>&1; then
  echo "the headless build does not configure:" >&2
  cat "$scratch/headless.log" >&2
  exit 1
fi
