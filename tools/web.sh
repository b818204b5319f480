#!/usr/bin/env bash
# Builds the browser version into build/web and serves it on this machine only.
# Usage: tools/web.sh [--port N] [--build-only]
#   --port N       port of the static server on 127.0.0.1 (default 8080)
#   --build-only   build and stop; serve nothing
set -euo pipefail
cd "$(dirname "$0")/.."

port=8080
serve=1
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) serve=0 ;;
        --port)
            if [ $# -lt 2 ]; then
                echo "web.sh: --port needs a number" >&2
                exit 2
            fi
            port="$2"
            shift
            ;;
        -h | --help)
            sed -n '2,5s/^# \{0,1\}//p' "$0"
            exit 0
            ;;
        *)
            echo "web.sh: unknown option $1 (try --help)" >&2
            exit 2
            ;;
    esac
    shift
done
if ! [[ "$port" =~ ^[0-9]{1,5}$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
    echo "web.sh: --port $port is not a port number (1 to 65535)" >&2
    exit 2
fi

REELBAY_SETUP_WEB=1 tools/setup.sh
# The emscripten optimiser needs acorn from Debian's node packages.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web >/dev/null
cmake --build --preset web -j 4

# A brotli and a gzip copy beside each file that compresses, as a server publishes them (see
# README); only what changed is packed again.
for file in build/web/*.{html,js,wasm,data,webmanifest} build/web/fonts/*.ttf; do
    [ -f "$file" ] || continue
    if [ ! -f "$file.br" ] || [ "$file" -nt "$file.br" ]; then
        # Through a temporary file with the folder's usual permissions (brotli's own output is
        # readable by its owner only), so that a failed run leaves no half copy behind.
        brotli -q 11 -n -c "$file" >"$file.br.new"
        mv "$file.br.new" "$file.br"
    fi
    if [ ! -f "$file.gz" ] || [ "$file" -nt "$file.gz" ]; then
        gzip -9 -n -k -f "$file"
    fi
done

if [ "$serve" -eq 1 ]; then
    echo "web.sh: serving build/web on http://127.0.0.1:$port/, compressed (Ctrl+C stops)"
    exec python3 tools/webserve.py build/web "$port"
fi
