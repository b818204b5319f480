#!/usr/bin/env bash
# The browser tests: builds the web version (tools/web.sh --build-only) and the headless game
# they compare it with, serves build/web compressed (tools/webserve.py) on a free port of
# 127.0.0.1, runs the tests in headless
# Chromium with node's test runner, and stops the server. Fails on any failure.
# Screenshots and the drift report land in build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/../.."

tools/web.sh --build-only
cmake --preset release >/dev/null
cmake --build --preset release --target reelbay_bin -j 4 >/dev/null

port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 tools/webserve.py build/web "$port" >build/web-server.log 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
# A busy machine starts the server slowly; the limit only stops a server that never answers.
up=0
deadline=$((SECONDS + 300))
while [ "$SECONDS" -lt "$deadline" ]; do
    if python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null; then
        up=1
        break
    fi
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
if [ "$up" -ne 1 ]; then
    echo "run.sh: the static server on port $port did not answer (see build/web-server.log)" >&2
    exit 1
fi

export REELBAY_WEB_URL="http://127.0.0.1:$port/"
export REELBAY_WEB_SERVER_PID="$server"
export REELBAY_HEADLESS="$PWD/build/release/app/reelbay"
# One file after the other: the game's tests stop the server to see the page start offline.
status=0
node --test tests/web/save.test.mjs || status=1
node --test tests/web/phone.test.mjs || status=1
node --test tests/web/game.test.mjs || status=1
exit "$status"
