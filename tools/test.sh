#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   tools/test.sh            the normal (dev) build
#   tools/test.sh asan       address + undefined-behaviour sanitizers
#   tools/test.sh tsan       thread sanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
tools/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
