#!/usr/bin/env bash
# Fails when a tracked C++ file is not formatted as .clang-format says, naming each place.
# Usage: tools/format-check.sh   (tools/format-check.sh --fix formats them in place)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || {
    echo "format-check: clang-format is missing (Debian package clang-format)" >&2
    exit 1
}
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
else
    clang-format --dry-run -Werror "${files[@]}"
fi
