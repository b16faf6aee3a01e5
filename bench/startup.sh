#!/bin/bash
# Start-up: how long after the program is started its first frame shows, in
# a window under a fresh Xvfb with a window manager (openbox, so a full
# screen really becomes one), read from the game's own log line "first frame
# drawn N ms after start", which counts from the process's start (exec).
# RUNS starts of each kind: a new player (the language screen) and a player
# who continues (the title, a save present), in a 1280 x 720 window and full
# screen at 1920 x 1080, the desktop and the touch build. Prints the median
# and the range of each, then the CPU time a headless start takes to its
# first frame (with its PNG).
#   bench/startup.sh [BUILD_DIR] [RUNS]
# Pin it to the cores to measure on: taskset -c 2,3 bench/startup.sh.
# NOCTURNE_BENCH_DISPLAY chooses the X display number (default 97).
set -u
build=${1:-build}
runs=${2:-7}
display=:${NOCTURNE_BENCH_DISPLAY:-97}
source "$(dirname "$0")/measure.sh"
scratch startup
for tool in Xvfb openbox; do
    command -v "$tool" > /dev/null || { echo "bench/startup.sh needs $tool"; exit 1; }
done

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
DISPLAY=$display openbox > "$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" "$xvfb" 2> /dev/null; wait 2> /dev/null; rm -rf "$work"' EXIT
sleep 1

# A player who continues: the language chosen (the option file) and the
# introduction played to the storage room (the save slot).
{ cat "$(dirname "$0")/new_game.txt"; echo "expect file save1"; } > "$work/continue.txt"
"$build/nocturne-script" --app-data "$work/saved/Nocturne" "$work/continue.txt" > "$work/script.log" ||
    { echo "the continue set-up failed: $(tail -1 "$work/script.log")"; exit 1; }

# start PROGRAM SAVED FLAGS...: one start, printing the log's milliseconds to the first frame.
start() {
    local program=$1 saved=$2
    shift 2
    rm -rf "$work/data"
    mkdir -p "$work/data"
    [ "$saved" = yes ] && cp -r "$work/saved/Nocturne" "$work/data/"
    DISPLAY=$display XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy "$program" "$@" 2> "$work/game.log" &
    local pid=$! i
    for i in $(seq 1 500); do
        grep -q 'first frame drawn' "$work/game.log" && break
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.01
    done
    kill "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    sed -n 's/.*first frame drawn \([0-9]*\) ms after start.*/\1/p' "$work/game.log" | head -1
}

# kind NAME PROGRAM SAVED FLAGS...: RUNS starts, their median and range.
kind() {
    local name=$1 program=$2 saved=$3
    shift 3
    local times=() r t
    for r in $(seq 1 "$runs"); do
        t=$(start "$program" "$saved" "$@")
        [ -n "$t" ] && times+=("$t")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk -v n="$name" '{v[NR] = $1}
        END {if (NR == 0) {printf "%-44s no first frame\n", n; exit}
             printf "%-44s median %4d ms, %4d-%4d ms (%d runs)\n", n, v[int((NR + 1) / 2)], v[1], v[NR], NR}'
}

echo "First frame after exec ($(basename "$(readlink -f "$build")"), $(nproc) cores here; $(uptime | sed 's/.*load/load/'))"
for program in nocturne nocturne-touch; do
    kind "$program, new player, window 1280 x 720" "$build/$program" no --windowed
    kind "$program, new player, full screen 1920 x 1080" "$build/$program" no \
        $([ "$program" = nocturne-touch ] && echo --fullscreen)
    kind "$program, continue, window 1280 x 720" "$build/$program" yes --windowed
    kind "$program, continue, full screen 1920 x 1080" "$build/$program" yes --fullscreen
done

# Headless: the CPU time of a start to its first frame drawn (the screenshot's).
printf 'step 1\nscreenshot first.png\n' > "$work/first.txt"
for saved in no yes; do
    cpu=()
    for r in $(seq 1 "$runs"); do
        rm -rf "$work/data" && mkdir -p "$work/data"
        [ "$saved" = yes ] && cp -r "$work/saved/Nocturne" "$work/data/"
        /usr/bin/time -o "$work/time" -f '%U %S' "$build/nocturne-script" --app-data "$work/data/Nocturne" \
            "$work/first.txt" > /dev/null 2>&1
        cpu+=("$(awk '{printf "%.2f", $1 + $2}' "$work/time")")
    done
    printf '%s\n' "${cpu[@]}" | sort -n | awk -v n="headless, $([ $saved = yes ] && echo continue || echo new player)" \
        '{v[NR] = $1} END {printf "%-44s CPU median %.2f s, %.2f-%.2f s\n", n, v[int((NR + 1) / 2)], v[1], v[NR]}'
done
