#!/bin/bash
# The window match's peer (bench/README.md): bench/tools/plain_court.cpp in a 480 × 720 window
# under Xvfb for SECS seconds after the first 2; prints its process CPU and frame-stat lines.
# Usage: bench/window_court_peer.sh [BIN] [software|gl] [SECS] [turned|still] (BIN:
# build/bin/plain_court; turned, the default: the camera turned and moving every frame).
set -eu
MEASURE=$(cd "$(dirname "$0")" && pwd)/process_measure.sh
BIN=${1:-build/bin/plain_court}
DRIVER=${2:-software}
SECS=${3:-5}
MODE=${4:-turned}
ASSETS=${ASSETS:-build/assets}
export BIN DRIVER SECS MODE ASSETS MEASURE
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  . "$MEASURE"
  if [ "$DRIVER" = software ]; then export SDL_RENDER_DRIVER=software; fi
  out=$(mktemp)
  mkdir -p "$out.d"
  "$BIN" "$ASSETS" 480 720 $((SECS + 3)) "$MODE" 2> "$out" &
  pid=$!
  sample_memory $pid "$out.d/mem.txt"
  sleep 2
  t0=$(cpu_ticks $pid); s0=$(date +%s.%N)
  sleep "$SECS"
  t1=$(cpu_ticks $pid); s1=$(date +%s.%N)
  cpu_share $t0 $t1 $s0 $s1
  wait $pid 2>/dev/null || true
  sleep 0.3
  peak_memory "$out.d/mem.txt"
  grep "frame stats" "$out" | tail -$SECS
  rm -rf "$out" "$out.d"
'
