# Recipes of the named clips (bash, sourced by tools/audio/render_audio.sh
# after recipes.sh, whose helpers they use: syn, fx, mix, join, at, room,
# rtable, click, knock, bell, step, bubbles, and `midi NAME OUT` for the
# scores of instruments.py).
#
# Each function named_NAME writes the raw take of named clip NAME to the
# file named by $1, inside its own empty scratch folder; the renderer
# finishes it exactly as it finishes the numbered effects.

# More building blocks -------------------------------------------------------

# gulp OUT : one swallow: a throat click and a low liquid bloop
gulp() {
  syn g_a.wav synth 0.09 sine 320-140 fade q 0.003 0.09 0.07
  syn g_b.wav synth 0.15 sine 175-80 fade q 0.005 0.15 0.12
  at g_b.wav g_b2.wav 0.05
  syn g_n.wav synth 0.13 brownnoise lowpass 600 tremolo 35 70 fade q 0.005 0.13 0.1
  at g_n.wav g_n2.wav 0.04
  click g_c.wav 1400 0.01
  mix "$1" -v 0.7 g_a.wav -v 1 g_b2.wav -v 0.5 g_n2.wav -v 0.3 g_c.wav
}
# crackle OUT LEN COUNT SEED : sparks or flame crackle, seeded random ticks
crackle() {
  local out=$1 len=$2 n=$3 seed=$4 i=0 list=()
  syn c_bed.wav synth "$len" sine 1 vol 0
  list+=(-v 1 c_bed.wav)
  while read -r t f v; do
    click "c_$i.wav" "$f" 0.006
    at "c_$i.wav" "c_p$i.wav" "$t"
    list+=(-v "$v" "c_p$i.wav"); i=$((i + 1))
  done < <(rtable "$seed" "$n" | awk -v len="$len" '{printf "%.3f %d %.2f\n", $1*(len-0.02), 1500+$2*4500, 0.3+$3*0.7}')
  mix "$out" "${list[@]}"
}
# switch OUT : a heavy wall switch (lever clack)
switch() {
  click s_a.wav 2600 0.01
  knock s_b.wav 700 0.04
  knock s_c.wav 420 0.05
  at s_c.wav s_c2.wav 0.012
  mix "$1" -v 0.7 s_a.wav -v 1 s_b.wav -v 0.6 s_c2.wav
}

# Photo album -----------------------------------------------------------------

named_camera_shutter() {
  click a.wav 4200 0.008
  knock b.wav 1500 0.025
  click c.wav 3000 0.01
  knock d.wav 1100 0.03
  at c.wav c2.wav 0.07
  at d.wav d2.wav 0.07
  syn w.wav synth 0.14 square 90 lowpass 1800 tremolo 60 60 fade q 0.01 0.14 0.06
  at w.wav w2.wav 0.12
  mix m.wav -v 0.8 a.wav -v 1 b.wav -v 0.7 c2.wav -v 0.8 d2.wav -v 0.12 w2.wav
  room m.wav "$1" 10 -16
}

named_photo_delete() {
  syn a.wav synth 0.24 pinknoise highpass 1200 bandpass 2800 0.8q tremolo 45 80 fade q 0.01 0.24 0.15
  syn b.wav synth 0.2 sine 1100-380 fade q 0.005 0.2 0.12
  mix m.wav -v 0.8 a.wav -v 0.3 b.wav
  room m.wav "$1" 10 -16
}

# Storage room and first floor -----------------------------------------------

# the box world's little cloud rains (3 s): a hushed bed and seeded drops
named_box_rain() {
  syn bed.wav synth 3 pinknoise highpass 1500 lowpass 7000 fade h 0.4 3 1.0
  local list=(-v 0.3 bed.wav) i=0
  while read -r t f d; do
    syn "d$i.wav" synth "$d" sine "$f"-"$(( f * 7 / 10 ))" fade q 0.001 "$d" "$d" pad "$t"
    list+=(-v 0.1 "d$i.wav"); i=$((i + 1))
  done < <(rtable 311 70 | awk '{printf "%.3f %d %.3f\n", 0.05+$1*2.6, 1800+$2*2600, 0.012+$3*0.02}')
  crackle ticks.wav 3 50 312
  list+=(-v 0.25 ticks.wav)
  mix m.wav "${list[@]}"
  fx m.wav m2.wav fade h 0 3 0.9
  room m2.wav "$1" 30 -8
}

# the box world sheep: m-baa-aa, a quavering vowel with a nasal onset
named_sheep_bleat() {
  syn v.wav synth 1.05 sawtooth 330-360 tremolo 21 55
  fx v.wav vb.wav bend 0.1,250,0.35 0.15,-400,0.4 fade q 0.06 1.05 0.35
  fx vb.wav f1.wav bandpass 820 2.5q
  fx vb.wav f2.wav bandpass 1300 3q
  fx vb.wav f3.wav bandpass 2700 5q
  syn n.wav synth 0.14 sawtooth 300 lowpass 450 fade q 0.02 0.14 0.08
  mix m.wav -v 1 f1.wav -v 0.7 f2.wav -v 0.3 f3.wav -v 0.4 n.wav
  fx m.wav m2.wav overdrive 4 10
  room m2.wav "$1" 25 -12
}

named_vending_jewel_drop() {
  bell a.wav 3100 0.5
  bell b.wav 3350 0.25
  at b.wav b2.wav 0.13
  bell c.wav 3220 0.15
  at c.wav c2.wav 0.22
  knock k.wav 700 0.03
  bell s.wav 5300 0.9
  at s.wav s2.wav 0.05
  mix m.wav -v 1 a.wav -v 0.5 b2.wav -v 0.3 c2.wav -v 0.5 k.wav -v 0.12 s2.wav
  room m.wav "$1" 30 -7
}

named_vending_letter_key() {
  click a.wav 2200 0.01
  knock b.wav 1200 0.025
  syn t.wav synth 0.07 square 880 lowpass 2200 fade q 0.003 0.07 0.03
  at t.wav t2.wav 0.01
  click r.wav 3200 0.006
  at r.wav r2.wav 0.08
  mix m.wav -v 0.7 a.wav -v 1 b.wav -v 0.2 t2.wav -v 0.4 r2.wav
  room m.wav "$1" 10 -16
}

# the bust's stone jaw grinds open (1 s) and stops
named_bust_mouth() {
  syn g.wav synth 1 brownnoise lowpass 1100 highpass 80 tremolo 31 85 fade h 0.08 1 0.25
  syn r.wav synth 1 sine 62 sine 93 remix 1v0.6,2v0.3 tremolo 9 40 fade h 0.1 1 0.3
  syn s.wav synth 1 pinknoise bandpass 2200 1q tremolo 47 90 fade h 0.15 1 0.4
  knock k.wav 180 0.15
  at k.wav k2.wav 0.95
  mix m.wav -v 1 g.wav -v 0.4 r.wav -v 0.12 s.wav -v 0.7 k2.wav
  room m.wav "$1" 40 -7
}

# the ghost behind the mirror: a moaning choir with breath on top
named_mirror_ghost() {
  midi ghostmoan c.wav
  syn b.wav synth 2.6 pinknoise bandpass 650 1.5q tremolo 3 60 fade h 0.8 2.6 1.2
  mix m.wav -v 1 c.wav -v 0.12 b.wav
  fx m.wav "$1" trim 0 4.2 fade q 0 4.2 1
}

# Second floor ----------------------------------------------------------------

# the coffee pours into the fish's mouth, two swallows
named_fish_coffee() {
  syn s.wav synth 1.1 pinknoise bandpass 1000 0.8q tremolo 11 40 fade h 0.08 1.1 0.4
  bubbles b.wav 1.1 14 81
  gulp g1.wav
  cp g1.wav g2.wav
  at g1.wav g1p.wav 1.05
  at g2.wav g2p.wav 1.5
  mix m.wav -v 0.5 s.wav -v 0.5 b.wav -v 0.9 g1p.wav -v 0.8 g2p.wav
  room m.wav "$1" 25 -9
}

# the ghost leaps out with the red flash
named_fish_scare() {
  midi scare c.wav
  syn n.wav synth 0.5 whitenoise highpass 1500 fade q 0.002 0.5 0.45
  mix m.wav -v 1 c.wav -v 0.15 n.wav
  fx m.wav "$1" trim 0 2.6 fade q 0 2.6 0.8
}

named_electric_shock() {
  syn h.wav synth 0.7 square 60 sawtooth 120 remix 1v0.5,2v0.5 overdrive 15 30 \
      lowpass 3500 tremolo 17 70 fade q 0.005 0.7 0.25
  crackle c.wav 0.7 26 2103
  syn z.wav synth 0.12 whitenoise highpass 2000 fade q 0.001 0.12 0.1
  mix m.wav -v 0.45 h.wav -v 1 c.wav -v 0.4 z.wav
  room m.wav "$1" 20 -12
}

# a strike under the white flash: crack, thump and the ring of glass
named_butterfly_strike() {
  syn c.wav synth 0.08 whitenoise highpass 1200 lowpass 7000 fade q 0.002 0.08 0.075
  knock k.wav 200 0.2
  bell g1.wav 2400 0.9
  bell g2.wav 3700 0.6
  at g2.wav g2b.wav 0.02
  mix m.wav -v 1 c.wav -v 0.8 k.wav -v 0.3 g1.wav -v 0.18 g2b.wav
  room m.wav "$1" 50 -5
}

# the cigarette butt flares: a scratch, a flame whoosh and crackle
named_ashtray_flame() {
  syn s.wav synth 0.1 whitenoise highpass 2500 tremolo 80 70 fade q 0.002 0.1 0.05
  syn w.wav synth 1.5 pinknoise lowpass 1300 highpass 120 fade h 0.08 1.5 1
  at w.wav w2.wav 0.06
  crackle c.wav 1.5 22 844
  at c.wav c2.wav 0.1
  mix m.wav -v 0.6 s.wav -v 1 w2.wav -v 0.35 c2.wav
  room m.wav "$1" 20 -12
}

# Third floor -------------------------------------------------------------------

named_light_off() {
  switch s.wav
  syn h.wav synth 0.6 sine 100 sine 200 sine 300 remix 1v0.5,2v0.3,3v0.1 fade q 0 0.6 0.55
  at h.wav h2.wav 0.01
  syn d.wav synth 0.3 sine 70-40 fade q 0.003 0.3 0.27
  at d.wav d2.wav 0.02
  mix m.wav -v 1 s.wav -v 0.25 h2.wav -v 0.5 d2.wav
  room m.wav "$1" 45 -8
}

named_light_on() {
  switch s.wav
  syn b.wav synth 0.8 sine 100 sine 200 sine 300 remix 1v0.5,2v0.3,3v0.15 fade h 0.05 0.8 0.4
  fx b.wav b1.wav tremolo 13 95
  crackle p.wav 0.45 7 91
  at b1.wav b2.wav 0.03
  at p.wav p2.wav 0.03
  mix m.wav -v 1 s.wav -v 0.3 b2.wav -v 0.35 p2.wav
  room m.wav "$1" 45 -8
}

# Ghosts ------------------------------------------------------------------------

named_ghost_vanish() {
  syn w.wav synth 1.1 pinknoise bandpass 1400 0.7q tremolo 4 40 fade h 0.25 1.1 0.7
  midi vanish c.wav
  mix m.wav -v 0.5 w.wav -v 1 c.wav
  fx m.wav "$1" trim 0 2 fade q 0 2 0.8
}

named_ghost_jump() {
  syn b.wav synth 0.9 sine 70-30 fade q 0.002 0.9 0.8
  syn s.wav synth 0.9 sawtooth 1400-1900 tremolo 23 60 overdrive 12 20 bandpass 2000 1q \
      fade q 0.005 0.9 0.6
  syn n.wav synth 0.25 whitenoise lowpass 4000 fade q 0.001 0.25 0.23
  mix m.wav -v 1 b.wav -v 0.55 s.wav -v 0.4 n.wav
  room m.wav "$1" 40 -6
}

named_window_ghost_drop() {
  syn w.wav synth 0.3 pinknoise bandpass 900 1q fade p 0.25 0.3 0.05
  midi windowghost c.wav
  at c.wav c2.wav 0.25
  mix m.wav -v 0.5 w.wav -v 1 c2.wav
  fx m.wav "$1" trim 0 3.6 fade q 0 3.6 0.8
}

# Fourth floor ------------------------------------------------------------------

named_laptop_digit() {
  click a.wav 3500 0.006
  knock b.wav 1800 0.015
  mix m.wav -v 0.6 a.wav -v 1 b.wav
  room m.wav "$1" 10 -18
}

named_laptop_enter() {
  knock a.wav 1000 0.03
  click b.wav 2600 0.01
  knock c.wav 800 0.025
  at c.wav c2.wav 0.07
  mix m.wav -v 1 a.wav -v 0.6 b.wav -v 0.5 c2.wav
  room m.wav "$1" 10 -16
}

named_laptop_dismiss() {
  click a.wav 3000 0.008
  knock b.wav 1400 0.018
  mix c.wav -v 0.7 a.wav -v 1 b.wav
  at c.wav c2.wav 0.09
  mix m.wav -v 1 c.wav -v 0.7 c2.wav
  room m.wav "$1" 10 -18
}

named_cctv_switch() {
  click a.wav 1800 0.015
  knock b.wav 500 0.04
  syn s.wav synth 0.22 whitenoise bandpass 3000 0.6q tremolo 80 50 fade q 0.005 0.22 0.12
  at s.wav s2.wav 0.03
  mix m.wav -v 0.8 a.wav -v 1 b.wav -v 0.35 s2.wav
  room m.wav "$1" 10 -16
}

# the maintenance door slides up (1.5 s travel) and stops with a clank
named_rotor_door() {
  syn mo.wav synth 1.5 sine 140-185 sine 280-370 remix 1v0.5,2v0.2 fade h 0.2 1.5 0.25
  syn ru.wav synth 1.5 brownnoise lowpass 450 fade h 0.25 1.5 0.3
  syn ra.wav synth 1.5 pinknoise bandpass 900 1q tremolo 21 70 fade h 0.3 1.5 0.3
  knock k.wav 100 0.3
  at k.wav k2.wav 1.48
  bell b.wav 280 0.6
  at b.wav b2.wav 1.48
  click c.wav 1500 0.02
  mix m.wav -v 0.2 mo.wav -v 1 ru.wav -v 0.15 ra.wav -v 0.9 k2.wav -v 0.25 b2.wav -v 0.3 c.wav
  room m.wav "$1" 50 -6
}

named_magnet_drop() {
  knock a.wav 1300 0.02
  click b.wav 4000 0.006
  bell c.wav 2600 0.07
  mix m.wav -v 1 a.wav -v 0.7 b.wav -v 0.15 c.wav
  room m.wav "$1" 15 -14
}

named_elixir_drop() {
  syn a.wav synth 0.07 sine 900-2300 fade q 0.002 0.07 0.05
  syn r.wav synth 0.2 sine 1500-1750 fade q 0.002 0.2 0.18
  at r.wav r2.wav 0.03
  syn n.wav synth 0.04 whitenoise bandpass 3500 1q fade q 0.001 0.04 0.035
  mix m.wav -v 1 a.wav -v 0.25 r2.wav -v 0.3 n.wav
  room m.wav "$1" 25 -10
}

named_elixir_gulp() {
  gulp g.wav
  room g.wav "$1" 15 -16
}

# the maintenance door slams in the dark: a big room, long tail
named_door_slam() {
  knock a.wav 90 0.4
  syn n.wav synth 0.09 brownnoise lowpass 1500 fade q 0.001 0.09 0.08
  click l.wav 1600 0.02
  at l.wav l2.wav 0.03
  bell r.wav 180 0.45
  at r.wav r2.wav 0.02
  mix m.wav -v 1 a.wav -v 0.8 n.wav -v 0.5 l2.wav -v 0.15 r2.wav
  room m.wav "$1" 90 -2
}

# six steps on a staircase, a little quicker than on the flat
named_staircase() {
  local list=() i=0
  for t in 0 0.36 0.72 1.08 1.44 1.8; do
    step "s$i.wav"
    fx "s$i.wav" "t$i.wav" pitch "$(( (i % 2) * 60 - 30 ))"
    at "t$i.wav" "p$i.wav" "$t"
    list+=(-v "$(awk "BEGIN{print 1-0.08*$i}")" "p$i.wav"); i=$((i + 1))
  done
  mix m.wav "${list[@]}"
  room m.wav "$1" 65 -3
}

# Ending --------------------------------------------------------------------------

named_ending_capsule_open() {
  knock l.wav 150 0.2
  click c.wav 1800 0.02
  syn h.wav synth 1.4 whitenoise highpass 3000 lowpass 9000 fade q 0.005 1.4 1.1
  at h.wav h2.wav 0.12
  syn s.wav synth 1 brownnoise lowpass 600 tremolo 13 30 fade h 0.2 1 0.4
  at s.wav s2.wav 0.5
  syn hu.wav synth 2 sine 80 sine 160 remix 1v0.5,2v0.2 fade h 0.5 2 0.8
  mix m.wav -v 0.9 l.wav -v 0.5 c.wav -v 0.35 h2.wav -v 0.6 s2.wav -v 0.25 hu.wav
  room m.wav "$1" 50 -6
}

named_ending_capsule_close() {
  syn s.wav synth 0.8 brownnoise lowpass 600 tremolo 13 30 fade h 0.15 0.8 0.2
  knock k.wav 85 0.4
  at k.wav k2.wav 0.78
  bell b.wav 210 0.7
  at b.wav b2.wav 0.78
  syn h.wav synth 0.5 whitenoise highpass 3500 fade q 0.01 0.5 0.4
  at h.wav h2.wav 0.85
  mix m.wav -v 0.7 s.wav -v 1 k2.wav -v 0.2 b2.wav -v 0.2 h2.wav
  room m.wav "$1" 50 -6
}

# a heartbeat (lub-dub) slowing from 66 to 50 beats a minute over a hum
named_ending_heartbeat() {
  syn lub.wav synth 0.12 sine 60-38 fade q 0.005 0.12 0.1
  syn dub.wav synth 0.1 sine 75-45 fade q 0.005 0.1 0.08
  syn lb.wav synth 0.07 sine 150-80 fade q 0.004 0.07 0.06
  syn db.wav synth 0.06 sine 170-90 fade q 0.004 0.06 0.05
  syn nb.wav synth 0.05 brownnoise lowpass 500 fade q 0.002 0.05 0.045
  at dub.wav dub2.wav 0.2
  at db.wav db2.wav 0.2
  mix beat.wav -v 1 lub.wav -v 0.7 dub2.wav -v 0.5 lb.wav -v 0.35 db2.wav -v 0.3 nb.wav
  fx beat.wav beatl.wav lowpass 300
  syn hu.wav synth 4.6 sine 80 sine 120 remix 1v0.4,2v0.2 tremolo 0.5 30 fade h 0.6 4.6 1.6
  local list=(-v 0.12 hu.wav) i=0
  for t in 0.3 1.21 2.21 3.33; do
    at beatl.wav "p$i.wav" "$t"
    list+=(-v "$(awk "BEGIN{print 1-0.15*$i}")" "p$i.wav"); i=$((i + 1))
  done
  mix m.wav "${list[@]}"
  room m.wav "$1" 30 -12
}

named_ending_awakening() {
  midi awakening c.wav
  syn sw.wav synth 2.6 pinknoise highpass 3000 lowpass 8000 fade p 2.4 2.6 0.2
  mix m.wav -v 1 c.wav -v 0.08 sw.wav
  fx m.wav "$1" trim 0 5 fade q 0 5 1.5
}
