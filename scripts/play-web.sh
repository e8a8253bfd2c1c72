#!/usr/bin/env bash
# Builds the browser edition and serves it on this computer; open the address it prints.
# Usage: scripts/play-web.sh [PORT]   (8080 unless told; the next free one if that is taken)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
port=${1:-8080}
free() { python3 -c "import socket; socket.socket().bind(('127.0.0.1', $1))" 2>/dev/null; }
until free "$port"; do port=$((port + 1)); done
# Served as a school's web server would: text and the module compressed (web/tools/serve.mjs).
exec node web/tools/serve.mjs build-web/site "$port"
