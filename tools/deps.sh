#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test,
# skipping what is already there. Run as root (or with sudo).
set -euo pipefail
PKGS=(cmake g++ make pkg-config
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
      libicu-dev
      nlohmann-json3-dev libgtest-dev libbenchmark-dev
      clang-14 libfuzzer-14-dev
      fonts-noto-core fonts-noto-cjk fonts-tlwg-loma-ttf python3
      desktop-file-utils appstream)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
