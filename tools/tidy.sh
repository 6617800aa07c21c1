#!/usr/bin/env bash
# Checks the names of our own code against the house style (.clang-tidy) on
# the dev build's compile commands; lists every name that breaks it. GCC-only warning
# flags of the build (-Wno-restrict) are no error to clang-tidy.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
status=0
report=$(run-clang-tidy -p build/dev -quiet -extra-arg=-Wno-unknown-warning-option "$(pwd)/(engine|game|ads|app|content|names)/" 2>/dev/null) || status=$?
found=$(sed -E 's/\x1b\[[0-9;]*m//g' <<<"$report" | grep -E "(error|warning):" | sort -u || true)
if [[ -n "$found" || $status -ne 0 ]]; then
  echo "${found:-clang-tidy failed (status $status)}"
  exit 1
fi
echo "names: clean"
