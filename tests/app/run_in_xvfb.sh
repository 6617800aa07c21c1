#!/usr/bin/env bash
# Runs a test program inside its own virtual X server with Mesa's software
# renderer and SDL's silent audio driver. Exits 77 (skipped) only when xvfb-run
# is not installed.
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: the window tests are skipped"
  exit 77
fi
export LIBGL_ALWAYS_SOFTWARE=1
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Without -noreset the server resets when its last window closes, and a window
# opened during the reset finds no display.
# The screen is large enough for the largest window the tests open.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$@"
