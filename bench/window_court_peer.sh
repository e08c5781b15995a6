#!/bin/bash
# The window match's peer (bench/README.md): bench/tools/plain_court.cpp in a 480 × 720 window
# under Xvfb for SECS seconds after the first 2; prints its process CPU and frame-stat lines.
# Usage: bench/window_court_peer.sh [BIN] [software|gl] [SECS] [turned|still] (BIN:
# build/bin/plain_court; turned, the default: the camera turned and moving every frame).
set -eu
BIN=${1:-build/bin/plain_court}
DRIVER=${2:-software}
SECS=${3:-5}
MODE=${4:-turned}
ASSETS=${ASSETS:-build/assets}
export BIN DRIVER SECS MODE ASSETS
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  if [ "$DRIVER" = software ]; then export SDL_RENDER_DRIVER=software; fi
  out=$(mktemp)
  mkdir -p "$out.d"
  "$BIN" "$ASSETS" 480 720 $((SECS + 3)) "$MODE" 2> "$out" &
  pid=$!
  # Resident, proportional and anonymous memory, sampled every 0.2 s while it runs.
  ( while kill -0 $pid 2>/dev/null; do
      awk "/^(Rss|Pss|Anonymous):/ {printf \"%s \", \$2} END {print \"\"}" /proc/$pid/smaps_rollup 2>/dev/null
      sleep 0.2
    done > "$out.d/mem.txt" ) &
  sleep 2
  ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  t0=$(ticks); s0=$(date +%s.%N)
  sleep "$SECS"
  t1=$(ticks); s1=$(date +%s.%N)
  echo "process CPU: $(echo "($t1 - $t0) / $(getconf CLK_TCK) / ($s1 - $s0) * 100" | bc -l | cut -c1-5) % over $(echo "$s1 - $s0" | bc | cut -c1-4) s"
  wait $pid 2>/dev/null || true
  sleep 0.3
  awk "NF == 3 {for (i = 1; i <= 3; i++) if (\$i > m[i]) m[i] = \$i} END {printf \"peak RSS %.0f MiB, PSS %.0f MiB, anonymous %.0f MiB\\n\", m[1] / 1024, m[2] / 1024, m[3] / 1024}" "$out.d/mem.txt"
  grep "frame stats" "$out" | tail -$SECS
  rm -rf "$out" "$out.d"
'
