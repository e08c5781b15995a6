#!/bin/sh
# One command from a fresh Debian 12 machine to playing: installs the packages, builds the game
# and its assets (nothing else), and starts it in a window. Arguments go to the game (e.g. --data-dir DIR).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-"$ROOT/build"}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}

"$ROOT/scripts/install-deps.sh" play
# A fresh build dir is set up without tests and benchmarks; one that has them keeps them.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
        -DSKELVANE_BUILD_TESTS=OFF -DSKELVANE_BUILD_BENCHMARKS=OFF
fi
cmake --build "$BUILD_DIR" -j "$JOBS" --target skelvane
exec "$BUILD_DIR/bin/skelvane" "$@"
