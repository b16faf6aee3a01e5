#!/bin/bash
# The game measured beside a peer a player might run instead: ScummVM
# playing Debian's freeware adventure "Flight of the Amazon Queen"
# (packages scummvm, flight-of-the-amazon-queen). A benchmark, not a test:
# CI does not run it, and it stops with a note when the peer, Xvfb, openbox
# or xdotool is missing.
#   bench/peer.sh [BUILD_DIR] [RUNS] [PLAY_SECONDS]
# Both programs run full screen on their own Xvfb screen (1920 x 1080, and
# one run each at 3840 x 2160) under openbox (full screen needs a window
# manager), started the same way, RUNS times each, alternating, pinned to
# the cores PEER_CPUS (default 10,11); Xvfb, openbox and the timer run on
# PEER_TOOL_CPUS (default 12,13). The display is :PEER_DISPLAY (default 25).
# The game draws with its software renderer (the default without a graphics
# card); ScummVM draws as Debian configures it (its OpenGL mode, here on
# Mesa's CPU rasteriser).
# Measured for both, the same way:
#  - first frame: from exec to the first frame the window shows that is not
#    blank, read from the X server (build/bench/nocturne-firstframe); fresh
#    (no saves, no settings) and with a saved game (the game: a save in its
#    app data folder, continued from the title; the peer: its own save, loaded
#    by -x 0);
#  - resident memory (VmRSS from /proc, and the run's peak VmHWM) at the
#    first screen, in the first playing scene, and after PLAY_SECONDS
#    (default 120) of random clicks (and, for the game, arrow keys) at one a
#    second from a fixed seed;
#  - CPU (ticks from /proc/PID/stat over a fixed interval, per cent of one
#    core): the introduction, an animated scene, and idle.
# The game is driven along tests/walkthrough: the script driver plays the
# walkthrough headless once and writes down each click and key with its time
# (nocturne-script --moves); xdotool plays the same moves in the window.
# PEER_SHOTS=DIR keeps a screenshot of each place measured.
# Before measuring, each program is started once and not counted, so both
# find their files in the page cache (and the peer its shader cache).
set -u
build=$(readlink -f "${1:-build}")
runs=${2:-3}
play=${3:-120}
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/measure.sh"
cpus=${PEER_CPUS:-10,11}
toolcpus=${PEER_TOOL_CPUS:-12,13}
disp=:${PEER_DISPLAY:-25}
scummvm=$(command -v scummvm || echo /usr/games/scummvm)
adventure=/usr/share/scummvm/flight-of-the-amazon-queen
firstframe=$build/bench/nocturne-firstframe

missing=""
[ -x "$scummvm" ] || missing+=" scummvm"
[ -f "$adventure/queen.1c" ] || missing+=" flight-of-the-amazon-queen"
for tool in Xvfb openbox xdotool taskset; do command -v "$tool" >/dev/null || missing+=" $tool"; done
[ -x "$firstframe" ] || missing+=" $firstframe (built with the benchmarks where X11's headers are)"
[ -x "$build/nocturne" ] || missing+=" $build/nocturne"
if [ -n "$missing" ]; then
    echo "bench/peer.sh: nothing measured; missing:$missing"
    exit 0
fi

scratch peer
xpids=()
stop_screen() {
    local p
    for p in "${xpids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    xpids=()
}
trap 'stop_screen; rm -rf "$work"' EXIT
export DISPLAY=$disp SDL_AUDIODRIVER=dummy
results=$work/results
: >"$results"

# screen WxH: a fresh Xvfb of that size with openbox, windows undecorated.
cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application class="*"><decor>no</decor></application></applications>
</openbox_config>
EOF
screen() {
    stop_screen
    size=$1
    width=${size%x*}
    height=${size#*x}
    taskset -c "$toolcpus" Xvfb "$disp" -br -nolisten tcp -screen 0 "${size}x24" >"$work/xvfb.log" 2>&1 &
    xpids+=($!)
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    HOME=$work/wm taskset -c "$toolcpus" openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
    xpids+=($!)
    sleep 1
}

# shot PROGRAM NAME: the screen, into the folder PEER_SHOTS when it is set,
# to see that each figure was taken where it says.
shot() {
    [ -n "${PEER_SHOTS:-}" ] || return 0
    mkdir -p "$PEER_SHOTS"
    taskset -c "$toolcpus" import -window root -resize 960x540 "$PEER_SHOTS/$1-$size-$2.png"
}

# note PROGRAM KEY VALUE
note() { echo "$2|$1|$3" >>"$results"; }

# launch PROGRAM STATE [ARG]...: starts PROGRAM (game or peer) with the
# timer; sets $pid, notes the first frame as "first frame, STATE".
launch() {
    local program=$1 state=$2 ms command
    shift 2
    if [ "$program" = game ]; then
        command=(env XDG_DATA_HOME="$work/game" "$build/nocturne" --fullscreen "$@")
    else
        command=(env HOME="$work/peerhome" XDG_CONFIG_HOME="$work/peerhome/config" XDG_DATA_HOME="$work/peerhome/data"
            XDG_CACHE_HOME="$work/peerhome/cache" MESA_SHADER_CACHE_DIR="$work/mesa"
            "$scummvm" -f --savepath="$work/peersaves" "$@" -p "$adventure" queen)
    fi
    taskset -c "$toolcpus" "$firstframe" --out "$work/$program.log" --shot "$work/$program-$state.ppm" \
        taskset -c "$cpus" "${command[@]}" >"$work/ff" 2>&1
    pid=$(awk '/^pid/ {print $2}' "$work/ff")
    ms=$(awk '/^first frame/ {print $3}' "$work/ff")
    if [ -z "$ms" ]; then
        echo "  ($program, $state: $(tail -1 "$work/ff"))"
        return 1
    fi
    note "$program" "first frame at $size, $state (ms)" "$ms"
}

alive() { [ -d "/proc/$pid" ]; }
finish() { kill "$pid" 2>/dev/null; for _ in $(seq 50); do alive || break; sleep 0.1; done; kill -9 "$pid" 2>/dev/null; true; }

# rss PROGRAM WHERE: resident memory now.
rss() { alive && note "$1" "memory at $size, $2 (MB)" "$(mem_of "$pid" | cut -d' ' -f1)"; }
peak() { alive && note "$1" "memory at $size, peak of the run (MB)" "$(mem_of "$pid" | cut -d' ' -f2)"; }
# cpu PROGRAM WHAT SECONDS
cpu() { alive && note "$1" "CPU at $size, $2 (% of a core)" "$(cpu_over "$pid" "$3")"; }

# A design-frame point (1920 x 1080) on this screen.
at() { echo $(($1 * width / 1920)) $(($2 * height / 1080)); }

# moves FILE: plays the moves of FILE (spaced, below) at their times from
# now, up to the first quit; each, when its time comes, once the window has
# been still for 0.3 s (at most 5 s more): on a loaded machine a view's
# change can take longer than the headless run's frames, and a move that
# comes while it goes on is lost.
moves() {
    local start t what x y x2 y2
    start=$(date +%s.%N)
    while read -r t what x y x2 y2; do
        [ "$what" = quit ] && break
        sleep "$(awk -v t="$t" -v s="$start" -v now="$(date +%s.%N)" 'BEGIN {d = s + t - now; print (d > 0 ? d : 0)}')"
        taskset -c "$toolcpus" "$firstframe" --still 300 --pid "$pid" --timeout 5
        case $what in
        click) xdotool mousemove $(at "$x" "$y") click 1 ;;
        drag) xdotool mousemove $(at "$x" "$y") mousedown 1 mousemove $(at "$x2" "$y2") mouseup 1 ;;
        key) xdotool key "$(echo "$x" | sed 's/Alt/alt/; s/Ctrl/ctrl/; s/Shift/shift/')" ;;
        esac
    done <"$1"
}

# random SECONDS KEYS: a click a second at a random point of the screen from
# a fixed seed; every third move one of KEYS instead, when given.
random_play() {
    local keys=($2) i
    RANDOM=20261226
    for ((i = 0; i < $1 && $(alive && echo 1 || echo 0); i++)); do
        if [ ${#keys[@]} -gt 0 ] && ((i % 3 == 2)); then
            xdotool key "${keys[RANDOM % ${#keys[@]}]}"
        else
            xdotool mousemove $((RANDOM % width)) $((height / 20 + RANDOM % (height * 9 / 10))) click 1
        fi
        sleep 1
    done
}

# --- the game ---
# Its moves, made headless: the first run of the walkthrough from nothing
# (it ends in the storage room, saved); then, on that save, a magnifying
# glass in hand, continued from the title into the box world, where a
# windmill is set turning.
made=$work/made
mkdir -p "$made"
(cd "$made" && "$build/nocturne-script" --app-data fresh --moves fresh.moves "$here/tests/walkthrough/first_run.txt" >/dev/null) ||
    { echo "bench/peer.sh: the walkthrough's first run failed headless"; exit 1; }
cp -r "$made/fresh" "$made/box"
cat >"$made/glass.txt" <<'EOF'
step 3
wait 1
click Screens/Title Screen/Play
wait 6
give item.magnifying_glass
key Right
wait 1.5
key Left
wait 1.5
EOF
cat >"$made/box.txt" <<'EOF'
step 3
wait 1
click Screens/Title Screen/Play
wait 6
expect item Magnifying glass
EOF
cat "$here/bench/box_world.txt" >>"$made/box.txt"
(cd "$made" && "$build/nocturne-script" --app-data box "$made/glass.txt" >/dev/null && cp -r box box.try &&
    "$build/nocturne-script" --app-data box.try --moves box.moves "$made/box.txt" >/dev/null) ||
    { echo "bench/peer.sh: the box world's save could not be made headless"; exit 1; }

# The moves written by nocturne-script --moves, each put at least a second
# after the last: in a window a view's change can take longer than in the
# headless run, and a move that comes while it goes on is lost.
for f in fresh box; do
    awk '{t = NR == 1 || $1 > last + 1 ? $1 : last + 1; last = t; $1 = t; print}' "$made/$f.moves" >"$made/$f.spaced"
done
game_data() { rm -rf "$work/game"; mkdir -p "$work/game"; [ -n "${1:-}" ] && cp -r "$made/$1" "$work/game/Nocturne"; true; }
# The times in fresh.spaced: Play clicked at the fourth click; the captions
# run 70 s from there, then the storage room fades in.
play_at=$(awk '$2 == "click" && ++n == 4 {print $1}' "$made/fresh.spaced")
game_fresh() {
    game_data
    launch game fresh || return
    sleep 2
    rss game "first screen"
    shot game language
    cpu game "first screen, idle" 10
    moves "$made/fresh.spaced" &
    local mover=$! t0=$SECONDS
    sleep "$(awk -v p="$play_at" 'BEGIN {print p + 4}')"
    cpu game "introduction" 10
    shot game captions
    sleep "$(awk -v p="$play_at" -v e=$((SECONDS - t0)) 'BEGIN {d = p + 58 - e; print (d > 0 ? d : 0)}')"
    shot game fade-in
    cpu game "animated scene" 12
    wait "$mover"
    sleep 2
    rss game "first playing scene"
    shot game storage-room
    cpu game "playing scene, idle" 10
    random_play "$play" "Left Right Down"
    rss game "after $play s of random play"
    shot game random-play
    peak game
    finish
}
game_saved() {
    game_data box
    launch game saved || return
    sleep 2
    rss game "first screen, with a save"
    shot game title
    moves "$made/box.spaced" &
    local mover=$!
    sleep 9
    rss game "first playing scene, from the save"
    wait "$mover"
    sleep 0.5
    shot game windmill
    cpu game "animated scene, a windmill turning (the game only)" 5
    finish
}

# --- the peer ---
peer_data() { rm -rf "$work/peerhome" "$work/peersaves"; mkdir -p "$work/peersaves"; [ -n "${1:-}" ] && cp "$work/queen.s00" "$work/peersaves/"; true; }
# Escape skips the introduction's scenes one by one into the first room.
skip_intro() { for _ in 1 2 3 4 5 6; do xdotool key Escape; sleep 2.5; done; }
# Joe walks across his room, left and right.
walk() {
    local i
    for ((i = 0; i < $1; i += 3)); do
        xdotool mousemove $((width * 3 / 10 + (i / 3 % 2) * width * 4 / 10)) $((height * 65 / 100)) click 1
        sleep 3
    done
}
peer_fresh() {
    peer_data
    launch peer fresh || return
    sleep 2
    rss peer "first screen"
    sleep 26
    shot peer introduction
    cpu peer "introduction" 10
    skip_intro
    rss peer "first playing scene"
    shot peer room
    cpu peer "playing scene, idle" 10
    walk 9 &
    local walker=$!
    cpu peer "animated scene" 10
    wait "$walker"
    random_play "$play" ""
    rss peer "after $play s of random play"
    shot peer random-play
    peak peer
    finish
}
peer_saved() {
    peer_data save
    launch peer saved -x 0 || return
    sleep 2
    rss peer "first screen, with a save"
    sleep 7
    rss peer "first playing scene, from the save"
    shot peer loaded
    finish
}
# The peer's own save, made as a player makes it: into the first room, F5
# opens the journal (it slides in), Make Entry on its first line, a name,
# Yes (where Make Entry was).
peer_make_save() {
    peer_data
    launch peer setup || return
    sleep 20
    skip_intro
    xdotool key F5
    sleep 3
    xdotool mousemove $(at 434 388) click 1
    sleep 1
    xdotool type --delay 100 bench
    sleep 0.5
    xdotool mousemove $(at 434 388) click 1
    sleep 2
    shot peer saved-from-journal
    finish
    [ -f "$work/peersaves/queen.s00" ] && cp "$work/peersaves/queen.s00" "$work/queen.s00"
}

echo "The game beside a peer (ScummVM $("$scummvm" --version 2>/dev/null | head -1 | awk '{print $2}'), Flight of the Amazon Queen)"
echo "game: $(basename "$build"), $(git -C "$here" log -1 --format='%h %cs' 2>/dev/null); $runs runs each, alternating; cores $cpus"
echo "load at the start: $(uptime | sed 's/.*load average/load average/')"

screen 1920x1080
# Not counted: both started once so their files are in the page cache.
game_data; launch game warm && { sleep 3; finish; }
peer_make_save
if [ ! -f "$work/queen.s00" ]; then
    echo "  (the peer's save could not be made: its saved-game start is not measured)"
fi
sed -i '/setup\|warm/d' "$results"
for ((r = 1; r <= runs; r++)); do
    echo "run $r of $runs ($(date +%T))"
    game_fresh
    peer_fresh
    game_saved
    [ -f "$work/queen.s00" ] && peer_saved
done

screen 3840x2160
echo "at 3840x2160 ($(date +%T))"
# Started fresh (the first screen) and with a save, which leads into the
# playing scene in a few seconds (the introduction's timing is the
# walkthrough's at 1920 x 1080 and may not hold here).
game_data
if launch game fresh; then
    sleep 2
    rss game "first screen"
    finish
fi
peer_data
if launch peer fresh; then
    sleep 2
    rss peer "first screen"
    finish
fi
game_data box
if launch game saved; then
    sleep 2
    rss game "first screen, with a save"
    moves "$made/box.spaced" &
    sleep 12
    rss game "first playing scene, from the save"
    shot game storage-room
    wait $!
    sleep 3
    shot game box-world
    peak game
    finish
fi
if [ -f "$work/queen.s00" ]; then
    peer_data save
    if launch peer saved -x 0; then
        sleep 2
        rss peer "first screen, with a save"
        sleep 10
        rss peer "first playing scene, from the save"
        shot peer loaded
        walk 9
        peak peer
        finish
    fi
fi
stop_screen
echo "load at the end: $(uptime | sed 's/.*load average/load average/')"

# The table: median (range) of each figure for both, and the game's over the peer's.
echo
echo "first screen: the game's language screen (fresh) or title (with a save); the peer's ScummVM logo"
echo "first playing scene: the storage room; Joe's hotel room (intro skipped with Escape, or loaded with -x 0)"
echo "introduction: the captions, 10 s; the intro's cut scenes, 10 s"
echo "animated scene: the storage room's fade-in, 12 s; Joe walking across his room, 10 s"
echo "idle: the playing scene, nothing clicked, 10 s; first screen, idle: the language screen"
echo "random play: a click a second at random points (the game: every third an arrow key)"
awk -F'|' '
    { k = $1; p = $2; n[k, p]++; v[k, p, n[k, p]] = $3 + 0; if (!(k in seen)) { seen[k] = 1; order[++keys] = k } }
    function stat(k, p,   i, j, t, m, c) {
        c = n[k, p]
        if (!c) return ""
        for (i = 1; i <= c; i++) a[i] = v[k, p, i]
        for (i = 2; i <= c; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        m = c % 2 ? a[(c + 1) / 2] : (a[c / 2] + a[c / 2 + 1]) / 2
        med[p] = m
        return c > 1 ? sprintf("%g (%g-%g)", m, a[1], a[c]) : sprintf("%g", m)
    }
    END {
        printf "%-70s | %-20s | %-20s | %s\n", "what", "game", "peer", "game / peer"
        for (i = 1; i <= keys; i++) {
            k = order[i]; delete med
            g = stat(k, "game"); q = stat(k, "peer")
            r = ("game" in med) && ("peer" in med) && med["peer"] > 0 ? sprintf("%.2f", med["game"] / med["peer"]) : "-"
            printf "%-70s | %-20s | %-20s | %s\n", k, g == "" ? "-" : g, q == "" ? "-" : q, r
        }
    }' "$results"
