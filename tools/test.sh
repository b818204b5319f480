#!/usr/bin/env bash
# Builds the debug configuration and runs the whole test suite headless.
# Usage: tools/test.sh [preset]   (debug by default; release and asan work too)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
preset="${1:-debug}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
