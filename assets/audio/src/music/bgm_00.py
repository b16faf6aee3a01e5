"""Music 0, the title screen: calm and mysterious. D minor, 60 bpm,
16 bars (64 s). A music-box tune over harp arpeggios, a warm pad and soft
low strings; the last bar hangs on A major and wraps back to D minor."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from midi import Song, arpeggio, main_loop  # noqa: E402

BARS = [  # (chord voicing low to high, bass)
    ("D3 A3 E4 F4 A4", "D2"), ("Bb2 F3 A3 D4 F4", "Bb1"),
    ("G2 D3 A3 Bb3 F4", "G1"), ("A2 E3 G3 D4 E4", "A1"),
    ("D3 A3 D4 F4 A4", "D2"), ("C3 A3 C4 F4 A4", "C2"),
    ("Eb3 Bb3 D4 G4 A4", "Eb2"), ("A2 E3 G3 C#4 E4", "A1"),
    ("Bb2 F3 A3 D4 F4", "Bb1"), ("G2 D3 E3 Bb3 D4", "G1"),
    ("F2 A3 D4 F4 A4", "F2"), ("E2 Bb2 D3 G3 D4", "E2"),
    ("Bb2 F3 A3 D4 F4", "Bb1"), ("G2 D3 F3 Bb3 D4", "G1"),
    ("A2 E3 A3 D4 E4", "A1"), ("A2 E3 A3 C#4 E4", "A1"),
]

MELODY = [
    "A5:1.5 G5:.5 F5:1 E5:1", "D5:2 F5:1 A5:1",
    "Bb5:1.5 A5:.5 G5:1 F5:1", "E5:3 r:1",
    "F5:1 A5:1 D6:1.5 C6:.5", "A5:2 G5:1 F5:1",
    "G5:1.5 Bb5:.5 G5:1 Eb5:1", "D5:1 E5:1 C#5:2",
    "r:1 D5:.5 F5:.5 A5:2", "G5:1 E5:1 Bb5:2",
    "A5:1.5 F5:.5 D5:2", "G5:1 Bb5:1 D6:1 C6:1",
    "A5:3 F5:1", "G5:2 Bb5:1 D6:1",
    "D6:2 E6:1 D6:1", "C#6:3 r:1",
]

song = Song(60)
box = song.track("music box", 10, volume=100, pan=70, reverb=75)
echo = song.track("celesta echo", 8, volume=55, pan=40, reverb=90)
harp = song.track("harp", 46, volume=85, pan=54, reverb=70)
pad = song.track("warm pad", 89, volume=70, reverb=80)
low = song.track("low strings", 48, volume=62, pan=60, reverb=70)


def build(off):
    for bar, ((voicing, bass), tune) in enumerate(zip(BARS, MELODY)):
        b = off + bar * 4
        box.line(b, tune, velocity=78)
        if bar % 4 == 3:   # a faint echo of the phrase end
            echo.line(b + 0.5, tune.replace("r:1", "r:1"), velocity=45)
        arpeggio(harp, b, voicing, [0, 1, 2, 3, 4, 3, 2, 1], 0.5, 4, velocity=46, hold=3)
        pad.chord(b, 4.2, voicing.split()[1:], 52)
        low.note(b, 4.1, bass, 58)


main_loop(song, build, 64)
