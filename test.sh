#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless. The tests run
# under AddressSanitizer and UndefinedBehaviorSanitizer; the plain build compiles the game
# and the benchmarks too.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs="$(nproc)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DROZU_SANITIZE=ON -DROZU_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
export QT_QPA_PLATFORM=offscreen
cd build-sanitize
exec ctest --output-on-failure -j "$jobs" --timeout 300
