#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOCTURNE_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target nocturne
exec ./build/nocturne "$@"
