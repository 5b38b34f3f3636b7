#!/usr/bin/env bash
# Configures and builds Orvantis in build/ (Release with debug information).
set -euo pipefail
cd "$(dirname "$0")/.."
# Several checkouts of the project share compiled objects through ccache.
export CCACHE_BASEDIR="$PWD"
# Debug information names the build folder; without this no two checkouts would share.
export CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
