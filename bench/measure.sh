# Helpers for the whole-process benchmarks: resident memory and CPU of a
# running game, read from /proc, and what the bench/*.sh scripts share. Sourced by them.

# Resident memory now and its peak, in MB: "rss hwm".
mem_of() {
    awk '/^VmRSS/ {r = $2} /^VmHWM/ {h = $2} END {printf "%.0f %.0f\n", r / 1024, h / 1024}' "/proc/$1/status"
}

# User + system CPU ticks used so far.
ticks_of() {
    awk '{print $14 + $15}' "/proc/$1/stat"
}

# Per cent of one core used over the next SECONDS.
cpu_over() {
    local pid=$1 seconds=$2 hz t0 t1
    hz=$(getconf CLK_TCK)
    t0=$(ticks_of "$pid")
    sleep "$seconds"
    t1=$(ticks_of "$pid")
    awk -v a="$t0" -v b="$t1" -v s="$seconds" -v hz="$hz" 'BEGIN {printf "%.1f\n", (b - a) * 100 / (hz * s)}'
}

# A scratch folder in $work for one benchmark, removed when the script ends.
scratch() {
    work=$(mktemp -d "/tmp/nocturne-$1-XXXXXX")
    trap 'rm -rf "$work"' EXIT
}

# The walkthrough's three runs (tests/walkthrough): the files each plays, in order.
walkthrough_runs=("first_run.txt" "continue.txt storage_first.txt first_floor.txt"
    "continue_first_floor.txt storage_clock.txt")
