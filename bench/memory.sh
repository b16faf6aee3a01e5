#!/bin/bash
# Peak resident memory (VmHWM) of whole runs, every changed frame drawn with
# SDL's software renderer as a window draws it:
#  - the walk through every view of the museum (bench/walk), at 1920 x 1080 and 3840 x 2160;
#  - the walkthrough's three runs (tests/walkthrough), at 1920 x 1080;
#  - the album: photos taken, drawn on in the zoom panel, browsed, closed and opened again;
#  - random play from a new game (the script driver's soak), short and four times
#    as long, each with its resident memory at the start and the end of the
#    play: the long one's peak must not be higher than the short one's.
#   bench/memory.sh [BUILD_DIR] [SOAK_STEPS] [PARTS]
# PARTS picks some of "walk walkthrough album soak" (all by default).
set -u
build=$(readlink -f "${1:-build}")
soak=${2:-200}
parts=${3:-walk walkthrough album soak}
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/measure.sh"
scratch memory

# peak LABEL COMMAND...: the command's peak resident memory in MB.
peak() {
    local label=$1
    shift
    /usr/bin/time -f '%M' -o "$work/time" "$@" >"$work/out" 2>&1 || echo "  ($label failed: $(tail -1 "$work/out"))"
    awk -v l="$label" '{printf "%-44s %5.0f MB", l, $1 / 1024}' "$work/time"
}

# The album's run: a new game, then eight photos of the storage room's four
# views, each drawn on in its zoom panel, the album browsed, closed and
# opened again, twice over, so the second round shows whether anything grew.
album_script() {
    local i round
    printf '%s\n' "step 3" "click Screens/Language Screen/Language 0" "click Screens/Language Screen/Confirm" "wait 2" \
        "click Screens/Title Screen/Play" "wait 70" "expect active Main Camera/Camera Icon"
    for i in $(seq 8); do
        printf '%s\n' "click Main Camera/Camera Icon" "wait 1"
        ((i % 2 == 0)) && printf '%s\n' "key Right" "wait 1.5"
    done
    for round in 1 2; do
        printf '%s\n' "click Main Camera/Album Icon" "wait 0.5"
        for i in $(seq 8); do
            printf '%s\n' "click Main Camera/Album Panel/Photo" "wait 0.3" \
                "drag Main Camera/Zoom Panel/Area $((400 + i * 100)) 200" \
                "drag Main Camera/Zoom Panel/Area 1500 $((300 + i * 50))" \
                "click Main Camera/Zoom Panel/Close" "click Main Camera/Album Panel/Next" "wait 0.2"
        done
        printf '%s\n' "click Main Camera/Album Panel/Close" "wait 0.5" "key Right" "wait 1.5"
    done
    echo "expect view none"
}

echo "Peak resident memory, frames drawn ($(basename "$build"))"
if [[ " $parts " == *" walk "* ]]; then
    peak "walk of every view, 1920x1080" "$build/bench/nocturne-walk"; echo
    peak "walk of every view, 3840x2160" "$build/bench/nocturne-walk" --size 3840x2160; echo
fi
if [[ " $parts " == *" walkthrough "* ]]; then
    n=0
    for run in "${walkthrough_runs[@]}"; do
        n=$((n + 1))
        (cd "$here/tests/walkthrough" && cat $run) >"$work/run$n.txt"
        (cd "$work" && peak "walkthrough run $n, 1920x1080" "$build/nocturne-script" --draw --app-data "$work/appdata" "$work/run$n.txt"); echo
    done
fi
if [[ " $parts " == *" album "* ]]; then
    album_script >"$work/album.txt"
    rm -rf "$work/albumdata"
    (cd "$work" && peak "album: 8 photos drawn on, twice, 1920x1080" "$build/nocturne-script" --draw --app-data "$work/albumdata" "$work/album.txt"); echo
fi
if [[ " $parts " == *" soak "* ]]; then
    for steps in "$soak" $((soak * 4)); do
        { grep -v '^soak' "$here/tests/scripts/soak.txt"; echo "soak $steps"; } >"$work/soak.txt"
        rm -rf "$work/soakdata"
        peak "random play, $steps moves, 1920x1080" "$build/nocturne-script" --draw --app-data "$work/soakdata" "$work/soak.txt"
        # The soak's own report: resident memory as the play began and as it ended.
        sed -n 's/.*resident memory \([0-9]*\) kB -> \([0-9]*\) kB.*/\1 \2/p' "$work/out" |
            awk '{printf "   (start %.0f MB -> end %.0f MB)", $1 / 1024, $2 / 1024}'
        echo
    done
fi
