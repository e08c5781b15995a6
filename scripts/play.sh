#!/bin/sh
# One command from a fresh Debian 12 machine to playing: installs the packages, builds the game
# and its assets, and starts it in a window. Arguments go to the game (e.g. --data-dir DIR).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-"$ROOT/build"}

"$ROOT/scripts/install-deps.sh"
BUILD_DIR="$BUILD_DIR" "$ROOT/scripts/build.sh"
exec "$BUILD_DIR/bin/skelvane" "$@"
