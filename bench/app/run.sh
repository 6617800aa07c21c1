#!/usr/bin/env bash
# Whole-program figures of the desktop player under Xvfb with Mesa's software
# renderer (llvmpipe) at 1280x720:
#   - time from the start of the program to its first drawn frame (3 runs);
#   - frames per second of the game scene: the main menu over the board, and a
#     match in play (the board, the game display, the opponent popping), each
#     also as a multiple of an empty frame (clear and show only) of the same run;
#   - the program's peak resident memory over that run.
# Usage: bench/app/run.sh [path/to/bubblepop]   (default: build/release/app/bubblepop)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exe="${1:-$here/../../build/release/app/bubblepop}"
[[ -x "$exe" ]] || { echo "no program at $exe (build the bubblepop target first)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed" >&2; exit 1; }
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() { xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$exe" --size 1280x720 --seed 1 --fixed-dt "$@"; }

echo "== time to the first frame (splash scene)"
for i in 1 2 3; do
  rm -f "$work/first.sqlite"
  run --prefs "$work/first.sqlite" --exit-after-frames 5 --stats 2>&1 | grep "FIRST FRAME" || true
done

echo "== frames per second of the game scene"
cat >"$work/fps.script" <<'SCRIPT'
timeout 2000
waitfor Input Name
type Bench
key Return
click Button Flag Select
waitfor Button Play
wait 30
measureempty 1200
measure 1200
click Button Play
click Button Help Play
waitlog NEW TURN:
wait 10
measure 1200
quit
SCRIPT
rm -f "$work/fps.sqlite"
out="$(run --prefs "$work/fps.sqlite" --scene "Game Scene" --script "$work/fps.script" --stats 2>&1)"
empty="$(grep "^MEASURED EMPTY:" <<<"$out" | sed -n 1p)"
menu="$(grep "^MEASURED:" <<<"$out" | sed -n 1p)"
match="$(grep "^MEASURED:" <<<"$out" | sed -n 2p)"
fps() { sed -n 's/.*= \([0-9.]*\) frames per second.*/\1/p' <<<"$1"; }
# A frame's cost as a multiple of an empty frame's: the empty rate over its rate.
times() { awk -v e="$(fps "$empty")" -v f="$(fps "$1")" 'BEGIN { if (f > 0) printf "%.1f", e / f; else print "?" }'; }
echo "empty frame (clear, show): ${empty#MEASURED EMPTY: }"
echo "main menu over the board:  ${menu#MEASURED: } ($(times "$menu") empty frames)"
echo "match in play:             ${match#MEASURED: } ($(times "$match") empty frames)"
grep -E "FIRST FRAME|^FRAMES|PEAK MEMORY" <<<"$out" | sed 's/^/whole run: /'
echo "renderer: llvmpipe on $(nproc) CPU cores"
