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
    # The desktop install and its package (packaging/, tools/package-test.sh): the icons are
    # rendered with rsvg-convert, the man page made by help2man, the menu entry and the metainfo
    # checked by their validators, the package's library dependencies read by dpkg-shlibdeps.
    librsvg2-bin help2man desktop-file-utils appstream dpkg-dev file
)

# The window test and the kill test are Python scripts; tools/format-check.sh needs clang-format.
# The fuzz targets (tools/fuzz.sh) build with clang and its libFuzzer runtime.
if [ -n "${REELBAY_SETUP_FUZZ:-}" ]; then
    packages+=(clang libclang-rt-14-dev)
fi

# The browser build and its tests (tools/web.sh, tests/web/run.sh): rsvg-convert renders the
# page's icons, brotli writes the compressed copies a server publishes (beside gzip), node runs
# puppeteer-core against Debian's chromium. npm comes with nodejs where that is not Debian's own
# package, so it is added only when missing.
if [ -n "${REELBAY_SETUP_WEB:-}" ]; then
    packages+=(emscripten node-acorn chromium nodejs librsvg2-bin brotli)
    command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -ne 0 ]; then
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
fi

# The browser tests' npm packages, exactly as tests/web/package-lock.json pins them; the browser
# is Debian's chromium, so puppeteer never downloads one.
web_tests="$(dirname "$0")/../tests/web"
if [ -n "${REELBAY_SETUP_WEB:-}" ] && [ ! -d "$web_tests/node_modules" ]; then
    echo "setup: npm ci in tests/web"
    (cd "$web_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
