#!/usr/bin/env bash
# Installs what is missing, builds the name library's demonstration program and starts it.
# Extra arguments go to the program (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target name-demo
exec build/release/app/demo/name-demo "$@"
