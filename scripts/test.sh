#!/bin/sh
# One command from a fresh Debian 12 machine to a full headless test run:
# installs the packages, builds everything and runs every test. No display or sound card needed.
# Extra arguments go to the CMake configure step.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-"$ROOT/build"}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}

"$ROOT/scripts/install-deps.sh" test
BUILD_DIR="$BUILD_DIR" "$ROOT/scripts/build.sh" -DSKELVANE_BUILD_TESTS=ON -DSKELVANE_BUILD_BENCHMARKS=ON "$@"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS"
