#!/bin/bash
# The menu rows of bench/README.md: the menu in a 480 × 720 window under Xvfb, left alone for
# SECS seconds after the first 4; prints the process's CPU, the main thread's wake-ups a second
# and the game's frame-stat lines (frames shown and redrawn a second). Usage:
# bench/window_menu.sh [BIN] [software|gl] [SECS]   (gl: SDL's default, Mesa's software GL under
# Xvfb; software: SDL's software renderer). Sound: SDL's dummy driver. BIN may be the menu's peer,
# build/bin/plain_menu (bench/tools/plain_menu.cpp), which takes the assets from $ASSETS.
set -eu
MEASURE=$(cd "$(dirname "$0")" && pwd)/process_measure.sh
BIN=${1:-build/bin/skelvane}
DRIVER=${2:-software}
SECS=${3:-5}
ASSETS=${ASSETS:-build/assets}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
mkdir -p "$DIR/data"
echo '{"width": 480, "height": 720, "fullscreen": false}' > "$DIR/data/window.json"
export BIN DIR DRIVER SECS ASSETS MEASURE
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  . "$MEASURE"
  export SKELVANE_FRAME_STATS=1 SDL_AUDIODRIVER=dummy
  if [ "$DRIVER" = software ]; then export SDL_RENDER_DRIVER=software; fi
  case "$BIN" in
    *plain_menu) "$BIN" "$ASSETS" 480 720 $((SECS + 6)) 2> "$DIR/stats.txt" & ;;
    *) "$BIN" --data-dir "$DIR/data" --scene menu --seed 3 2> "$DIR/stats.txt" & ;;
  esac
  pid=$!
  sleep 4
  switches() { awk "/^(voluntary|nonvoluntary)_ctxt_switches/ {n += \$2} END {print n}" /proc/$pid/task/$pid/status; }
  t0=$(cpu_ticks $pid); w0=$(switches); s0=$(date +%s.%N)
  sleep "$SECS"
  t1=$(cpu_ticks $pid); w1=$(switches); s1=$(date +%s.%N)
  el=$(echo "$s1 - $s0" | bc -l)
  echo "process CPU: $(echo "($t1 - $t0) / $(getconf CLK_TCK) / $el * 100" | bc -l | cut -c1-5) %, main-thread wake-ups: $(echo "($w1 - $w0) / $el" | bc -l | cut -c1-5) /s over $(echo "$el" | cut -c1-4) s"
  kill $pid; wait $pid 2>/dev/null || true
'
grep "frame stats" "$DIR/stats.txt" | tail -3
