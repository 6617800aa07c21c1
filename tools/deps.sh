#!/usr/bin/env bash
# Installs the Debian packages that a task needs; does nothing when they are all there already.
#   tools/deps.sh play   building and running the game and the demonstration program
#   tools/deps.sh test   that, and what the tests, the benchmarks and the style checks use
set -euo pipefail
group="${1:-test}"
PLAY=(
  cmake ninja-build g++ pkg-config
  libglm-dev libicu-dev libsqlite3-dev
  libsdl2-dev libimgui-dev libepoxy-dev libstb-dev libfontconfig-dev
  libgl1-mesa-dri fonts-dejavu-core fonts-droid-fallback fonts-nanum
)
TEST=(
  clang-format clang-tidy
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
)
case "$group" in
  play) PACKAGES=("${PLAY[@]}") ;;
  test) PACKAGES=("${PLAY[@]}" "${TEST[@]}") ;;
  *)
    echo "usage: tools/deps.sh [play|test]" >&2
    exit 2
    ;;
esac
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
