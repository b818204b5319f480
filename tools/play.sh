#!/usr/bin/env bash
# Builds the release configuration and plays the game. Extra arguments go to the game
# (see: build/release/app/reelbay --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target reelbay_bin
exec build/release/app/reelbay "$@"
