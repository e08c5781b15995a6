#!/bin/bash
# The window figures of bench/README.md: a match ("gamex") in a 480 × 720 window under Xvfb,
# dragged with xdotool so rallies run and the camera moves; prints the process's CPU over the
# dragging and the game's frame-stat lines. Usage: bench/window_match.sh [BIN] [software|gl]
# [DRAGS] (gl: SDL's default, Mesa's software GL under Xvfb; software: SDL's software renderer;
# DRAGS sideways drags, 4 unless given: 12 keep the camera turned for the last 5 s or so).
# Sound: SDL's dummy driver.
set -eu
MEASURE=$(cd "$(dirname "$0")" && pwd)/process_measure.sh
BIN=${1:-build/bin/skelvane}
DRIVER=${2:-gl}
DRAGS=${3:-4}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
mkdir -p "$DIR/data"
echo '{"width": 480, "height": 720, "fullscreen": false}' > "$DIR/data/window.json"
export BIN DIR DRIVER DRAGS MEASURE
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  . "$MEASURE"
  export SKELVANE_FRAME_STATS=1 SDL_AUDIODRIVER=dummy
  if [ "$DRIVER" = software ]; then export SDL_RENDER_DRIVER=software; fi
  "$BIN" --data-dir "$DIR/data" --scene gamex --seed 3 2> "$DIR/stats.txt" &
  pid=$!
  sample_memory $pid "$DIR/mem.txt"
  sleep 3
  win=$(xdotool search --name skelvane | head -1)
  t0=$(cpu_ticks $pid); s0=$(date +%s.%N)
  # Up to the ball to serve, then four sideways drags that keep the rally and the camera going.
  xdotool mousemove --window "$win" 240 600 mousedown 1
  for i in $(seq 1 30); do xdotool mousemove --window "$win" 240 $((600 - i * 3)); sleep 0.02; done
  xdotool mouseup 1
  for k in $(seq 1 "$DRAGS"); do
    xdotool mousemove --window "$win" 240 560 mousedown 1
    for i in $(seq 1 25); do xdotool mousemove --window "$win" $((210 + (i % 10) * 6)) $((560 - i)); sleep 0.02; done
    xdotool mouseup 1
  done
  sleep 0.5
  t1=$(cpu_ticks $pid); s1=$(date +%s.%N)
  cpu_share $t0 $t1 $s0 $s1
  kill $pid; wait $pid 2>/dev/null || true
  sleep 0.3
  peak_memory "$DIR/mem.txt"
'
grep "frame stats" "$DIR/stats.txt" | tail -$((DRAGS + 2))
