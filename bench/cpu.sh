#!/bin/bash
# CPU of the busiest scenes, drawn as a window draws them at 60 frames a
# second with SDL's software renderer: each scene is played headless with
# every changed frame drawn (nocturne-script --draw --fps 60); the CPU time
# over SECONDS of the scene is its share of one core.
#   bench/cpu.sh [BUILD_DIR] [WxH]
set -u
build=${1:-build}
size=${2:-1920x1080}
script=$build/nocturne-script
work=$(mktemp -d /tmp/nocturne-cpu-XXXXXX)
trap 'rm -rf "$work"' EXIT

# scene NAME SECONDS: the set-up read from standard input, then SECONDS of the
# scene between two reports of the CPU time used.
scene() {
    local name=$1 seconds=$2
    { cat; echo "report before"; echo "wait $seconds"; echo "report after"; } > "$work/scene.txt"
    rm -rf "$work/appdata"
    "$script" --draw --fps 60 --size "$size" --app-data "$work/appdata" "$work/scene.txt" > "$work/out" ||
        echo "  (the run of $name failed: $(tail -1 "$work/out"))"
    awk -v s="$seconds" -v n="$name" '/^report before/ {a = $4} /^report after/ {b = $4}
        END {printf "%-34s %5.1f %% of a core\n", n, (b - a) * 100 / s}' "$work/out"
}

start='step 3
click Screens/Language Screen/Language 0
click Screens/Language Screen/Confirm
wait 2'

echo "CPU at $size, software renderer, 60 frames a second ($(basename "$(readlink -f "$build")"))"
scene "language screen, idle" 20 <<< "step 3"
scene "introduction's captions" 30 <<< "$start
click Screens/Title Screen/Play
wait 8"
scene "introduction's end, storage room fade-in" 14 <<< "$start
click Screens/Title Screen/Play
wait 58"
scene "storage room, idle" 20 <<< "$start
click Screens/Title Screen/Play
wait 75"
scene "box world, a windmill turning" 5 <<< "$start
click Screens/Title Screen/Play
wait 70
give item.magnifying_glass
$(cat "$(dirname "$0")/box_world.txt")"
scene "close-up zoom" 1 <<< "$start
click Screens/Title Screen/Play
wait 70
key Left
wait 1.5
click Storage Room/Slot 0/Picture/Box Closed"
