#!/bin/bash
# CPU of the busiest scenes, drawn as a window draws them at 60 frames a
# second with SDL's software renderer: each scene is played headless with
# every changed frame drawn (nocturne-script --draw --fps 60), once up to
# the scene and once on through SECONDS of it; the difference in CPU time
# over those seconds is the scene's share of one core.
#   bench/cpu.sh [BUILD_DIR] [WxH]
set -u
build=${1:-build}
size=${2:-1920x1080}
script=$build/nocturne-script
work=$(mktemp -d /tmp/nocturne-cpu-XXXXXX)
trap 'rm -rf "$work"' EXIT

# cpu_of FILE: user + system seconds of one run of the script FILE.
cpu_of() {
    rm -rf "$work/appdata"
    /usr/bin/time -f '%U %S' -o "$work/time" "$script" --draw --fps 60 --size "$size" --app-data "$work/appdata" "$1" >/dev/null ||
        echo "  (the run of $1 failed)" >&2
    awk '{print $1 + $2}' "$work/time"
}

# scene NAME SECONDS: the set-up read from standard input, then SECONDS of the scene.
scene() {
    local name=$1 seconds=$2
    cat > "$work/setup.txt"
    { cat "$work/setup.txt"; echo "wait $seconds"; } > "$work/scene.txt"
    local a b
    a=$(cpu_of "$work/setup.txt")
    b=$(cpu_of "$work/scene.txt")
    awk -v a="$a" -v b="$b" -v s="$seconds" -v n="$name" 'BEGIN {printf "%-34s %5.1f %% of a core\n", n, (b - a) * 100 / s}'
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
scene "storage room fade-in, lift doors" 6 <<< "$start
click Screens/Title Screen/Play
wait 64"
scene "storage room, idle" 20 <<< "$start
click Screens/Title Screen/Play
wait 75"
scene "box world, windmills" 20 <<< "$start
click Screens/Title Screen/Play
wait 70
give item.magnifying_glass
key Left
wait 1.5
click Storage Room/Slot 0/Picture/Box Closed
wait 1.5
click Storage Room/Slot 0/Picture/Storage Room Close Box Hole
wait 1.5
select Magnifying glass
click Storage Room/Box Hole/Picture/Peephole
wait 1"
scene "close-up zoom" 1 <<< "$start
click Screens/Title Screen/Play
wait 70
key Left
wait 1.5
click Storage Room/Slot 0/Picture/Box Closed"
