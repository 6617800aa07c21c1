#!/usr/bin/env bash
# Installs what is missing, builds the name library's demonstration program and starts it.
# Extra arguments go to the program (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play --target name-demo
exec build/play/app/demo/name-demo "$@"
