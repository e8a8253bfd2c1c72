#!/usr/bin/env bash
# Builds the browser edition (installing what it needs on Debian 12) into one static folder,
# build-web/site, that any web host can serve as it is. With --tests, also the runners under
# Node (build-web/bin) and the browser drivers the tests use (web/node_modules, from npm).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
packages=$WEB_PACKAGES
[ "${1:-}" = --tests ] && packages=$WEB_TEST_PACKAGES
need_packages $packages
# Debian's Emscripten runs its own tools on Node, which find Debian's acorn only through NODE_PATH.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web
if [ "${1:-}" = --tests ]; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
fi
