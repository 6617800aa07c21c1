#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   tools/test.sh            the normal (dev) build
#   tools/test.sh asan       address + undefined-behaviour sanitizers
#   tools/test.sh tsan       thread sanitizer (the threaded tests only)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
tools/deps.sh test
# CI holds the tree to no warnings at all.
werror=OFF
if [[ "${CI:-}" == true ]]; then werror=ON; fi
cmake --preset "$preset" -DBP_WERROR="$werror" >/dev/null
if [[ "$preset" == tsan ]]; then
  # Only the threaded tests need the thread sanitizer.
  cmake --build --preset tsan --target ads_tests
  ctest --preset tsan -L threaded
else
  cmake --build --preset "$preset"
  ctest --preset "$preset"
fi
