#!/bin/bash
# The longest frames (wall time) of whole runs, every changed frame drawn
# with SDL's software renderer as a window draws it: a view change, the
# stairs, a continue, a save or a photo must not stall a frame (the fade of a
# view change goes on while its pictures are made; a stall shows as a frame
# far longer than 1/60 s).
#  - the walk through every view of the museum (bench/walk), floor by floor;
#  - the walkthrough's three runs (tests/walkthrough);
#  - a photo taken with the album's camera in the storage room.
# Each line also gives the draws held until their pictures were made: how
# late a view shows after its fade (none when its pictures were ready).
#   bench/frames.sh [BUILD_DIR] [WxH]
set -u
build=$(readlink -f "${1:-build}")
size=${2:-1920x1080}
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/measure.sh"
scratch frames

echo "Longest frames at $size, frames drawn, software renderer ($(basename "$build"))"
"$build/bench/nocturne-walk" --size "$size" | grep -E '^pass|^walked'
n=0
for run in "${walkthrough_runs[@]}"; do
    n=$((n + 1))
    { echo "report start"; (cd "$here/tests/walkthrough" && cat $run); echo "report end"; } >"$work/run$n.txt"
    (cd "$work" && "$build/nocturne-script" --draw --size "$size" --app-data "$work/appdata" "$work/run$n.txt" >"$work/out" 2>&1) ||
        echo "  (walkthrough run $n failed: $(tail -1 "$work/out"))"
    awk -v n="$n" '/^report end/ {sub(/.*peak [0-9]+ MB, /, ""); printf "walkthrough run %d: %s\n", n, $0}' "$work/out"
done
{ cat "$here/bench/new_game.txt"; printf 'report start\nclick Main Camera/Camera Icon\nwait 1\nreport end\n'; } >"$work/photo.txt"
(cd "$work" && "$build/nocturne-script" --draw --size "$size" --fps 60 --app-data "$work/photodata" "$work/photo.txt" >"$work/out" 2>&1) ||
    echo "  (the photo run failed: $(tail -1 "$work/out"))"
awk '/^report end/ {sub(/.*peak [0-9]+ MB, /, ""); printf "a photo: %s\n", $0}' "$work/out"
