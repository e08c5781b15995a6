#!/bin/sh
# Installs the Debian packages skelvane needs to build, generate its assets, test and play.
# Works as root, or through sudo otherwise; does nothing when everything is already there.
set -eu

PACKAGES="cmake g++ pkg-config
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
libbox2d-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev
fonts-dejavu-core fonts-droid-fallback
libcairo2-dev libpango1.0-dev espeak-ng lame sox libsox-fmt-mp3
xvfb"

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
    echo "install-deps: need root or sudo to install:$missing" >&2
    exit 1
fi

echo "install-deps: installing$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
