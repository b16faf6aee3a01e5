"""Music 3, the ending: warm and resolving. F major, 75 bpm, 24 bars
(76.8 s): a piano tune over broken chords, warm strings, a horn
countermelody and a harp; every pass closes on a full cadence to F."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from midi import Song, arpeggio, main_loop  # noqa: E402

BARS = [  # (broken-chord notes low to high, string voicing)
    ("F2 C3 A3 C4 F4", "F3 A3 C4"), ("E2 C3 G3 C4 E4", "E3 G3 C4"),
    ("D2 A2 F3 C4 F4", "D3 F3 C4"), ("Bb1 F2 D3 A3 D4", "D3 F3 A3"),
    ("A1 F2 C3 A3 C4", "C3 F3 A3"), ("G1 D2 Bb2 F3 Bb3", "D3 F3 Bb3"),
    ("C2 G2 F3 Bb3 C4", "F3 Bb3 C4"), ("C2 G2 E3 Bb3 C4", "E3 Bb3 C4"),
    ("Bb1 F2 D3 F3 Bb3", "D3 F3 Bb3"), ("C2 G2 E3 G3 C4", "E3 G3 C4"),
    ("A1 E2 C3 G3 C4", "C3 E3 G3"), ("D2 A2 F3 A3 C4", "D3 F3 A3"),
    ("G1 D2 Bb2 F3 Bb3", "D3 F3 Bb3"), ("C2 G2 E3 Bb3 C4", "E3 G3 Bb3"),
    ("F2 C3 A3 C4 F4", "F3 A3 C4"), ("F2 C3 A3 C4 F4", "F3 A3 C4"),
    ("F2 C3 A3 C4 F4", "F3 A3 C4"), ("A1 E2 C3 E3 A3", "C3 E3 A3"),
    ("Bb1 F2 D3 F3 Bb3", "D3 F3 Bb3"), ("C2 A2 F3 A3 C4", "F3 A3 C4"),
    ("G1 D2 Bb2 F3 Bb3", "D3 F3 Bb3"), ("C2 G2 E3 Bb3 E4", "E3 Bb3 C4"),
    ("F2 C3 A3 C4 F4", "F3 A3 C4"), ("F2 C3 A3 C4 F4", "F3 A3 C4"),
]
TUNE = [
    "A5:2 G5:1 F5:1", "E5:2 G5:2", "F5:1.5 E5:.5 D5:1 C5:1", "D5:3 r:1",
    "C5:1 F5:1 A5:1 C6:1", "Bb5:2 A5:1 G5:1", "F5:2 G5:1 A5:1", "G5:3 r:1",
    "F5:1 Bb5:1 D6:1.5 C6:.5", "C6:2 E5:1 G5:1", "A5:1.5 G5:.5 E5:2", "F5:2 A5:1 C6:1",
    "Bb5:2 A5:1 G5:1", "E5:2 G5:1 Bb5:1", "A5:4", "r:4",
    "C6:2 A5:1 F5:1", "E5:2 C5:1 E5:1", "D5:1 F5:1 Bb5:1.5 A5:.5", "A5:2 F5:2",
    "G5:1 Bb5:1 D6:1 C6:1", "Bb5:2 A5:1 G5:1", "F5:3 r:1", "r:4",
]
HORN = "r:32 D4:4 E4:4 C4:4 F4:4 D4:4 E4:4 F4:4 r:4 r:32"

song = Song(75)
piano = song.track("piano", 0, volume=96, pan=62, reverb=60)
keys = song.track("piano chords", 0, volume=70, pan=50, reverb=60)
strings = song.track("strings", 48, volume=72, reverb=75)
horn = song.track("horn", 60, volume=64, pan=44, reverb=70)
harp = song.track("harp", 46, volume=70, pan=76, reverb=75)
cel = song.track("celesta", 8, volume=55, pan=80, reverb=85)


def build(off):
    for bar, ((broken, voicing), tune) in enumerate(zip(BARS, TUNE)):
        b = off + bar * 4
        piano.line(b, tune, velocity=72)
        arpeggio(keys, b, broken, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 4, velocity=40, hold=2)
        strings.chord(b, 4.05, voicing.split(), 56)
    horn.line(off, HORN, velocity=60)
    # a harp run into the middle part and a last sparkle on the cadence
    harp.line(off + 60, "F4:.25 A4:.25 C5:.25 F5:.25 A5:.25 C6:.25 F6:2.5", velocity=55)
    harp.line(off + 88, "C5+F5+A5:4", velocity=50)
    cel.line(off + 88, "A6:1 F6:1 C6:2", velocity=45)
    strings.ramp(off + 84, off + 92, 11, 100, 80, 8)
    strings.ramp(off + 92, off + 96, 11, 80, 100, 8)


main_loop(song, build, 96)
