#!/usr/bin/env bash
# Runs a command on a loaded machine: pinned to CORES beside LOOPS busy loops pinned there too,
# which are stopped when it ends. Shows whether a test that plays in real time holds up.
# Usage: tools/busy.sh CORES LOOPS COMMAND...   (e.g. tools/busy.sh 0,1 8 tests/web/run.sh)
set -euo pipefail
if [ $# -lt 3 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
    echo "usage: tools/busy.sh CORES LOOPS COMMAND...   (CORES as taskset -c takes them)" >&2
    exit 2
fi
cores="$1"
loops="$2"
shift 2
taskset -c "$cores" true || {
    echo "busy.sh: cannot pin to cores '$cores'" >&2
    exit 2
}
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
for _ in $(seq "$loops"); do
    taskset -c "$cores" bash -c 'while :; do :; done' &
    pids+=($!)
done
taskset -c "$cores" "$@"
