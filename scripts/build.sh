#!/bin/sh
# Configures and builds everything (game, generated assets, and the tests and benchmarks when
# their options are on, as they are by default) into $BUILD_DIR.
# Extra arguments go to the CMake configure step, e.g. scripts/build.sh -DSKELVANE_SANITIZE=ON
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-"$ROOT/build"}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}

cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" "$@"
cmake --build "$BUILD_DIR" -j "$JOBS"
