# Helpers for the whole-process benchmarks: resident memory and CPU of a
# running game, read from /proc. Sourced by the bench/*.sh scripts.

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
