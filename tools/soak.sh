#!/usr/bin/env bash
# Soak: the bot plays all 50 levels round and round with the game's invariants checked every
# frame, and prints game time, levels, objects, sequences and memory as it goes.
# Usage: tools/soak.sh [game minutes] [preset] [reelbay_soak options...]
#   CI: tools/soak.sh 20        by hand: tools/soak.sh 600 release --report-every 60
# (build/<preset>/tools/soak/reelbay_soak --help lists the options, e.g. --seed, --skip.)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
minutes="${1:-20}"
preset="${2:-test}"
shift $(($# < 2 ? $# : 2))
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target reelbay_soak >/dev/null
exec "build/$preset/tools/soak/reelbay_soak" --minutes "$minutes" "$@"
