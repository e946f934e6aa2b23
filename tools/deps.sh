#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, when missing.
# As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libglm-dev libbox2d-dev libpugixml-dev libcurl4-openssl-dev libpng-dev libsqlite3-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Some packages are missing. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
