#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in
# an optimised build, once built with AddressSanitizer and
# UndefinedBehaviorSanitizer. All runs are headless. Last, a short run of
# the file loaders' fuzzers (tools/fuzz.sh runs them for longer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
jobs="$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNOCTURNE_UNITY=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DNOCTURNE_SANITIZE=ON -DNOCTURNE_BENCH=OFF -DNOCTURNE_UNITY=ON >/dev/null
cmake --build build-asan -j"$jobs"
# The system's graphics and font libraries keep a few allocations for the
# whole run; leaks are not what this pass looks for.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"
bash tools/fuzz.sh --runs 1000
