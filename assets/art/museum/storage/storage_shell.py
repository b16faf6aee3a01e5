"""The storage room's shell and props shared by its views: concrete walls, bulbs, crates,
shelves, tables, panels, the steel door leaf and gems."""
import math
import os
import random

import artkit as K
from artkit import OUT as ART_OUT, bolt, f, Floor, glow, moon_window, OUTLINE, pool, soft_shadow


OUT = os.path.join(ART_OUT, "storage")   # this folder, unless MUSEUM_ART names another root
# The views and where the scene's ways into them stand, collected while they are drawn
# (written as layout.json).
F = Floor("storage", "Storage room", "")


def out(s, name):
    s.save(os.path.join(OUT, name))


# ---------------------------------------------------------------- the room shell
def concrete_wall(s, x0=0, x1=1920, floor_y=860, pipes=True, y_max=None):
    """Concrete block wall, ceiling beam and pipes between x0 and x1 (the same art for any x range).
    With y_max only the part above y_max is drawn (its gradient is the full wall's)."""
    ym = floor_y if y_max is None else y_max
    s.rect(x0, 0, x1 - x0, ym, s.lg([(0, "#121822"), (0.55 * floor_y / 1080, "#1e2633"), (floor_y / 1080, "#19202b")], 0, 0, 0, 1080, user=True, gid="cwall_u"))
    for r, y in enumerate(range(70, floor_y - 18, 62)):
        if y >= ym:
            break
        s.line(x0, y, x1, y, "#0a0e15", 2, stroke_opacity=0.55)
        s.line(x0, y + 2, x1, y + 2, "#3a475b", 1, stroke_opacity=0.25)
        off = 0 if r % 2 else 95
        for x in range(off, 1920, 190):
            if x0 < x < x1:
                s.line(x, y, x, min(y + 62, floor_y - 18, ym), "#0a0e15", 2, stroke_opacity=0.45)
    s.rect(x0, 0, x1 - x0, 40, "#0b0f16")
    s.rect(x0, 40, x1 - x0, 6, "#2d3746")
    if pipes:
        s.rect(x0, 62, x1 - x0, 18, s.lg([(0, "#6b7586"), (0.4, "#3b4352"), (1, "#171b23")], gid="pipe1"), stroke=OUTLINE, sw=2)
        s.rect(x0, 90, x1 - x0, 10, s.lg([(0, "#7d5a3a"), (0.5, "#4a3321"), (1, "#1e140c")], gid="pipe2"), stroke=OUTLINE, sw=1.5)
        for x in range(140, 1920, 420):
            if x0 <= x and x + 14 <= x1:
                s.rect(x, 56, 14, 30, "#2b313c", stroke=OUTLINE, sw=1.5)
            if x0 <= x + 200 and x + 210 <= x1:
                s.rect(x + 200, 86, 10, 18, "#2b313c", stroke=OUTLINE, sw=1.5)
    if y_max is None:
        s.rect(x0, floor_y - 18, x1 - x0, 18, "#141820")
        s.rect(x0, floor_y - 18, x1 - x0, 2, "#4a5568", fill_opacity=0.5)


def concrete_room(s, floor_y=860, window=None, bulb=None, pipes=True, beam=None):
    """Basement storage room: concrete block wall, pipes, concrete floor."""
    concrete_wall(s, 0, 1920, floor_y, pipes)
    if window:
        wx, wy, ww, wh = window
        moon_window(s, wx, wy, ww, wh, "swin", moon=(0.7, 0.35), frame="#2b3442", panes=(3, 1),
                    beam_to=beam or [(wx, wy + wh), (wx + ww, wy + wh), (wx + ww + 620, floor_y + 220), (wx + 260, floor_y + 220)])
    s.rect(0, floor_y, 1920, 1080 - floor_y, s.lg([(0, "#1a1c21"), (1, "#2c2a2a")], gid="cfloor"))
    for i in range(-12, 13):
        xb = 960 + i * 260
        s.line(960 + (xb - 960) * 0.35, floor_y, xb, 1080, "#0b0b0e", 2, stroke_opacity=0.5)
    for yy in (floor_y + 40, floor_y + 110, floor_y + 210):
        s.line(0, yy, 1920, yy, "#0b0b0e", 2, stroke_opacity=0.4)
    s.path("M300 %s l40 30 l-10 30 l60 40 l20 50" % f(floor_y + 20), "none", stroke="#070709", sw=2, stroke_opacity=0.7)
    if bulb:
        hanging_bulb(s, *bulb)


def hanging_bulb(s, x, y, gid="bulb", pool_y=None, pool_w=700):
    s.line(x, 46, x, y - 24, "#111", 3)
    s.rect(x - 10, y - 28, 20, 14, "#3b3f47", stroke=OUTLINE, sw=2)
    glow(s, gid + "g2", x, y, 260, K.PAL["warm"], 0.22)
    glow(s, gid + "g1", x, y, 70, K.PAL["warm_hot"], 0.55)
    s.ellipse(x, y, 14, 18, "#fff4d8", stroke="#c9a56a", sw=1.5)
    # wire cage
    s.path("M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s M%s %s V%s" % (
        f(x - 10), f(y - 14), f(x - 26), f(y + 6), f(x), f(y + 26), f(x + 10), f(y - 14), f(x + 26), f(y + 6), f(x), f(y + 26),
        f(x), f(y - 14), f(y + 26)), "none", stroke="#2a2a2a", sw=2)
    if pool_y:
        pool(s, gid + "pool", x, pool_y, pool_w / 2, pool_w * 0.09, K.PAL["warm"], 0.22)


def crate(s, x, y, w, h, gid="crate", marks=True):
    s.rect(x + 8, y + h - 6, w, 14, "#000", fill_opacity=0.35)
    s.rect(x, y, w, h, s.lg([(0, "#6a4a2c"), (1, "#3c2816")], gid=gid), stroke=OUTLINE, sw=3)
    for i in range(1, 4):
        s.line(x, y + h * i / 4, x + w, y + h * i / 4, "#24170d", 2)
    s.rect(x, y, 16, h, "#4d341d", stroke=OUTLINE, sw=2)
    s.rect(x + w - 16, y, 16, h, "#4d341d", stroke=OUTLINE, sw=2)
    s.line(x + 16, y + h - 4, x + w - 16, y + 4, "#4d341d", 12)
    s.line(x + 16, y + h - 4, x + w - 16, y + 4, OUTLINE, 1.5, stroke_opacity=0.6)
    if marks:
        K.glyph_row(s, x + 30, y + h * 0.62, w * 0.45, 16, "#1f140b", seed=int(x), opacity=0.7)


def metal_shelf(s, x, y, w, h, levels=4, gid="shelf"):
    for xx in (x, x + w - 10):
        s.rect(xx, y, 10, h, s.lg([(0, "#6d7686"), (1, "#2a303b")], "0%", "0%", "100%", "0%", gid=gid + "p"), stroke=OUTLINE, sw=2)
    for i in range(levels):
        yy = y + 20 + i * (h - 30) / (levels - 1)
        s.rect(x - 4, yy, w + 8, 12, "#4c5464", stroke=OUTLINE, sw=2)
        s.rect(x - 4, yy, w + 8, 2, "#9aa3b3", fill_opacity=0.5)


def box(s, x, y, w, h, col, gid, tape=True):
    s.rect(x, y, w, h, s.lg([(0, col), (1, "#2b2116")], gid=gid), stroke=OUTLINE, sw=2.5)
    if tape:
        s.rect(x + w / 2 - 6, y, 12, h * 0.45, "#a58a5c", fill_opacity=0.6)
    s.line(x + 4, y + 3, x + w - 4, y + 3, "#fff", 1.5, stroke_opacity=0.15)


# ---------------------------------------------------------------- shared storage props
def table(s, cx, ytop, w, h, gid):
    soft_shadow(s, cx + 6, ytop + h + 4, w * 0.6, 14, 0.55)
    for lx in (cx - w / 2 + 14, cx + w / 2 - 26):
        s.rect(lx, ytop + 14, 12, h - 14, s.lg([(0, K.PAL["wood_hi"]), (1, K.PAL["wood_lo"])], "0%", "0%", "100%", "0%", gid=gid + "l"), stroke=OUTLINE, sw=2)
    s.rect(cx - w / 2, ytop, w, 18, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid=gid + "t"), stroke=OUTLINE, sw=3)
    s.line(cx - w / 2 + 4, ytop + 3, cx + w / 2 - 4, ytop + 3, "#b08460", 1.5, stroke_opacity=0.5)


def wood_panel(s, x, y, w, h, gid, col=("#6a4a2c", "#3c2816"), grain=True):
    s.rect(x, y, w, h, s.lg([(0, col[0]), (1, col[1])], "0%", "0%", "30%", "100%", gid=gid), stroke=OUTLINE, sw=3)
    if grain:
        import random
        rnd = random.Random(int(x * 7 + y))
        for i in range(int(h / 14)):
            yy = y + 8 + i * 14 + rnd.random() * 4
            s.path("M%s %s q%s %s %s 0 t%s 0" % (f(x + 6), f(yy), f(w * 0.25), f(rnd.uniform(-5, 5)), f(w * 0.5), f(w * 0.45)),
                   "none", stroke="#20140a", sw=1.2, stroke_opacity=0.35)


DOLL_SYMBOLS = ["moon", "star", "heart", "bell", "fish", "leaf"]


def steel_door_leaf(s, x, y, w, h, gid="sdoor", sign=True):
    s.rect(x, y, w, h, s.lg([(0, "#4c5566"), (0.5, "#6a7588"), (1, "#343b48")], "0%", "0%", "100%", "0%", gid=gid), stroke=OUTLINE, sw=4)
    s.rect(x + 24, y + 30, w - 48, h * 0.4, "none", stroke="#262c37", sw=3)
    s.rect(x + 24, y + h * 0.5, w - 48, h * 0.44, "none", stroke="#262c37", sw=3)
    s.rect(x + w - 46, y + h * 0.46, 14, 60, s.lg([(0, "#c0c8d4"), (1, "#5a6274")], gid=gid + "h"), rx=5, stroke=OUTLINE, sw=2)
    for by in (y + 40, y + h - 40):
        bolt(s, x + 14, by, 5)
    if sign:
        K.glyph_row(s, x + 50, y + 80, w - 100, 22, "#c9b24a", seed=3, sw=4)


def gem(s, cx, cy, r, cols, gid):
    pts = [(cx + r * math.cos(a), cy + r * 0.85 * math.sin(a)) for a in [i * math.pi / 4 + math.pi / 8 for i in range(8)]]
    s.poly(pts, s.lg([(0, cols[0]), (0.5, cols[1]), (1, cols[2])], "0%", "0%", "100%", "100%", gid=gid), stroke=OUTLINE, sw=2)
    s.poly([(cx - r * 0.45, cy - r * 0.35), (cx + r * 0.45, cy - r * 0.35), (cx + r * 0.25, cy + r * 0.3), (cx - r * 0.25, cy + r * 0.3)], cols[0], fill_opacity=0.5)
    s.circle(cx - r * 0.3, cy - r * 0.4, r * 0.12, "#fff", fill_opacity=0.9)
