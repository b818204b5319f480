#!/usr/bin/env bash
# The game's own data/ starts and plays without a warning: a level with the bot, a frame drawn.
# Only the documented missing-key lines of the local service stand-ins are allowed.
# Usage: shipped_data_loads.sh path/to/reelbay
set -euo pipefail
game="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
"$game" --headless --quiet --level 1 --autoplay --frames 900 --data-dir "$folder" \
    --screenshot "900:$folder/level1.png"
allowed='MediationSdk: no application key set|AttributionSdk: no API key set'
if grep -E '\] \[(warning|error|critical)\] ' "$folder/reelbay.log" | grep -Ev "$allowed"; then
    echo "shipped_data_loads: the lines above are warnings on the shipped data" >&2
    exit 1
fi
