# Sound-effect recipes (bash, sourced by tools/audio/render_audio.sh).
#
# Each function sfx_NNN writes the raw take of effect NNN to the file named
# by $1. It runs inside its own empty scratch folder, so it may leave any
# intermediate files behind. The renderer then trims leading silence, adds
# the short edge fades, makes it mono 44.1 kHz and sets the peak level.
#
# Tools: sox (always run through S, which makes noise repeatable) and, for
# the effects played on instruments, `midi NAME OUT` (renders the score
# NAME of instruments.py through fluidsynth with the General MIDI font).

S() { sox -R -V1 "$@"; }
# syn OUT EFFECTS... : synthesise a mono float file
syn() { local out=$1; shift; S -n -r 44100 -c 1 -b 32 -e floating-point "$out" "$@"; }
# fx IN OUT EFFECTS... : run effects over a file
fx() { local in=$1 out=$2; shift 2; S "$in" -b 32 -e floating-point "$out" "$@"; }
# mix OUT [-v VOL] IN ... : mix files (shorter ones padded with silence)
mix() { local out=$1; shift; S -m "$@" -b 32 -e floating-point "$out"; }
# join OUT IN ... : play files one after the other
join() { local out=$1; shift; S "$@" -b 32 -e floating-point "$out"; }
# at IN OUT SECONDS : delay a file by SECONDS (for layering with mix)
at() { fx "$1" "$2" pad "$3"; }
# room IN OUT [REVERB] [WET_DB]: a small museum room around a dry sound
room() {
  fx "$1" room_dry.wav pad 0 1.5
  fx room_dry.wav room_wet.wav reverb -w "${3:-40}" 50 60 100 0
  mix "$2" -v 1 room_dry.wav -v "$(awk "BEGIN{print 10^(${4:--4}/20)}")" room_wet.wav
}

# rtable SEED COUNT : COUNT lines of three seeded uniform numbers in [0, 1)
rtable() { "$PY" -c 'import random,sys; r=random.Random(int(sys.argv[1]))
for _ in range(int(sys.argv[2])): print("%.6f %.6f %.6f" % (r.random(), r.random(), r.random()))' "$1" "$2"; }

# Little building blocks --------------------------------------------------

# click OUT FREQ LEN : a short filtered tick
click() { syn "$1" synth "${3:-0.012}" whitenoise bandpass "$2" 1.2q fade q 0 "${3:-0.012}" "${3:-0.012}"; }
# knock OUT FREQ LEN : a damped wooden knock (sine drop + tick)
knock() {
  syn k_body.wav synth "$3" sine "$2"-"$(( $2 * 6 / 10 ))" fade q 0.001 "$3" "$3"
  click k_tick.wav "$(( $2 * 4 ))" 0.01
  mix "$1" -v 1 k_body.wav -v 0.5 k_tick.wav
}
# bell OUT FREQ LEN : an inharmonic struck-metal ping
bell() {
  syn "$1" synth "$3" sine "$2" sine "$(awk "BEGIN{print $2*2.76}")" \
      sine "$(awk "BEGIN{print $2*5.40}")" sine "$(awk "BEGIN{print $2*8.93}")" \
      remix 1v0.6,2v0.3,3v0.15,4v0.07 fade q 0.001 "$3" "$3"
}
# flap OUT : one wing beat
flap() { syn "$1" synth 0.07 pinknoise bandpass 900 0.7q fade h 0.015 0.07 0.05; }
# step OUT : one footstep on a hard floor (heel then sole)
step() {
  syn st_thump.wav synth 0.09 sine 140-60 fade q 0.002 0.09 0.08
  syn st_heel.wav synth 0.03 whitenoise bandpass 2200 1q fade q 0.001 0.03 0.028
  syn st_sole.wav synth 0.06 pinknoise bandpass 1200 1.5q fade q 0.005 0.06 0.05
  at st_sole.wav st_sole2.wav 0.045
  mix "$1" -v 1 st_thump.wav -v 0.8 st_heel.wav -v 0.5 st_sole2.wav
}
# bubbles OUT LEN COUNT SEED : rising water bubbles at seeded random times
bubbles() {
  local out=$1 len=$2 n=$3 seed=$4 i=0 list=()
  syn b_bed.wav synth "$len" sine 1 vol 0
  list+=(-v 1 b_bed.wav)
  while read -r t f d; do
    syn "b_$i.wav" synth "$d" sine "$f"-"$(( f * 2 ))" fade q 0.003 "$d" "$(awk "BEGIN{print $d*0.7}")" pad "$t"
    list+=(-v 1 "b_$i.wav"); i=$((i + 1))
  done < <(rtable "$seed" "$n" | awk -v len="$len" '{printf "%.3f %d %.3f\n", $1*(len-0.1), 350+$2*700, 0.03+$3*0.05}')
  mix "$out" "${list[@]}"
}

# Inventory and interface ------------------------------------------------

# 1: an item moved to another slot (also a book lifted or put back)
sfx_001() {
  knock a.wav 700 0.07
  click b.wav 3200 0.008
  mix c.wav -v 1 a.wav -v 0.6 b.wav
  room c.wav "$1" 15 -10
}

# 2: refusal (inventory full, a wrong answer): a dull low double bonk
sfx_002() {
  syn a.wav synth 0.13 triangle 220 lowpass 900 fade q 0.004 0.13 0.1
  syn b.wav synth 0.2 triangle 175 lowpass 800 fade q 0.004 0.2 0.17
  syn gap.wav synth 0.03 sine 1 vol 0
  join c.wav a.wav gap.wav b.wav
  room c.wav "$1" 15 -12
}

# 5: an item used on something: soft wooden clack
sfx_005() {
  knock a.wav 520 0.09
  syn n.wav synth 0.05 pinknoise bandpass 1800 1q fade q 0.001 0.05 0.045
  knock b.wav 430 0.07
  at b.wav b2.wav 0.045
  mix c.wav -v 1 a.wav -v 0.5 n.wav -v 0.6 b2.wav
  room c.wav "$1" 25 -8
}

# 11: interface click (menus, options, album)
sfx_011() {
  syn a.wav synth 0.025 sine 2100-1500 fade q 0.001 0.025 0.02
  click b.wav 5000 0.006
  mix c.wav -v 1 a.wav -v 0.7 b.wav
  room c.wav "$1" 10 -16
}

# 17: a push button (tap, vending return, stove, skip): press and release
sfx_017() {
  click a.wav 2500 0.012
  knock b.wav 900 0.03
  mix c.wav -v 0.8 a.wav -v 1 b.wav
  click d.wav 3800 0.008
  at d.wav d2.wav 0.075
  mix e.wav -v 1 c.wav -v 0.5 d2.wav
  room e.wav "$1" 15 -12
}

# 31: a paper or picture lifted close (rustle up)
sfx_031() {
  syn a.wav synth 0.32 pinknoise highpass 900 bandpass 3000 0.6q tremolo 31 70 fade q 0.03 0.32 0.18
  syn b.wav synth 0.12 whitenoise highpass 2500 tremolo 55 80 fade q 0.01 0.12 0.08
  at b.wav b2.wav 0.12
  mix "$1" -v 1 a.wav -v 0.5 b2.wav
}

# 32: the paper put back down (short rustle and soft tap)
sfx_032() {
  syn a.wav synth 0.2 pinknoise highpass 700 bandpass 2400 0.7q tremolo 40 70 fade q 0.01 0.2 0.15
  knock b.wav 300 0.05
  at b.wav b2.wav 0.15
  mix "$1" -v 1 a.wav -v 0.5 b2.wav
}

# Locks, doors and machines ----------------------------------------------

# 3: the pattern-rotor lock releases: gears whirr, a heavy clunk, a ring
sfx_003() {
  syn w.wav synth 0.45 square 38 lowpass 1200 tremolo 38 40 fade q 0.05 0.45 0.1
  knock k.wav 160 0.25
  at k.wav k2.wav 0.45
  bell r.wav 620 1.2
  at r.wav r2.wav 0.46
  click c.wav 2500 0.015
  at c.wav c2.wav 0.45
  mix m.wav -v 0.35 w.wav -v 1 k2.wav -v 0.25 r2.wav -v 0.6 c2.wav
  room m.wav "$1" 35 -6
}

# 4: a code lock opens: latch click-clack and a small spring
sfx_004() {
  click a.wav 3000 0.015
  knock b.wav 600 0.06
  mix ab.wav -v 0.8 a.wav -v 1 b.wav
  knock c.wav 380 0.12
  at c.wav c2.wav 0.16
  bell s.wav 1900 0.35
  at s.wav s2.wav 0.16
  mix m.wav -v 1 ab.wav -v 1 c2.wav -v 0.15 s2.wav
  room m.wav "$1" 30 -6
}

# 13: a door swings open after the ghost: latch and a long creak
sfx_013() {
  knock l.wav 250 0.1
  syn cr.wav synth 1.5 sawtooth 62-118 tremolo 19 55 bandpass 1400 1.2q bandpass 700 2q \
      fade q 0.25 1.5 0.5
  at cr.wav cr2.wav 0.08
  mix m.wav -v 0.7 l.wav -v 1 cr2.wav
  room m.wav "$1" 50 -4
}

# 27: the elevator's cage door slides (1.25 s travel): lattice rattle, clank
sfx_027() {
  syn r.wav synth 1.25 brownnoise lowpass 2500 tremolo 27 60 echos 0.8 0.7 7 0.5 13 0.3 \
      fade h 0.1 1.25 0.2
  bell c1.wav 310 0.5
  bell c2.wav 240 0.8
  knock t.wav 120 0.2
  at c2.wav c2b.wav 1.22
  at t.wav t2.wav 1.22
  mix m.wav -v 0.7 r.wav -v 0.35 c1.wav -v 0.5 c2b.wav -v 0.9 t2.wav
  room m.wav "$1" 45 -5
}

# 33: a rolling dial turns one step: a quick ratchet
sfx_033() {
  click a.wav 2800 0.01
  click b.wav 3300 0.01
  at b.wav b2.wav 0.045
  click c.wav 2600 0.012
  at c.wav c2.wav 0.09
  knock k.wav 800 0.04
  at k.wav k2.wav 0.09
  mix m.wav -v 0.7 a.wav -v 0.6 b2.wav -v 0.8 c2.wav -v 0.6 k2.wav
  room m.wav "$1" 15 -12
}

# 36: the elevator's sliding doors (1.2 s travel): roller rumble and a stop
sfx_036() {
  syn r.wav synth 1.2 brownnoise lowpass 500 fade h 0.25 1.2 0.3
  syn h.wav synth 1.2 sine 98 sine 147 remix 1v0.6,2v0.3 tremolo 6 30 fade h 0.3 1.2 0.35
  knock s.wav 110 0.25
  at s.wav s2.wav 1.15
  click c.wav 1500 0.02
  mix m.wav -v 1 r.wav -v 0.25 h.wav -v 0.8 s2.wav -v 0.3 c.wav
  room m.wav "$1" 40 -6
}

# 38: the maintenance door slides up behind the pattern rotor: the named clip's recipe
sfx_038() { named_rotor_door "$1"; }

# 37: the security card is accepted: two rising beeps
sfx_037() {
  syn a.wav synth 0.11 square 1320 lowpass 3500 fade q 0.004 0.11 0.02
  syn b.wav synth 0.2 square 1760 lowpass 3500 fade q 0.004 0.2 0.08
  syn g.wav synth 0.05 sine 1 vol 0
  join m.wav a.wav g.wav b.wav
  room m.wav "$1" 15 -14
}

# 77: the elevator ride (6.5 s): motor start, hum and cable whine, slowing,
# a soft stop and the arrival chime
sfx_077() {
  knock st.wav 90 0.35
  syn hum.wav synth 6.3 sine 55 sine 110 sine 165 remix 1v0.5,2v0.35,3v0.1 \
      tremolo 0.7 15 fade h 0.8 6.3 1.2
  syn rum.wav synth 6.3 brownnoise lowpass 260 fade h 0.8 6.3 1.2
  syn wh.wav synth 6.3 sine 420-560 lowpass 1200 fade h 2.5 6.3 2.5
  knock sp.wav 70 0.3
  at sp.wav sp2.wav 5.3
  midi ding dg.wav
  at dg.wav dg2.wav 5.45
  mix m.wav -v 0.6 st.wav -v 0.45 hum.wav -v 0.9 rum.wav -v 0.06 wh.wav \
      -v 0.7 sp2.wav -v 0.6 dg2.wav
  fx m.wav m2.wav trim 0 6.5 fade q 0 6.5 0.4
  room m2.wav "$1" 30 -10
}

# 81: the vending machine drops a drink: a can rolls and lands
sfx_081() {
  knock a.wav 200 0.18
  bell b.wav 480 0.4
  syn r.wav synth 0.35 brownnoise lowpass 1500 tremolo 24 80 fade q 0.02 0.35 0.15
  at r.wav r2.wav 0.12
  knock c.wav 150 0.25
  at c.wav c2.wav 0.5
  bell d.wav 400 0.5
  at d.wav d2.wav 0.5
  mix m.wav -v 1 a.wav -v 0.3 b.wav -v 0.5 r2.wav -v 1 c2.wav -v 0.3 d2.wav
  room m.wav "$1" 35 -6
}

# 85: footsteps: someone walks in or out of the elevator (2.6 s)
sfx_085() {
  local list=() i=0
  for t in 0 0.55 1.1 1.62 2.12; do
    step "s$i.wav"
    at "s$i.wav" "p$i.wav" "$t"
    list+=(-v "$(awk "BEGIN{print 1-0.08*$i}")" "p$i.wav"); i=$((i + 1))
  done
  mix m.wav "${list[@]}"
  room m.wav "$1" 55 -3
}

# 86: a coin drops into the return tray: clink and bounces
sfx_086() {
  bell a.wav 2300 0.35
  bell b.wav 2450 0.2
  at b.wav b2.wav 0.11
  bell c.wav 2380 0.12
  at c.wav c2.wav 0.19
  knock k.wav 600 0.03
  mix m.wav -v 1 a.wav -v 0.5 b2.wav -v 0.3 c2.wav -v 0.5 k.wav
  room m.wav "$1" 25 -8
}

# 91: a keypad key beep (also the beep of a wrong key)
sfx_091() {
  syn a.wav synth 0.16 square 1046 lowpass 3000 fade q 0.003 0.16 0.04
  click b.wav 2500 0.008
  mix m.wav -v 1 a.wav -v 0.4 b.wav
  room m.wav "$1" 10 -16
}

# 92: the storage-room door unlocks and swings open (2.2 s)
sfx_092() {
  syn e.wav synth 0.25 square 784 lowpass 2500 fade q 0.003 0.25 0.05
  knock b.wav 140 0.25
  at b.wav b2.wav 0.3
  click c.wav 1800 0.02
  at c.wav c2.wav 0.3
  syn cr.wav synth 1.5 sawtooth 55-95 tremolo 16 50 bandpass 1100 1.2q bandpass 600 2q \
      fade q 0.3 1.5 0.6
  at cr.wav cr2.wav 0.55
  mix m.wav -v 0.25 e.wav -v 1 b2.wav -v 0.6 c2.wav -v 0.8 cr2.wav
  fx m.wav m2.wav trim 0 2.2
  room m2.wav "$1" 45 -5
}

# 93: a little door or lock slides open (drawer door, glass lock)
sfx_093() {
  click c.wav 2200 0.015
  knock k.wav 500 0.05
  syn sl.wav synth 0.7 pinknoise lowpass 1600 highpass 200 tremolo 45 30 fade h 0.1 0.7 0.3
  at sl.wav sl2.wav 0.05
  knock e.wav 260 0.1
  at e.wav e2.wav 0.72
  mix m.wav -v 0.7 c.wav -v 0.7 k.wav -v 0.7 sl2.wav -v 0.8 e2.wav
  room m.wav "$1" 30 -8
}

# Exhibits -----------------------------------------------------------------

# 19: the washbasin mirror shatters (under the white flash)
sfx_019() {
  syn n.wav synth 1.2 whitenoise highpass 2500 fade q 0.002 1.2 1.15
  knock h.wav 140 0.2
  local list=(-v 0.5 n.wav -v 0.8 h.wav) i=0
  while read -r t f d; do
    bell "g$i.wav" "$f" "$d"; at "g$i.wav" "gp$i.wav" "$t"
    list+=(-v 0.25 "gp$i.wav"); i=$((i + 1))
  done < <(rtable 19 14 | awk '{printf "%.3f %d %.2f\n", ($1^2)*0.9, 1800+$2*3500, 0.2+$3*0.4}')
  mix m.wav "${list[@]}"
  room m.wav "$1" 50 -4
}

# 23: the egg cracks open
sfx_023() {
  syn a.wav synth 0.03 whitenoise bandpass 2500 1q fade q 0.001 0.03 0.025
  syn b.wav synth 0.05 whitenoise bandpass 1800 1.5q fade q 0.001 0.05 0.04
  at b.wav b2.wav 0.07
  syn c.wav synth 0.08 pinknoise bandpass 3200 1q tremolo 90 80 fade q 0.001 0.08 0.06
  at c.wav c2.wav 0.14
  knock k.wav 400 0.05
  mix m.wav -v 1 a.wav -v 0.9 b2.wav -v 0.8 c2.wav -v 0.4 k.wav
  room m.wav "$1" 20 -10
}

# 24: the grandfather clock's pendulum starts: tick, tock, tick, tock
sfx_024() {
  knock t.wav 1400 0.05
  knock o.wav 950 0.06
  local list=() i=0
  for t in 0 0.6 1.2 1.8; do
    if (( i % 2 == 0 )); then at t.wav "p$i.wav" "$t"; else at o.wav "p$i.wav" "$t"; fi
    list+=(-v "$(awk "BEGIN{print 0.7+0.1*$i}")" "p$i.wav"); i=$((i + 1))
  done
  mix m.wav "${list[@]}"
  room m.wav "$1" 60 -4
}

# 28: liquid pours (wine glass, water, an exchange through the painting)
sfx_028() {
  syn s.wav synth 0.8 pinknoise bandpass 1300 0.8q tremolo 13 40 fade h 0.06 0.8 0.35
  bubbles b.wav 0.8 14 28
  mix m.wav -v 0.6 s.wav -v 0.7 b.wav
  room m.wav "$1" 25 -8
}

# 34: a Bacchus flower turns: soft leafy swish
sfx_034() {
  syn a.wav synth 0.35 pinknoise highpass 500 lowpass 4000 tremolo 60 25 fade h 0.12 0.35 0.2
  fx a.wav "$1" equalizer 2500 1q 4
}

# 41: the pigeon takes off: a burst of wing beats
sfx_041() {
  flap f.wav
  local list=() i=0
  while read -r t v; do
    at f.wav "p$i.wav" "$t"; list+=(-v "$v" "p$i.wav"); i=$((i + 1))
  done < <(awk 'BEGIN{t=0; for(k=0;k<12;k++){ printf "%.3f %.2f\n", t, 1-k*0.07; t+=0.065+k*0.006 }}')
  mix m.wav "${list[@]}"
  room m.wav "$1" 30 -8
}

# 42: a pigeon flies across (1.25 s)
sfx_042() {
  flap f.wav
  local list=() i=0
  while read -r t v; do
    at f.wav "p$i.wav" "$t"; list+=(-v "$v" "p$i.wav"); i=$((i + 1))
  done < <(awk 'BEGIN{t=0; for(k=0;k<16;k++){ printf "%.3f %.2f\n", t, 0.5+0.5*sin(3.1416*k/15); t+=0.078 }}')
  mix m.wav "${list[@]}"
  room m.wav "$1" 30 -8
}

# 44: the uvula in the sheep's mouth swings: a wobbly sheep bleat
sfx_044() {
  syn v.wav synth 0.85 sawtooth 290-250 tremolo 7.5 65 fade q 0.04 0.85 0.3
  fx v.wav f1.wav bandpass 750 3q
  fx v.wav f2.wav bandpass 1250 4q
  fx v.wav f3.wav bandpass 2600 5q
  mix m.wav -v 1 f1.wav -v 0.6 f2.wav -v 0.25 f3.wav
  room m.wav "$1" 25 -10
}

# 58: a small thing lands in the box world (acorn, squirrel, sheep's gift)
sfx_058() {
  syn a.wav synth 0.16 sine 210-70 fade q 0.002 0.16 0.14
  syn n.wav synth 0.05 pinknoise lowpass 900 fade q 0.001 0.05 0.045
  mix m.wav -v 1 a.wav -v 0.5 n.wav
  room m.wav "$1" 20 -10
}

# 61: the pigeon coos
sfx_061() {
  syn a.wav synth 0.22 sine 330-410 tremolo 28 35 fade h 0.04 0.22 0.1
  syn b.wav synth 0.3 sine 420-340 tremolo 28 35 fade h 0.03 0.3 0.16
  syn c.wav synth 0.25 sine 400-330 tremolo 28 35 fade h 0.03 0.25 0.15
  syn g.wav synth 0.06 sine 1 vol 0
  join m.wav a.wav g.wav b.wav g.wav c.wav
  fx m.wav m2.wav overdrive 6 20 lowpass 1500
  room m2.wav "$1" 25 -10
}

# 66: the carving knife cuts the doll's stitches: snip, snip, tear
sfx_066() {
  bell a.wav 3100 0.08
  click c.wav 5000 0.02
  mix s.wav -v 0.5 a.wav -v 1 c.wav
  at s.wav s2.wav 0.18
  syn t.wav synth 0.45 pinknoise bandpass 1800 0.8q tremolo 70 90 fade q 0.02 0.45 0.2
  at t.wav t2.wav 0.36
  mix m.wav -v 1 s.wav -v 1 s2.wav -v 0.8 t2.wav
  room m.wav "$1" 20 -10
}

# 67: the clock hands reach the right time: a mechanism clunk and a ding
sfx_067() {
  knock a.wav 300 0.12
  click c.wav 2000 0.02
  midi clockding d.wav
  at d.wav d2.wav 0.15
  mix m.wav -v 1 a.wav -v 0.5 c.wav -v 0.7 d2.wav
  room m.wav "$1" 30 -8
}

# 75: a Bacchus fruit changes: juicy pop
sfx_075() {
  syn a.wav synth 0.1 sine 380-950 fade q 0.003 0.1 0.06
  syn n.wav synth 0.06 pinknoise bandpass 1400 1q fade q 0.001 0.06 0.05
  mix m.wav -v 1 a.wav -v 0.5 n.wav
  room m.wav "$1" 20 -10
}

# 87: hot water runs through the coffee dripper (3 s)
sfx_087() {
  syn s.wav synth 3 pinknoise bandpass 1600 0.7q tremolo 9 25 fade h 0.2 3 0.9
  syn d.wav synth 3 brownnoise lowpass 500 fade h 0.3 3 0.9
  bubbles b.wav 3 30 87
  mix m.wav -v 0.7 s.wav -v 0.4 d.wav -v 0.5 b.wav
  room m.wav "$1" 25 -8
}

# 88: the moon rabbit pounds the mortar
sfx_088() {
  syn a.wav synth 0.3 sine 95-45 fade q 0.002 0.3 0.27
  syn n.wav synth 0.08 brownnoise lowpass 900 fade q 0.001 0.08 0.07
  knock k.wav 380 0.06
  mix m.wav -v 1 a.wav -v 0.7 n.wav -v 0.5 k.wav
  room m.wav "$1" 30 -8
}

# 90: Bacchus is squeezed: a rubbery squeak
sfx_090() {
  syn a.wav synth 0.28 sawtooth 820-1250 tremolo 22 30 lowpass 2500 fade h 0.03 0.28 0.1
  fx a.wav b.wav bandpass 1300 1.5q
  room b.wav "$1" 15 -12
}

# 94: the sheep leaves a little gift: a soft plop
sfx_094() {
  syn a.wav synth 0.18 sine 260-90 fade q 0.003 0.18 0.15
  syn n.wav synth 0.12 brownnoise lowpass 700 tremolo 40 60 fade q 0.002 0.12 0.1
  mix m.wav -v 1 a.wav -v 0.6 n.wav
  room m.wav "$1" 20 -10
}

# The ashtray's flame, as a numbered effect for Ashtray.fireSfxNumber: the named clip's take.
sfx_095() { named_ashtray_flame "$1"; }

# Clear effects -------------------------------------------------------------

# 29: a puzzle solved (white flash): bright rising celesta and harp shimmer
sfx_029() {
  midi clear c.wav
  syn sh.wav synth 2.4 pinknoise highpass 6000 tremolo 11 60 fade h 0.3 2.4 1.6
  mix m.wav -v 1 c.wav -v 0.05 sh.wav
  fx m.wav "$1" trim 0 3.2 fade q 0 3.2 0.6
}

# 30: a dark puzzle solved (dark flash): low bell and a shadowy swell
sfx_030() {
  midi cleardark c.wav
  fx c.wav "$1" trim 0 3.2 fade q 0 3.2 0.8
}

# Chime tubes of the grandfather clock (proposed numbers 45 to 52) ----------
sfx_045() { midi tube1 "$1"; }
sfx_046() { midi tube2 "$1"; }
sfx_047() { midi tube3 "$1"; }
sfx_048() { midi tube4 "$1"; }
sfx_049() { midi tube5 "$1"; }
sfx_050() { midi tube6 "$1"; }
sfx_051() { midi tube7 "$1"; }
sfx_052() { midi tube8 "$1"; }
