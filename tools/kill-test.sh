#!/usr/bin/env bash
# Kill test: the game with the bot, killed with SIGKILL again and again (at start-up, at random
# moments, right after a win's goal, just before and just after the save's rename); after each
# kill the save must parse, progress and coins must not go back, a win must be on disk from its
# goal on, and no temp files may pile up. See tools/kill-test.py.
# Usage: tools/kill-test.sh [runs] [preset]   (default 50 runs on the test build; CI runs 50,
# by hand 1000: tools/kill-test.sh 1000 release)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
runs="${1:-50}"
preset="${2:-test}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target reelbay_bin >/dev/null
exec python3 tools/kill-test.py --game "build/$preset/app/reelbay" --kills "$runs"
