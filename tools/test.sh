#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   tools/test.sh            the normal (dev) build
#   tools/test.sh asan       address + undefined-behaviour sanitizers
#   tools/test.sh tsan       thread sanitizer (the threaded tests only)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
tools/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
if [[ "$preset" == tsan ]]; then
  ctest --preset tsan -L threaded
else
  ctest --preset "$preset"
fi
