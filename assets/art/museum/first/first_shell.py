"""The first floor's shell and pieces shared by its views: the hall, doors, benches, plants,
the pigeon, the little icons of the exhibits, and cropping a piece out of a drawn picture."""
import math
import os

import artkit as K
from artkit import OUT as ART_OUT, cornice, f, Floor, moon_window, OUTLINE, plank_floor, soft_shadow, symbol, tile_floor, wainscot, wall


OUT = os.path.join(ART_OUT, "first")   # this folder, unless MUSEUM_ART names another root
# The views and where the scene's ways into them stand, collected while they are drawn
# (written as layout.json).
F = Floor("first", "First floor", "")
FLOOR = 800


def out(s, name):
    s.save(os.path.join(OUT, name))


def hall(s, floor=FLOOR, window=None, wallcol=None, tiles=True):
    if wallcol:
        wall(s, floor - 180, "wall", *wallcol)
    else:
        wall(s, floor - 180)
    cornice(s)
    wainscot(s, floor - 180, floor)
    if window:
        moon_window(s, *window, gid="fwin", frame="#3a2a1e",
                    beam_to=[(window[0], window[1] + window[3]), (window[0] + window[2], window[1] + window[3]),
                             (window[0] + window[2] + 380, 1080), (window[0] - 120, 1080)])
    if tiles:
        tile_floor(s, floor, 1080)
    else:
        plank_floor(s, floor, 1080)


def gold(s):
    return s.lg([(0, K.PAL["brass_hi"]), (0.45, K.PAL["brass"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="gold")


def door_frame(s, x, y, w, h, gid):
    s.rect(x - 26, y - 30, w + 52, h + 30, s.lg([(0, "#4a3020"), (1, "#2a1a10")], gid=gid), stroke=OUTLINE, sw=4)
    s.rect(x, y, w, h, "#07080b", stroke=OUTLINE, sw=3)


def wood_door(s, x, y, w, h, gid="wdoor", sign=None, lever=True):
    s.rect(x, y, w, h, s.lg([(0, "#3e281b"), (0.7, "#523623"), (1, "#2c1c12")], "0%", "0%", "100%", "0%", gid=gid), stroke=OUTLINE, sw=4)
    for (px, py, pw, ph) in ((x + 24, y + 30, w / 2 - 36, h * 0.42), (x + w / 2 + 12, y + 30, w / 2 - 36, h * 0.42),
                             (x + 24, y + h * 0.52, w / 2 - 36, h * 0.42), (x + w / 2 + 12, y + h * 0.52, w / 2 - 36, h * 0.42)):
        s.rect(px, py, pw, ph, s.lg([(0, "#33211a"), (1, "#45301f")], gid=gid + "p"), stroke=OUTLINE, sw=3)
        s.line(px + 3, py + 3, px + pw - 3, py + 3, "#9a6e4c", 1.5, stroke_opacity=0.6)
    s.rect(x + w - 40, y + h * 0.47, 20, 60, gold(s), rx=8, stroke=OUTLINE, sw=2.5)
    if lever:
        s.path("M%s %s h-34 q-8 0 -8 8 v4 h42" % (f(x + w - 30), f(y + h * 0.5)), gold(s), stroke=OUTLINE, sw=2.5)
    s.circle(x + w - 30, y + h * 0.47 + 44, 4, "#0c0a0c")
    if sign:
        sx, sy = sign
        s.rect(sx - 80, sy - 55, 160, 110, "#e8e0cc", rx=6, stroke=OUTLINE, sw=3)
        s.circle(sx, sy - 12, 30, "#c0302a", stroke=OUTLINE, sw=2)
        s.rect(sx - 20, sy - 18, 40, 12, "#fff")
        K.glyph_row(s, sx - 62, sy + 36, 124, 14, "#2a2620", seed=41, sw=3)


def bench(s, cx, y):
    soft_shadow(s, cx, y + 90, 200, 14, 0.5)
    s.rect(cx - 190, y, 380, 24, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid="bench"), stroke=OUTLINE, sw=3)
    for lx in (cx - 170, cx + 150):
        s.rect(lx, y + 24, 20, 66, "#2a1a10", stroke=OUTLINE, sw=2)


def plant(s, cx, y):
    soft_shadow(s, cx, y + 120, 60, 10, 0.5)
    for i in range(9):
        a = math.pi * (0.15 + 0.7 * i / 8)
        s.path("M%s %s q%s %s %s %s" % (f(cx), f(y), f(60 * math.cos(a)), f(-160 * math.sin(a)), f(130 * math.cos(a)), f(-120 * math.sin(a) + 30)),
               "none", stroke="#2a5a3a", sw=12, stroke_linecap="round")
    s.path("M%s %s h100 l-14 120 h-72 Z" % (f(cx - 50), f(y)), s.lg([(0, "#8a5a3a"), (1, "#4a2c18")], gid="pot"), stroke=OUTLINE, sw=3)


def pigeon(s, cx, cy, k, flying=False):
    body = s.lg([(0, "#a8adb8"), (1, "#5a606c")], gid="pgb")
    s.ellipse(cx, cy, 30 * k, 18 * k, body, stroke=OUTLINE, sw=2)
    s.path("M%s %s l%s %s l%s %s Z" % (f(cx + 24 * k), f(cy - 2 * k), f(22 * k), f(-6 * k), f(-4 * k), f(14 * k)), "#4a505c", stroke=OUTLINE, sw=1.5)
    s.circle(cx - 26 * k, cy - 14 * k, 11 * k, "#7a808c", stroke=OUTLINE, sw=2)
    s.circle(cx - 29 * k, cy - 16 * k, 2.2 * k, "#e88a2a")
    s.path("M%s %s l%s %s l%s %s Z" % (f(cx - 37 * k), f(cy - 15 * k), f(-8 * k), f(3 * k), f(8 * k), f(2 * k)), "#d8b08a")
    if flying:
        s.path("M%s %s q%s %s %s %s q%s %s %s %s Z" % (f(cx - 6 * k), f(cy - 8 * k), f(10 * k), f(-40 * k), f(40 * k), f(-46 * k), f(-10 * k), f(30 * k), f(-20 * k), f(46 * k)), "#8a909c", stroke=OUTLINE, sw=2)
    else:
        s.line(cx - 6 * k, cy + 16 * k, cx - 8 * k, cy + 26 * k, "#c86a5a", 2.5 * k)
        s.line(cx + 6 * k, cy + 16 * k, cx + 4 * k, cy + 26 * k, "#c86a5a", 2.5 * k)


def thing_icon(s, t, cx, cy, ink):
    if t == "flower":
        for i in range(5):
            a = i * 2 * math.pi / 5
            s.circle(cx + 18 * math.cos(a), cy - 10 + 18 * math.sin(a), 12, "none", stroke=ink, sw=4)
        s.line(cx, cy + 10, cx, cy + 50, ink, 4)
    elif t == "glass":
        s.path("M%s %s h50 q0 40 -25 50 q-25 -10 -25 -50 Z M%s %s v30 m-18 0 h36" % (f(cx - 25), f(cy - 30), f(cx), f(cy + 20)), "none", stroke=ink, sw=4)
    elif t == "fruit":
        for dx, dy in ((-14, 0), (14, 0), (0, -20), (0, 20), (-10, 36)):
            s.circle(cx + dx, cy + dy - 10, 13, "none", stroke=ink, sw=4)
    else:
        s.path("M%s %s h16 v20 q16 10 16 30 v40 h-48 v-40 q0 -20 16 -30 Z" % (f(cx - 8), f(cy - 40)), "none", stroke=ink, sw=4)


def face_icon(s, cx, cy, ink, age):
    s.circle(cx, cy, 40, "none", stroke=ink, sw=4)
    s.circle(cx - 14, cy - 8, 4, ink)
    s.circle(cx + 14, cy - 8, 4, ink)
    s.path("M%s %s q14 %s 28 0" % (f(cx - 14), f(cy + 16), f(8 - age * 3)), "none", stroke=ink, sw=3)
    for i in range(age):
        s.line(cx - 24 + i * 8, cy - 26, cx - 20 + i * 8, cy - 20, ink, 2)


def tile_motif(s, n, cx, cy, r, ink):
    if n == 0:      # moon
        symbol(s, "moon", cx, cy, r, ink)
    elif n == 3:    # star
        symbol(s, "star", cx, cy, r, ink)
    elif n == 4:    # key
        s.circle(cx - r * 0.4, cy, r * 0.4, "none", stroke=ink, sw=max(1.5, r * 0.16))
        s.path("M%s %s h%s v%s m%s %s v%s" % (f(cx), f(cy), f(r), f(r * 0.4), f(-r * 0.35), f(-r * 0.4), f(r * 0.3)), "none", stroke=ink, sw=max(1.5, r * 0.16))
    elif n == 5:    # eye
        s.path("M%s %s q%s %s %s 0 q%s %s %s 0 Z" % (f(cx - r), f(cy), f(r), f(-r * 0.9), f(2 * r), f(-r), f(r * 0.9), f(-2 * r)), "none", stroke=ink, sw=max(1.5, r * 0.14))
        s.circle(cx, cy, r * 0.3, ink)
    elif n == 6:    # sun
        s.circle(cx, cy, r * 0.45, ink)
        for i in range(8):
            a = i * math.pi / 4
            s.line(cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), ink, max(1.5, r * 0.14))
    elif n == 8:    # fish
        s.path("M%s %s q%s %s %s 0 q%s %s %s 0 Z M%s %s l%s %s v%s Z" % (f(cx - r), f(cy), f(r * 0.8), f(-r * 0.9), f(r * 1.4), f(-r * 0.6), f(r * 0.9), f(-r * 1.4),
                                                                       f(cx + r * 0.4), f(cy), f(r * 0.6), f(-r * 0.5), f(r)), ink)


def scissors(s, cx, cy):
    s.circle(cx - 60, cy - 20, 20, "none", stroke="#c03a3a", sw=8)
    s.circle(cx - 60, cy + 22, 20, "none", stroke="#c03a3a", sw=8)
    s.path("M%s %s L%s %s L%s %s Z" % (f(cx - 40), f(cy - 14), f(cx + 80), f(cy + 6), f(cx - 30), f(cy + 2)), s.lg([(0, "#e8eef4"), (1, "#7a8494")], gid="blade"), stroke=OUTLINE, sw=2)
    s.path("M%s %s L%s %s L%s %s Z" % (f(cx - 40), f(cy + 16), f(cx + 80), f(cy - 4), f(cx - 30), f(cy - 2)), s.lg([], gid="blade"), stroke=OUTLINE, sw=2)
    s.circle(cx - 22, cy + 1, 5, "#3a3a3a")


def gem(s, cx, cy, r, cols, gid):
    pts = [(cx + r * math.cos(a), cy + r * 0.85 * math.sin(a)) for a in [i * math.pi / 4 + math.pi / 8 for i in range(8)]]
    s.poly(pts, s.lg([(0, cols[0]), (0.5, cols[1]), (1, cols[2])], "0%", "0%", "100%", "100%", gid=gid), stroke=OUTLINE, sw=2)
    s.circle(cx - r * 0.3, cy - r * 0.4, r * 0.12, "#fff", fill_opacity=0.9)


# ---------------------------------------------------------------- lounge and stove exhibit pieces
def crop(name_in, name_out, x, y, w, h):
    """A piece of a drawn picture, cut out by its view box: laid over sprites that must
    seem to pass behind that part of the picture (the basin's front, the drain)."""
    text = open(os.path.join(OUT, name_in)).read()
    head_end = text.index(">", text.index("<svg")) + 1
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">' % (
        f(w), f(h), f(x), f(y), f(w), f(h))
    with open(os.path.join(OUT, name_out), "w") as fh:
        fh.write(head + text[head_end:])
