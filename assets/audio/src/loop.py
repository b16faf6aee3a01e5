"""Cut one seamless loop out of a render that played the loop three times.

Usage: loop.py IN.wav OUT.wav LOOP_SECONDS [CROSSFADE_SECONDS]

The output is the second pass, [L, 2L). Its start already holds the tails
of the first pass (exactly what is heard when the loop wraps round), and its
first few milliseconds are crossfaded from the start of the third pass so the
wrap from the last sample back to the first is continuous.
Reads and writes 16-bit or 32-bit float PCM WAV with the standard library.
"""
import struct
import sys
import wave


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:4] == b"RIFF" and data[8:12] == b"WAVE"
    pos, fmt, frames = 12, None, None
    while pos < len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif cid == b"data":
            frames = body
        pos += 8 + size + (size & 1)
    tag, ch, rate, _, _, bits = fmt
    if tag == 3 or (tag == 0xFFFE and bits == 32):
        n = len(frames) // 4
        samples = list(struct.unpack("<%df" % n, frames[:n * 4]))
    else:
        n = len(frames) // 2
        samples = [s / 32768.0 for s in struct.unpack("<%dh" % n, frames[:n * 2])]
    return ch, rate, samples


def main():
    src, dst, loop_s = sys.argv[1], sys.argv[2], float(sys.argv[3])
    fade_s = float(sys.argv[4]) if len(sys.argv) > 4 else 0.05
    ch, rate, x = read(src)
    L = loop_s * rate
    assert abs(L - round(L)) < 1e-6, "loop must be a whole number of samples"
    L, F = int(round(L)), int(fade_s * rate)
    assert len(x) >= (2 * L + F) * ch, "render too short for three passes"
    y = x[L * ch:2 * L * ch]
    for i in range(F):
        w = i / F
        for c in range(ch):
            k = i * ch + c
            y[k] = x[(2 * L + i) * ch + c] * (1 - w) + y[k] * w
    with wave.open(dst, "wb") as out:
        out.setnchannels(ch)
        out.setsampwidth(2)
        out.setframerate(rate)
        peak = max(abs(v) for v in y) or 1.0
        scale = min(1.0, 0.999 / peak)  # never clip; the level is set later
        out.writeframes(struct.pack("<%dh" % len(y),
                                    *(int(round(v * scale * 32767)) for v in y)))


if __name__ == "__main__":
    main()
