"""Music 2, the dark museum: tense and uneasy. C minor over a Db shadow,
100 bpm, 32 bars (76.8 s): a pizzicato pulse, a timpani heartbeat,
tremolo strings swelling in and out, a bowed-glass pad and a celesta
motif that leans on minor seconds and the tritone."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from midi import Song, main_loop  # noqa: E402

# four-bar harmony blocks: (tremolo voicing, pulse notes)
BLOCKS = [
    ("C3 G3 Eb4", ["C2", "C2", "G2", "Db2"]),
    ("C3 Ab3 Eb4", ["C2", "C2", "Ab2", "G2"]),
    ("C3 F3 Ab3 Db4", ["C2", "C2", "F2", "Db2"]),
    ("B2 F3 D4 Ab4", ["B1", "B1", "F2", "G2"]),
    ("C3 G3 Eb4 D5", ["C2", "C2", "G2", "Db2"]),
    ("Db3 Ab3 F4 C5", ["Db2", "Db2", "Ab2", "C2"]),
    ("C3 F#3 Eb4 A4", ["C2", "C2", "F#2", "G2"]),
    ("B2 G3 D4 F4 Ab4", ["B1", "B1", "G2", "Db2"]),
]
MOTIFS = ["G5:1 Ab5:1 G5:1 D5:3 r:10", "r:8 Eb6:1 D6:1 Ab5:4 r:2",
          "C6:.5 Db6:.5 C6:1 G5:2 F#5:4 r:8", "r:4 B5:1 C6:1 Ab5:2 G5:6 r:2"]

song = Song(100)
pizz = song.track("pizzicato", 45, volume=92, pan=52, reverb=50)
timp = song.track("timpani", 47, volume=85, reverb=60)
trem = song.track("tremolo strings", 44, volume=88, pan=70, reverb=70)
glass = song.track("bowed glass", 92, volume=62, pan=44, reverb=85)
cel = song.track("celesta", 8, volume=84, pan=80, reverb=90)
low = song.track("contrabass", 43, volume=75, reverb=60)


def build(off):
    for n, (voicing, pulse) in enumerate(BLOCKS):
        b = off + n * 16
        notes = voicing.split()
        # tremolo strings swell over each block and fall away by its end
        trem.chord(b, 15.5, notes, 70)
        trem.ramp(b, b + 8, 11, 25, 100 if n % 2 else 85, 16)
        trem.ramp(b + 8, b + 15.5, 11, 100 if n % 2 else 85, 25, 16)
        glass.chord(b, 16, notes[-2:], 55)
        low.note(b, 15.8, pulse[0], 55)
        for bar in range(4):
            bb = b + bar * 4
            # restless eighth-note pulse
            p = pulse[bar]
            for k in range(8):
                v = 68 if k in (0, 3, 6) else 48
                pizz.note(bb + k * 0.5, 0.4, p if k != 7 else pulse[(bar + 1) % 4], v)
            # heartbeat: lub-dub on beat 1, softer on beat 3
            timp.note(bb, 0.5, "C2", 70)
            timp.note(bb + 0.4, 0.5, "C2", 50)
            if n >= 4:
                timp.note(bb + 2, 0.5, "C2", 45)
        cel.line(b, MOTIFS[n % 4], velocity=62 if n < 4 else 72)


main_loop(song, build, 128)
