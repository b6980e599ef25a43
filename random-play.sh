#!/usr/bin/env bash
# Plays the game at random for longer than the suite does, under AddressSanitizer and
# UndefinedBehaviorSanitizer, from a fresh game and from saves along the walkthrough.
#   ./random-play.sh [seeds] [events per seed]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DROZU_SANITIZE=ON -DROZU_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$(nproc)" --target rozu_tests
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
export ROZU_RANDOM_SEEDS="${1:-100}" ROZU_RANDOM_EVENTS="${2:-1000}"
exec build-sanitize/tests/rozu_tests --gtest_filter='RandomPlay.*'
