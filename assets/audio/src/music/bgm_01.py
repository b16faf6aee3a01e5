"""Music 1, in the museum: an unobtrusive night loop with a soft melody.
A minor, 75 bpm, 24 bars (76.8 s): vibraphone tune (flute in the middle
part) over electric-piano pulses, a fingered bass and slow strings."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from midi import Song, main_loop  # noqa: E402

CHORDS = {  # electric-piano voicing, bass root, bass fifth
    "Am9": ("G3 C4 E4 B4", "A1", "E2"), "Fmaj7": ("A3 C4 E4 G4", "F1", "C2"),
    "Dm9": ("F3 A3 C4 E4", "D2", "A1"), "E7sus4": ("D4 E4 A4 B4", "E1", "B1"),
    "E7": ("D4 E4 G#4 B4", "E1", "B1"), "Bm7b5": ("A3 D4 F4 B4", "B1", "F2"),
    "G6": ("B3 D4 E4 G4", "G1", "D2"), "Em7": ("G3 B3 D4 E4", "E1", "B1"),
    "G7": ("B3 D4 F4 G4", "G1", "D2"), "Cmaj7": ("G3 B3 C4 E4", "C2", "G1"),
    "Esus4": ("B3 E4 A4 B4", "E1", "B1"),
}
# one entry per bar: a chord, or two chords of two beats each
BARS = ["Am9", "Fmaj7", "Dm9", ("E7sus4", "E7"), "Am9", "Fmaj7", "Bm7b5", "E7",
        "Fmaj7", "G6", "Em7", "Am9", "Dm9", "G7", "Cmaj7", ("E7sus4", "E7"),
        "Am9", "Fmaj7", "Dm9", ("E7sus4", "E7"), "Fmaj7", "Dm9", "Esus4", "E7"]
VIBES = ["r:1 E5:1 G5:1 A5:1", "C6:2 B5:1 A5:1", "F5:1.5 E5:.5 D5:1 E5:1", "B4:3 r:1",
         "r:1 E5:1 A5:1 B5:1", "C6:1.5 E6:.5 C6:1 A5:1", "D6:1 C6:1 B5:1 A5:1", "G#5:3 r:1"]
FLUTE = ["A5:2 G5:1 F5:1", "E5:2 D5:1 E5:1", "G5:1.5 B5:.5 A5:1 G5:1", "E5:3 r:1",
         "F5:1 A5:1 C6:1 A5:1", "B5:2 G5:1 F5:1", "E5:2 G5:1 B5:1", "G#5:2 B5:1 D6:1"]
VIBES2 = ["C6:1.5 B5:.5 A5:1 E5:1", "A5:2 G5:1 F5:1", "E5:1 F5:1 A5:1 D6:1", "B5:3 r:1",
          "C6:1 A5:1 F5:1 E5:1", "D5:2 F5:1 A5:1", "A5:2 B5:1 A5:1", "G#5:2 r:2"]

song = Song(75)
vib = song.track("vibraphone", 11, volume=92, pan=72, reverb=70)
flute = song.track("flute", 73, volume=78, pan=58, reverb=75)
ep = song.track("electric piano", 4, volume=80, pan=50, reverb=60)
bass = song.track("bass", 32, volume=88, reverb=30)
strings = song.track("slow strings", 49, volume=58, reverb=80)


def comp(b, name, length):
    voicing, root, fifth = CHORDS[name]
    notes = voicing.split()
    ep.chord(b, min(2, length), notes, 46)
    if length > 2:
        ep.chord(b + 2.5, 1.4, notes, 38)
    bass.note(b, min(2, length) - 0.1, root, 62)
    if length > 2:
        bass.note(b + 2, 1.4, fifth, 52)
    strings.chord(b, length + 0.05, [notes[0], notes[-1]], 50)


def build(off):
    for bar, chord in enumerate(BARS):
        b = off + bar * 4
        if isinstance(chord, tuple):
            comp(b, chord[0], 2)
            comp(b + 2, chord[1], 2)
        else:
            comp(b, chord, 4)
    for i, (v, f, v2) in enumerate(zip(VIBES, FLUTE, VIBES2)):
        vib.line(off + i * 4, v, velocity=70)
        flute.line(off + 32 + i * 4, f, velocity=64)
        vib.line(off + 64 + i * 4, v2, velocity=66)
    flute.ramp(off + 32, off + 34, 11, 70, 110, 8)


main_loop(song, build, 96)
