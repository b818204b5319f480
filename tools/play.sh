#!/usr/bin/env bash
# Builds the release configuration and plays the game. Extra arguments go to the game
# (see: build/release/app/reelbay --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target reelbay_bin
if [ $# -eq 0 ]; then
    # The windowed game comes with the frontend; until then play runs ten seconds headless.
    echo "play: running the game headless for 600 frames (the windowed frontend is not built yet)"
    set -- --headless --frames 600
fi
exec build/release/app/reelbay "$@"
