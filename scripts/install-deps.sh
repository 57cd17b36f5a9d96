#!/usr/bin/env bash
# Installs every Debian package that building, generating the assets and testing need,
# but only those that are missing. This is the project's one list of dependencies.
set -euo pipefail

packages=(
  build-essential make cmake pkg-config git
  libsdl2-dev libpng-dev libjpeg-dev libfreetype-dev libvorbis-dev libopenjp2-7-dev
  libcairo2-dev libopenjp2-tools
  libgtest-dev googletest
  clang libclang-rt-dev
  fonts-comic-neue fonts-dejavu-core
  xvfb xauth libx11-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
