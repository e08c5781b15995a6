#!/bin/bash
# The start-up rows of bench/README.md measured to the first present: the game's launch with
# SKELVANE_FIRST_FRAME=quit (the splash, or the scene given) against the plain SDL2 program
# (bench/tools/plain_splash.cpp), alternating, ROUNDS pairs, under Xvfb. Each prints how long
# after the start of its main the first frame was presented; the whole process's wall time is
# printed beside it. Usage: bench/window_first_present.sh [BIN] [ROUNDS] [SCENE]; AUDIO=dummy
# (the default: SDL's dummy sound driver) or AUDIO=default (the driver SDL picks: ALSA here, with
# no sound card). Both run on SDL's default renderer (Mesa's software GL under Xvfb) unless
# SDL_RENDER_DRIVER says otherwise.
set -eu
BIN=${1:-build/bin/skelvane}
ROUNDS=${2:-5}
SCENE=${3:-}
ASSETS=${ASSETS:-build/assets}
PEER=${PEER:-$(dirname "$BIN")/plain_splash}
AUDIO=${AUDIO:-dummy}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
mkdir -p "$DIR/data"
export BIN ROUNDS SCENE ASSETS PEER AUDIO DIR
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  if [ "$AUDIO" != default ]; then export SDL_AUDIODRIVER=$AUDIO; fi
  game() { SKELVANE_FIRST_FRAME=quit "$BIN" --data-dir "$DIR/data" ${SCENE:+--scene "$SCENE"} 2>&1 |
           sed -n "s/.*first frame on screen \([0-9.]*\) ms.*/\1/p"; }
  game > /dev/null  # the fresh data dir first launch
  for i in $(seq 1 "$ROUNDS"); do
    s0=$(date +%s%N); g=$(game); s1=$(date +%s%N)
    p=$("$PEER" "$ASSETS" 2>&1 | sed -n "s/.*first present \([0-9.]*\) ms.*/\1/p"); s2=$(date +%s%N)
    echo "round $i: game first present $g ms (process $(( (s1 - s0) / 1000000 )) ms), peer first present $p ms (process $(( (s2 - s1) / 1000000 )) ms)"
  done
'
