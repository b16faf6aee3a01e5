#!/bin/bash
# CPU of the busiest scenes, drawn as a window draws them at 60 frames a
# second with SDL's software renderer: each scene is played headless with
# every changed frame drawn (nocturne-script --draw --fps 60); the CPU time
# over SECONDS of the scene is its share of one core.
#   bench/cpu.sh [BUILD_DIR] [WxH]
set -u
build=$(readlink -f "${1:-build}")
size=${2:-1920x1080}
script=$build/nocturne-script
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d /tmp/nocturne-cpu-XXXXXX)
trap 'rm -rf "$work"' EXIT

# scene NAME SECONDS [SAVE]: the set-up read from standard input (its last
# command starts what is measured), then SECONDS of the scene between two
# reports of the CPU time used. With SAVE, the game continues from that save.
scene() {
    local name=$1 seconds=$2 from=${3:-}
    { cat; echo "report before"; echo "wait $seconds"; echo "report after"; } > "$work/scene.txt"
    rm -rf "$work/appdata"
    [ -n "$from" ] && cp -r "$work/saves/$from" "$work/appdata"
    "$script" --draw --fps 60 --size "$size" --app-data "$work/appdata" "$work/scene.txt" > "$work/out" ||
        echo "  (the run of $name failed: $(tail -1 "$work/out"))"
    awk -v s="$seconds" -v n="$name" '/^report before/ {a = $4} /^report after/ {b = $4; l = $11}
        END {printf "%-42s %6.1f %% of a core, longest frame %s ms\n", n, (b - a) * 100 / s, l}' "$work/out"
}

start='step 3
click Screens/Language Screen/Language 0
click Screens/Language Screen/Confirm
wait 2'

# save NAME RUN...: a save to continue from, made by playing the walkthrough's
# runs (tests/walkthrough; each RUN the files one run plays) without drawing.
save() {
    local name=$1 run
    shift
    mkdir -p "$work/saves"
    for run in "$@"; do
        (cd "$here/tests/walkthrough" && cat $run) | grep -v '^screenshot' > "$work/run.txt"
        (cd "$work" && "$script" --app-data "$work/saves/$name" "$work/run.txt" > "$work/out") ||
            echo "  (the walkthrough failed making the save $name: $(tail -1 "$work/out"))"
    done
}

echo "CPU at $size, software renderer, 60 frames a second ($(basename "$build"))"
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

# The museum's floors, from a new game with the storage stairs opened by hand.
upstairs="$start
click Screens/Title Screen/Play
wait 70
show Storage Room/Slot 2/Picture/Stairs Up
key Right
wait 1.5"
# A turn to a wall seen before (the first sight of a view rasterises its pictures).
scene "storage room, a turn to the next wall" 1.5 <<< "$upstairs
key Left
wait 1.5
key Right
wait 1.5
key Left"
scene "the stairs up to the first floor" 6 <<< "$upstairs
click Storage Room/Slot 2/Picture/Stairs Up"
first="$upstairs
click Storage Room/Slot 2/Picture/Stairs Up
wait 6"
# It flies at the first sight of its wall: measured from its first frames on.
scene "first floor, a pigeon flying off" 1.8 <<< "$first
key Left
wait 1.5
key Left
wait 0.3"
# A view seen before: its pictures are made already, only the fades are drawn.
scene "first floor, a view change's fades" 1 <<< "$first
key Left
wait 1.5
click First Floor/Slot 1/Picture/1st Corridor
wait 1
key Down
wait 1
click First Floor/Slot 1/Picture/1st Corridor"
third="$first
click First Floor/Slot 2/Picture/Stairs Up
wait 6
click Second Floor/Slot 2/Picture/Stairs Up
wait 6"
scene "third floor, the window ghost" 6 <<< "$third
key Left
wait 0.6
key Left"
scene "third floor, the haunted doll" 8.5 <<< "$third
key Left
wait 0.6
key Left
wait 7
click Third Floor/Slot 0/Picture/Ghost 0
wait 1.2
key Right
wait 1.5
click Third Floor/Slot 1/Picture/Ghost 1
wait 1.2
key Right
wait 1.5
click Third Floor/Slot 2/Picture/Last Ghost
wait 2.3
click Third Floor/Slot 2/Picture/Haunted Doll Room
wait 3
give item.ruby
give item.sapphire
give item.moonstone
give item.knife
click Third Floor/Haunted Doll Room/Picture/Haunted Doll Jewel
wait 1
select Sapphire
click Third Floor/Haunted Doll Room/Picture/Socket 1
select Ruby
click Third Floor/Haunted Doll Room/Picture/Socket 0
select Moonstone
click Third Floor/Haunted Doll Room/Picture/Socket 2
wait 4.1
expect view Haunted Doll
select Knife
click Third Floor/Haunted Doll Room/Picture/Doll Click"
scene "the elevator ride" 20 <<< "$start
click Screens/Title Screen/Play
wait 70
show Test Switch
key Right
wait 1.5
click Storage Room/Slot 2/Picture/Stairs Up
wait 6
click First Floor/Slot 2/Picture/Stairs Up
wait 6
click Second Floor/Slot 2/Picture/Stairs Up
wait 6
click Third Floor/Slot 2/Picture/Haunted Doll Room
wait 4
click Third Floor/Haunted Doll Room/Picture/Elevator
wait 2
click Third Floor/Elevator/Picture/Elevator Security Card Reader
wait 2
expect view Elevator Security Card Reader
give item.key_card
select Key card
click Third Floor/Card Reader/Picture/Card Slot"

# The fourth floor's last scenes, continued from the walkthrough's saves.
save elixir "first_run.txt" "continue.txt storage_first.txt first_floor.txt" \
    "continue_first_floor.txt storage_clock.txt second_arrival.txt second_shadow.txt second_tables.txt" \
    "continue_second_floor.txt third_arrival.txt" "continue_third_floor.txt third_moon.txt down_first.txt storage_jewels.txt" \
    "continue_storage.txt second_fish.txt" "continue_fish.txt third_doll.txt" "continue_third_solved.txt fourth_cctv.txt" \
    "continue_fourth_floor.txt fourth_lab.txt"
cp -r "$work/saves/elixir" "$work/saves/dark"
save dark "continue_elixir.txt drink_elixir.txt"
scene "fourth floor, the drinking" 24 elixir <<< "step 3
wait 1
click Screens/Title Screen/Play
wait 6
key Right
wait 1.5
click Fourth Floor/Slot 1/Picture/Elixir Compounding Station
wait 1.5
expect view Elixir Compounding Station
click Fourth Floor/Slot 1/Picture/Elixir Station/Drink
wait 3
click Fourth Floor/Slot 1/Picture/Elixir Station/Drink"
scene "the capsule and the ending" 64 dark <<< "step 3
wait 1
click Screens/Title Screen/Play
wait 6
expect active Fourth Floor/Slot 3/Picture/Capsule
key Left
wait 1.5
click Fourth Floor/Slot 3/Picture/Capsule/Capsule Glass"
