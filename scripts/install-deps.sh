#!/bin/sh
# Installs the Debian 12 packages skelvane uses, as root or through sudo; does nothing when they are
# all there. What to install is the first argument:
#   play  building the game and generating its assets, then playing (scripts/play.sh)
#   test  play, plus GoogleTest, Google Benchmark and appstreamcli (scripts/test.sh; the default)
#   ci    test, plus clang for the sanitizer pass (.ci/run)
# On another system install the equivalents yourself and set SKELVANE_SKIP_DEPS=1 to skip this.
set -eu

if [ "${SKELVANE_SKIP_DEPS:-0}" = 1 ]; then
    echo "install-deps: skipped (SKELVANE_SKIP_DEPS=1)"
    exit 0
fi

PLAY="cmake g++ make pkg-config
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
libbox2d-dev nlohmann-json3-dev libfontconfig-dev
fonts-dejavu-core fonts-droid-fallback
libcairo2-dev libpango1.0-dev zlib1g-dev espeak-ng lame"
TEST="$PLAY libgtest-dev libbenchmark-dev appstream"
CI="$TEST clang libclang-rt-14-dev"

case "${1:-test}" in
    play) PACKAGES=$PLAY ;;
    test) PACKAGES=$TEST ;;
    ci) PACKAGES=$CI ;;
    *) echo "usage: install-deps.sh [play|test|ci]" >&2; exit 2 ;;
esac

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -z "$missing" ]; then
    echo "install-deps: all packages present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "install-deps: need root or sudo to install:$missing (or set SKELVANE_SKIP_DEPS=1)" >&2
    exit 1
fi

echo "install-deps: installing$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
