#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to
# the program (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target bubblepop
exec build/release/app/bubblepop "$@"
