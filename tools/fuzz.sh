#!/usr/bin/env bash
# Fuzzes the loaders of the game's files (option file, save slot, album
# index, scene file, language table) with libFuzzer under AddressSanitizer
# and UndefinedBehaviorSanitizer, all five at once, each from a seed corpus
# of the game's own files.
#
#   bash tools/fuzz.sh             60 seconds each
#   bash tools/fuzz.sh 600         ten minutes each
#   bash tools/fuzz.sh --runs N    N inputs each, from the seeds alone (the test command's short run)
#
# Built with clang in build-fuzz/ (the game itself builds with g++). New
# inputs that reach new code are kept in build-fuzz/corpus/<loader>/; a
# crash is written to build-fuzz/crashes/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time="${1:-60}")
corpus=build-fuzz/corpus
if [ "${1:-}" = "--runs" ]; then
  limit=(-runs="${2:?--runs needs a number}")
  corpus=build-fuzz/short-corpus  # from the seeds alone, so a short run stays short
  rm -rf "$corpus"
fi

CXX_CLANG="$(command -v clang++-14 || command -v clang++)"
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER="$CXX_CLANG" ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER"} >/dev/null
cmake --build build-fuzz -j"$(nproc)"

# Seeds: the files each loader reads in the game and its tests, read in place.
declare -A seeds=(
  [option_file]="tests/fixtures/persistence"
  [save_slot]="tests/fixtures/persistence"
  [album_index]="tests/fixtures/album"
  [scene_file]="assets/scenes assets/scenes/museum tests/fixtures tests/fixtures/check tests/fuzz/seeds/scene_file"
  [language_table]="assets/lang"
)
mkdir -p build-fuzz/crashes build-fuzz/logs
pids=()
for loader in "${!seeds[@]}"; do
  mkdir -p "$corpus/$loader"
  # shellcheck disable=SC2086
  build-fuzz/fuzz_"$loader" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$loader-" "$corpus/$loader" ${seeds[$loader]} \
    >"build-fuzz/logs/$loader.log" 2>&1 &
  pids+=("$!:$loader")
done
failed=0
for p in "${pids[@]}"; do
  if wait "${p%%:*}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/logs/${p#*:}.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz ${p#*:}: $runs inputs, no fault"
  else
    echo "fuzz ${p#*:}: FAULT (build-fuzz/logs/${p#*:}.log)"; tail -40 "build-fuzz/logs/${p#*:}.log"; failed=1
  fi
done
exit "$failed"
