#!/usr/bin/env bash
# Builds the test configuration (debug with line tables only) and runs the whole suite
# headless. Usage: tools/test.sh [preset [ctest options...]]   (test by default; debug,
# release and asan work too; e.g. tools/test.sh test -LE window leaves out the window tests)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
preset="${1:-test}"
shift || true
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" "$@"
