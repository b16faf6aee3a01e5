"""Tiny standard-library MIDI writer and text-score helpers for the game's
music and instrument effects.

A score is plain Python: make a Song, add Tracks (one General MIDI
instrument each), put notes on them in beats, then write the .mid file.
Notes can be given one by one or as a text line for `Track.line`:

    "E5:1 G5:.5 A5:.5 r:2 C4+E4+G4:4"

`r` is a rest, `+` stacks a chord, the number after `:` is the length in
beats; an optional `@v` sets velocity (e.g. `E5:1@70`).
"""
import struct

NOTE_BASE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46; ints pass through."""
    if isinstance(name, int):
        return name
    n = NOTE_BASE[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return n + 12 * (int(rest) + 1)


def _vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, song, name, channel, program, volume=100, pan=64,
                 reverb=40, chorus=0, bank=0):
        self.song, self.name, self.channel = song, name, channel
        self.events = []  # (tick, order, bytes)
        ch = channel
        self._ev(0, 0, bytes([0xB0 | ch, 0, bank]))
        self._ev(0, 0, bytes([0xC0 | ch, program]))
        self.cc(0, 7, volume)
        self.cc(0, 10, pan)
        self.cc(0, 91, reverb)
        self.cc(0, 93, chorus)

    def _ev(self, tick, order, data):
        self.events.append((int(round(tick)), order, data))

    def _tick(self, beat):
        return beat * self.song.tpb

    def cc(self, beat, number, value):
        self._ev(self._tick(beat), 1, bytes([0xB0 | self.channel, number,
                                             max(0, min(127, int(value)))]))

    def ramp(self, beat0, beat1, number, v0, v1, steps=16):
        """A linear controller ramp (e.g. expression swell, cc 11)."""
        for i in range(steps + 1):
            t = beat0 + (beat1 - beat0) * i / steps
            self.cc(t, number, v0 + (v1 - v0) * i / steps)

    def bend(self, beat, value):
        """Pitch bend, value -8192..8191."""
        v = max(0, min(16383, int(value) + 8192))
        self._ev(self._tick(beat), 1,
                 bytes([0xE0 | self.channel, v & 0x7F, v >> 7]))

    def note(self, beat, length, note, velocity=80):
        p = pitch(note)
        on = self._tick(beat)
        off = self._tick(beat + length)
        self._ev(on, 2, bytes([0x90 | self.channel, p, max(1, min(127, int(velocity)))]))
        self._ev(off, 0, bytes([0x80 | self.channel, p, 0]))

    def chord(self, beat, length, notes, velocity=80):
        for n in notes:
            self.note(beat, length, n, velocity)

    def line(self, beat, text, velocity=80, legato=1.0):
        """Write a text line of notes starting at `beat`; returns the end beat."""
        for token in text.split():
            vel = velocity
            if "@" in token:
                token, v = token.split("@")
                vel = int(v)
            names, length = token.split(":")
            length = float(length)
            if names != "r":
                for n in names.split("+"):
                    self.note(beat, length * legato, n, vel)
            beat += length
        return beat


class Song:
    def __init__(self, bpm, tpb=480, beats_per_bar=4):
        assert 60000000 % bpm == 0, "tempo must be a whole number of microseconds"
        self.bpm, self.tpb, self.beats_per_bar = bpm, tpb, beats_per_bar
        self.tracks = []

    def track(self, name, program, **kw):
        channel = len(self.tracks)
        if channel >= 9:      # skip the GM percussion channel
            channel += 1
        t = Track(self, name, channel, program, **kw)
        self.tracks.append(t)
        return t

    def seconds(self, beats):
        return beats * 60.0 / self.bpm

    def write(self, path, end_beat):
        """Write a format-1 file; every track ends at end_beat (so release
        and reverb tails are rendered)."""
        end_tick = int(round(end_beat * self.tpb))
        chunks = []
        tempo = 60000000 // self.bpm
        meta = (b"\x00\xFF\x51\x03" + struct.pack(">I", tempo)[1:] +
                b"\x00\xFF\x58\x04" + bytes([self.beats_per_bar, 2, 24, 8]) +
                _vlq(end_tick) + b"\xFF\x2F\x00")
        chunks.append(meta)
        for t in self.tracks:
            data = b"\x00\xFF\x03" + _vlq(len(t.name)) + t.name.encode()
            now = 0
            for tick, _, ev in sorted(t.events, key=lambda e: (e[0], e[1])):
                tick = min(tick, end_tick)
                data += _vlq(tick - now) + ev
                now = tick
            data += _vlq(end_tick - now) + b"\xFF\x2F\x00"
            chunks.append(data)
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), self.tpb))
            for c in chunks:
                f.write(b"MTrk" + struct.pack(">I", len(c)) + c)


def repeat_into(song_builder, passes):
    """Call song_builder(offset_beats) once per pass (used to render a loop
    several times in a row so that its seam can be cut cleanly)."""
    for i in range(passes):
        song_builder(i)


def arpeggio(track, beat, notes, pattern, step, length, velocity=55, hold=1.5):
    """Play notes[i] for each i of pattern, one every `step` beats, for
    `length` beats; each note rings `hold` steps."""
    notes = notes.split() if isinstance(notes, str) else notes
    k = 0
    t = beat
    while t < beat + length - 1e-9:
        i = pattern[k % len(pattern)]
        accent = 8 if k == 0 else 0
        track.note(t, step * hold, notes[i], velocity + accent)
        t += step
        k += 1


def render_loop(song, build, loop_beats, passes=3, tail_beats=8):
    """Write the loop `passes` times in a row (build(offset) adds one pass
    starting at beat `offset`) and return the loop length in seconds."""
    for i in range(passes):
        build(i * loop_beats)
    return song, passes * loop_beats + tail_beats, song.seconds(loop_beats)


def main_loop(song, build, loop_beats):
    """Entry point shared by the music scores: write argv[1], print the loop
    length in seconds for the renderer."""
    import sys
    song, end, seconds = render_loop(song, build, loop_beats)
    song.write(sys.argv[1], end)
    print(repr(seconds))
