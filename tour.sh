#!/usr/bin/env bash
# The room tour: builds what changed (a changed drawing re-renders), then plays the game
# headless and writes every room, patch, window and ending as the player sees it into
# build/tour, with contact sheets. Any arguments go to the tour: --only <word>.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target rozu_roomtour
# A whole tour starts from an empty folder, so no shot of an older tour is left in it.
[ $# -eq 0 ] && rm -rf build/tour
exec build/rozu_roomtour build/tour "$@"
