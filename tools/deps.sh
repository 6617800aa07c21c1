#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop player need.
# Does nothing when they are all there already.
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format clang-tidy
  libglm-dev libicu-dev libsqlite3-dev
  libsdl2-dev libimgui-dev libepoxy-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri fonts-dejavu-core fonts-droid-fallback
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then exit 0; fi
echo "Installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
