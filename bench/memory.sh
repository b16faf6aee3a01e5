#!/bin/bash
# Peak resident memory (VmHWM) of whole runs, every changed frame drawn with
# SDL's software renderer as a window draws it:
#  - the walk through every view of the museum (bench/walk), at 1920 x 1080 and 3840 x 2160;
#  - the walkthrough's three runs (tests/walkthrough), at 1920 x 1080;
#  - random play from a new game (the script driver's soak), short and four times
#    as long: the peak must not grow with play time.
#   bench/memory.sh [BUILD_DIR] [SOAK_STEPS]
set -u
build=$(readlink -f "${1:-build}")
soak=${2:-300}
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/measure.sh"
scratch memory

# peak LABEL COMMAND...: the command's peak resident memory in MB.
peak() {
    local label=$1
    shift
    /usr/bin/time -f '%M' -o "$work/time" "$@" >"$work/out" 2>&1 || echo "  ($label failed: $(tail -1 "$work/out"))"
    awk -v l="$label" '{printf "%-44s %5.0f MB\n", l, $1 / 1024}' "$work/time"
}

echo "Peak resident memory, frames drawn ($(basename "$build"))"
peak "walk of every view, 1920x1080" "$build/bench/nocturne-walk"
peak "walk of every view, 3840x2160" "$build/bench/nocturne-walk" --size 3840x2160
n=0
for run in "${walkthrough_runs[@]}"; do
    n=$((n + 1))
    (cd "$here/tests/walkthrough" && cat $run) >"$work/run$n.txt"
    (cd "$work" && peak "walkthrough run $n, 1920x1080" "$build/nocturne-script" --draw --app-data "$work/appdata" "$work/run$n.txt")
done
for steps in "$soak" $((soak * 4)); do
    { grep -v '^soak' "$here/tests/scripts/soak.txt"; echo "soak $steps"; } >"$work/soak.txt"
    rm -rf "$work/soakdata"
    peak "random play, $steps moves, 1920x1080" "$build/nocturne-script" --draw --app-data "$work/soakdata" "$work/soak.txt"
done
