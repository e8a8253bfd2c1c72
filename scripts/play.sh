#!/usr/bin/env bash
# Builds the game (installing what it needs on Debian 12) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages $GAME_PACKAGES
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target crustopolis
exec build/bin/crustopolis
