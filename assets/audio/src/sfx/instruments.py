"""Instrument scores for the effects that are played on General MIDI
instruments. Usage: instruments.py NAME OUT.mid

Tubes: the grandfather clock's chime tubes, tuned to a C major scale from
C5 (tube 1) up to C6 (tube 8), struck on tubular bells.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from midi import Song  # noqa: E402

TUBES = ["C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"]


def ding():
    # elevator arrival chime: two soft vibraphone notes
    s = Song(100)
    t = s.track("ding", 11, volume=110, reverb=50)
    t.line(0, "E6:1@90 C6:3@80")
    return s, 6


def clockding():
    # a small clock bell answering the right time
    s = Song(100)
    t = s.track("bell", 14, volume=100, reverb=50)
    t.line(0, "G5:3@85")
    g = s.track("glock", 9, volume=70, reverb=50)
    g.line(0, "G6:3@60")
    return s, 5


def clear():
    # solved: a bright rising celesta arpeggio over a harp and a soft chord
    s = Song(100)
    c = s.track("celesta", 8, volume=115, reverb=70)
    c.line(0, "C6:.25@95 E6:.25@95 G6:.25@100 C7:2.5@105")
    g = s.track("glock", 9, volume=75, reverb=70)
    g.line(0.75, "C7+G7:2@70")
    h = s.track("harp", 46, volume=100, reverb=70)
    h.line(0, "C4:.125@70 G4:.125@75 C5:.125@80 E5:.125@85 G5:.125@90 C6:2@95")
    p = s.track("pad", 91, volume=60, reverb=80)   # choir pad
    p.line(0, "C4+G4+E5:3@60")
    return s, 5


def cleardark():
    # a dark solve: low bell, a minor chord and a shadowy pad swell
    s = Song(100)
    b = s.track("bells", 14, volume=105, reverb=80)
    b.line(0, "A3:4@90")
    b.line(0.5, "E4:3.5@60")
    p = s.track("pad", 94, volume=80, reverb=90)   # halo pad
    p.line(0, "A2+E3+C4:4@70")
    v = s.track("strings", 48, volume=70, reverb=80)
    v.ramp(0, 2, 11, 30, 110)
    v.ramp(3, 5, 11, 110, 0)
    v.line(0, "A2+E3+C4+F4:4.5@80")
    return s, 6


def tube(n):
    def build():
        s = Song(100)
        t = s.track("tube", 14, volume=115, reverb=55)
        t.line(0, f"{TUBES[n - 1]}:4@100")
        return s, 6
    return build


SCORES = {"ding": ding, "clockding": clockding, "clear": clear,
          "cleardark": cleardark}
SCORES.update({f"tube{n}": tube(n) for n in range(1, 9)})

if __name__ == "__main__":
    name, out = sys.argv[1], sys.argv[2]
    song, end = SCORES[name]()
    song.write(out, end)
