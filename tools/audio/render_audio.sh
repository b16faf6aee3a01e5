#!/usr/bin/env bash
# Regenerates every sound effect and music clip of the game, from scratch,
# out of the readable sources in assets/audio/src:
#   - effects: sox recipes (src/sfx/recipes.sh) and instrument scores
#     (src/sfx/instruments.py) rendered with fluidsynth;
#   - music: Python scores (src/music/bgm_NN.py) that write MIDI files,
#     rendered with fluidsynth and cut into seamless loops (src/loop.py);
#   - named clips (effects that components hold as a clip of their own,
#     listed in src/named.tsv): recipes in src/sfx/named.sh, finished like
#     the numbered effects.
# Then writes assets/audio/clips.json and the clip tables of its README,
# with the lengths measured from every clip file on disk.
#
# Needs: sox, fluidsynth, fluid-soundfont-gm, vorbis-tools, python3
# (standard library only). Noise is seeded and the encoder serial numbers
# are fixed, so the same tools give the same files.
#
# Usage: tools/audio/render_audio.sh [TARGET...]   (default: everything)
#   TARGET: an sfx number (5), a music number (m1), a named clip's name
#   (sheep_bleat), or "named" for every named clip.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
AUDIO=$ROOT/assets/audio
SRC=$AUDIO/src
SF2=${SF2:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
PY=${PYTHON:-$(command -v /usr/bin/python3 || command -v python3)}
SFX_QUALITY=2     # oggenc -q for effects (mono)
BGM_QUALITY=1     # oggenc -q for music (stereo)

for tool in sox soxi fluidsynth oggenc; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
[[ -f $SF2 ]] || { echo "missing sound font: $SF2 (fluid-soundfont-gm)" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export LC_ALL=C

# fluid MID WAV : render a MIDI file, chorus off (its LFO would break loops)
fluid() {
  fluidsynth -q -ni -C0 -R1 \
    -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=0.8 \
    -r 44100 -g 0.6 -T wav -O float -F "$2" "$SF2" "$1" >/dev/null
}
# midi NAME WAV : render one of the instrument scores for effects
midi() {
  "$PY" "$SRC/sfx/instruments.py" "$1" "$WORK/$1.mid"
  fluid "$WORK/$1.mid" "$2"
}
export -f fluid midi

# shellcheck source=../../assets/audio/src/sfx/recipes.sh
source "$SRC/sfx/recipes.sh"
# shellcheck source=../../assets/audio/src/sfx/named.sh
source "$SRC/sfx/named.sh"

mkdir -p "$AUDIO/sfx" "$AUDIO/bgm" "$AUDIO/named"

# finish_sfx RAW PEAK OUT.ogg SERIAL : trim, edge fades, mono 44.1 kHz, level
finish_sfx() {
  local raw=$1 peak=$2 out=$3 serial=$4 wav=$WORK/final.wav trimmed=$WORK/trimmed.wav
  sox -R -V1 "$raw" -b 32 -e floating-point "$trimmed" remix - rate -v 44100 highpass 20 \
    silence 1 0.0005 -50d reverse silence 1 0.001 -70d reverse
  sox -R -V1 "$trimmed" -b 16 "$wav" fade q 0.002 "$(soxi -D "$trimmed")" 0.03 norm "$peak"
  oggenc -Q -q "$SFX_QUALITY" --serial "$serial" -o "$out" "$wav"
}

render_sfx() {
  local num=$1 peak=$2 name
  name=$(printf 'sfx_%03d' "$num")
  mkdir -p "$WORK/$name"
  ( cd "$WORK/$name" && "$name" raw.wav )
  finish_sfx "$WORK/$name/raw.wav" "$peak" "$AUDIO/sfx/$name.ogg" "$((1000 + num))"
  echo "  $name.ogg  $(soxi -D "$AUDIO/sfx/$name.ogg") s"
}

render_bgm() {
  local num=$1 peak=$2 name loop
  name=$(printf 'bgm_%02d' "$num")
  loop=$("$PY" "$SRC/music/$name.py" "$WORK/$name.mid")
  fluid "$WORK/$name.mid" "$WORK/$name.raw.wav"
  # Bus compression and a limiter before the cut: all three passes go through
  # them, so the dynamics are in the same state on both sides of the seam.
  sox -R -V1 "$WORK/$name.raw.wav" -b 32 -e floating-point "$WORK/$name.render.wav" \
    norm -3 compand 0.001,0.3 6:-90,-90,-40,-40,-24,-28,0,-24 0 -90 0 \
    norm -3 compand 0.00005,0.08 2:-90,-90,-18,-18,0,-14 0 -90 0
  "$PY" "$SRC/loop.py" "$WORK/$name.render.wav" "$WORK/$name.loop.wav" "$loop"
  sox -R -V1 "$WORK/$name.loop.wav" -b 16 "$WORK/$name.wav" norm "$peak"
  oggenc -Q -q "$BGM_QUALITY" --serial "$((2000 + num))" -o "$AUDIO/bgm/$name.ogg" "$WORK/$name.wav"
  echo "  $name.ogg  $(soxi -D "$AUDIO/bgm/$name.ogg") s (loop)"
}

# The Ogg serial number of a named clip comes from its name, so adding or
# reordering named clips leaves the others byte for byte the same.
render_named() {
  local name=$1 peak=$2 serial
  serial=$(( 3000000 + $(printf '%s' "$name" | cksum | cut -d' ' -f1) % 1000000 ))
  mkdir -p "$WORK/named_$name"
  ( cd "$WORK/named_$name" && "named_$name" raw.wav )
  finish_sfx "$WORK/named_$name/raw.wav" "$peak" "$AUDIO/named/$name.ogg" "$serial"
  echo "  named/$name.ogg  $(soxi -D "$AUDIO/named/$name.ogg") s"
}

only=" $* "
while IFS=$'\t' read -r kind num peak _; do
  [[ $kind == \#* || -z $kind ]] && continue
  if [[ $# -gt 0 ]]; then
    [[ $kind == sfx && $only == *" $num "* ]] || [[ $kind == bgm && $only == *" m$num "* ]] || continue
  fi
  case $kind in
    sfx) render_sfx "$num" "$peak" ;;
    bgm) render_bgm "$num" "$peak" ;;
  esac
done < "$SRC/manifest.tsv"

while IFS=$'\t' read -r name peak _; do
  [[ $name == \#* || -z $name ]] && continue
  if [[ $# -gt 0 ]]; then
    [[ $only == *" named "* || $only == *" $name "* ]] || continue
  fi
  render_named "$name" "$peak"
done < "$SRC/named.tsv"

# Lengths of every clip on disk, for the index and the README tables.
LENGTHS=$WORK/lengths.tsv
: > "$LENGTHS"
while IFS=$'\t' read -r kind num _; do
  [[ $kind == \#* || -z $kind ]] && continue
  if [[ $kind == sfx ]]; then file=$(printf 'sfx/sfx_%03d.ogg' "$num"); else file=$(printf 'bgm/bgm_%02d.ogg' "$num"); fi
  printf '%s %s %s\n' "$kind" "$num" "$(soxi -D "$AUDIO/$file")" >> "$LENGTHS"
done < "$SRC/manifest.tsv"
while IFS=$'\t' read -r name _; do
  [[ $name == \#* || -z $name ]] && continue
  printf 'named %s %s\n' "$name" "$(soxi -D "$AUDIO/named/$name.ogg")" >> "$LENGTHS"
done < "$SRC/named.tsv"
"$PY" "$SRC/write_index.py" "$AUDIO" "$LENGTHS"
echo "wrote $AUDIO/clips.json"
