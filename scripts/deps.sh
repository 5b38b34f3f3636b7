#!/usr/bin/env bash
# Installs the Debian packages Orvantis needs to build, run and test, when any is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
  libcurl4-openssl-dev zlib1g-dev qtkeychain-qt6-dev
  libgtest-dev libgmock-dev libbenchmark-dev libexpat1-dev nlohmann-json3-dev
  socat python3 python3-pyftpdlib poppler-utils xvfb xauth openbox x11-utils xdotool locales ccache
  fonts-dejavu-core
  clang-format libhamlib-utils python3-sgp4 python3-skyfield python3-ephem dbus desktop-file-utils appstream
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
