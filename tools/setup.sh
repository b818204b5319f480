#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed.
# As root it installs what is missing with apt-get; otherwise it prints the one apt-get
# line to run and fails.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-comfortaa
    librsvg2-dev  # the art reader and the balance chart's PNG: SVG with gradients, through cairo
    xvfb xdotool imagemagick python3 clang-format
)

# The window test and the kill test are Python scripts; tools/format-check.sh needs clang-format.
# The fuzz targets (tools/fuzz.sh) build with clang and its libFuzzer runtime.
if [ -n "${REELBAY_SETUP_FUZZ:-}" ]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "setup: missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
