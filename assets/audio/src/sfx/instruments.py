"""Instrument scores for the effects that are played on General MIDI
instruments. Usage: instruments.py NAME OUT.mid

Tubes: the grandfather clock's chime tubes, tuned to a C major scale from
C5 (tube 1) up to C6 (tube 8), struck on tubular bells. The scores after the
tubes belong to named clips (the ghosts' stings and the ending's last cue).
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


# Scores of the named clips (sfx/named.sh) -----------------------------------


def ghostmoan():
    # the mirror ghost: two sliding oohs a tritone apart over a hollow pad
    s = Song(60)
    v = s.track("oohs", 53, volume=110, reverb=100)
    v.line(0, "E4:3@90")
    v.ramp(0, 0.6, 11, 20, 120)
    v.ramp(2, 3.2, 11, 120, 0)
    for i in range(13):
        v.bend(i * 0.25, -2600 * i / 12)
    w = s.track("oohs2", 53, volume=75, reverb=100)
    w.line(0.3, "Bb4:2.7@70")
    w.ramp(0.3, 1, 11, 20, 110)
    w.ramp(2, 3.2, 11, 110, 0)
    for i in range(11):
        w.bend(0.3 + i * 0.25, -3000 * i / 10)
    p = s.track("pad", 94, volume=70, reverb=100)   # halo pad
    p.line(0, "E2+Bb2:3@70")
    p.ramp(2, 3.2, 11, 127, 0)
    return s, 5


def vanish():
    # a ghost fading away: a falling celesta shimmer
    s = Song(100)
    c = s.track("celesta", 8, volume=90, reverb=90)
    c.line(0, "E7:.25@70 C7:.25@65 A6:.25@60 F6:.25@55 D6:1.5@50")
    return s, 4


def scare():
    # the fish ghost leaps out: orchestra hit, screeching string cluster, drum
    s = Song(60)
    h = s.track("hit", 55, volume=120, reverb=60)
    h.line(0, "C4+C#4+G4:.5@127")
    t = s.track("tremolo", 44, volume=115, reverb=70)
    t.line(0, "C#6+D6+G#6:1.8@120")
    t.ramp(0.3, 1.8, 11, 127, 0)
    d = s.track("timpani", 47, volume=120, reverb=60)
    d.line(0, "C2:1.5@127")
    return s, 3.5


def windowghost():
    # the window ghost drops in: a low piano slam and a swelling string cluster
    s = Song(60)
    p = s.track("piano", 0, volume=120, reverb=70)
    p.line(0, "A0+Bb0+E1+F1:2@127")
    v = s.track("strings", 48, volume=110, reverb=80)
    v.line(0, "E5+F5+Bb5:2.6@110")
    v.ramp(0, 1.8, 11, 30, 127)
    v.ramp(2.2, 2.6, 11, 127, 0)
    b = s.track("bass", 43, volume=110, reverb=70)
    b.line(0, "E1:2.4@110")
    return s, 4


def awakening():
    # the last cue before the eyes open: a warm swell settling on a soft bell
    s = Song(60)
    p = s.track("pad", 89, volume=100, reverb=90)   # warm pad
    p.line(0, "C3+G3+E4:4.2@80")
    p.ramp(0, 2.5, 11, 0, 115)
    p.ramp(3, 4.5, 11, 115, 0)
    c = s.track("celesta", 8, volume=85, reverb=90)
    c.line(1.2, "G5:.35@55 C6:.35@60 E6:.35@65 G6:1.5@70")
    b = s.track("bell", 11, volume=95, reverb=90)   # vibraphone
    b.line(2.6, "C6+G6:2@70")
    return s, 6.5


SCORES = {"ding": ding, "clockding": clockding, "clear": clear,
          "cleardark": cleardark, "ghostmoan": ghostmoan, "vanish": vanish,
          "scare": scare, "windowghost": windowghost, "awakening": awakening}
SCORES.update({f"tube{n}": tube(n) for n in range(1, 9)})

if __name__ == "__main__":
    name, out = sys.argv[1], sys.argv[2]
    song, end = SCORES[name]()
    song.write(out, end)
