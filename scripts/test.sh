#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Orvantis and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# One test checks that numbers ignore a comma-decimal C locale; it needs a German locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 2>/dev/null || echo "No German locale: one test is skipped."
fi
# The sources keep the project's format (scripts/format.sh formats them).
scripts/format.sh --check
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2 --timeout 300
