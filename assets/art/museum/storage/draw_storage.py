"""Writes the storage room's SVG art (backgrounds and sprites) into this folder.

Run: python3 assets/art/museum/storage/draw_storage.py
Layout and click areas: docs/museum/storage.md.
"""
import os
import sys
import math

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from artkit import (  # noqa: E402
    bolt, f, frame, glow, moon_window, OUTLINE, pool, soft_shadow, spot_cone, spot_lamp, Svg,
    vignette)
import artkit as K  # noqa: E402

OUT = HERE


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


# ---------------------------------------------------------------- slot 1: the arrival
EL_X, EL_TOP, EL_BOT, EL_W = 960, 250, 870, 335


def elevator_wall(s):
    """The wall around the elevator: lintel with floor dial, jambs and pockets (front layer)."""
    x0, x1 = EL_X - EL_W / 2, EL_X + EL_W / 2
    steel = s.lg([(0, "#3a4252"), (0.5, "#5b6577"), (1, "#2a303c")], "0%", "0%", "100%", "0%", gid="elsteel")
    # pockets: the same wall, drawn again in front so that the open leaves slide behind it
    concrete_wall(s, 600, x0, 860)
    concrete_wall(s, x1, 1320, 860)
    concrete_wall(s, x0, x1, 860, y_max=EL_TOP)
    call_panel(s)
    # steel portal
    s.rect(x0 - 46, EL_TOP - 96, EL_W + 92, 96, steel, stroke=OUTLINE, sw=4)
    s.rect(x0 - 46, EL_TOP - 96, 46, EL_BOT - EL_TOP + 96, steel, stroke=OUTLINE, sw=4)
    s.rect(x1, EL_TOP - 96, 46, EL_BOT - EL_TOP + 96, steel, stroke=OUTLINE, sw=4)
    s.line(x0 - 38, EL_TOP - 88, x1 + 38, EL_TOP - 88, "#b6c0d0", 2, stroke_opacity=0.45)
    for bx in (x0 - 23, x1 + 23):
        for by in range(EL_TOP - 60, EL_BOT, 90):
            bolt(s, bx, by, 4)
    # brass floor dial (needle shows the storage floor)
    cx, cy = EL_X, EL_TOP - 30
    s.path("M%s %s A70 70 0 0 1 %s %s Z" % (f(cx - 70), f(cy), f(cx + 70), f(cy)),
           s.lg([(0, K.PAL["brass_hi"]), (0.5, K.PAL["brass"]), (1, K.PAL["brass_lo"])], gid="dial"), stroke=OUTLINE, sw=3)
    s.path("M%s %s A56 56 0 0 1 %s %s Z" % (f(cx - 56), f(cy), f(cx + 56), f(cy)), "#f0e6c8", stroke="#6e4a18", sw=2)
    for i in range(6):
        a = math.pi * (1 - i / 5)
        s.line(cx + 44 * math.cos(a), cy - 44 * math.sin(a), cx + 54 * math.cos(a), cy - 54 * math.sin(a), "#3a2a12", 3)
        s.circle(cx + 36 * math.cos(a), cy - 36 * math.sin(a), 3.2, "#3a2a12" if i else "#b0302a")
    s.line(cx, cy, cx - 40, cy - 10, "#1a1208", 4, stroke_linecap="round")
    s.circle(cx, cy, 7, K.PAL["brass_lo"], stroke=OUTLINE, sw=2)
    # threshold
    s.rect(x0 - 46, EL_BOT - 4, EL_W + 92, 14, "#6f7684", stroke=OUTLINE, sw=2.5)


def cabin_interior(s):
    x0 = EL_X - EL_W / 2
    s.rect(x0, EL_TOP, EL_W, EL_BOT - EL_TOP, s.lg([(0, "#3b2a1c"), (1, "#1d140d")], gid="cab"))
    # back wall panels, warm cabin lamp
    for i in range(3):
        s.rect(x0 + 22 + i * 100, EL_TOP + 60, 90, 300, "none", stroke="#120c07", sw=3)
        s.rect(x0 + 24 + i * 100, EL_TOP + 62, 90, 300, "none", stroke="#7a5a3c", sw=1.2, stroke_opacity=0.6)
    s.rect(x0, EL_TOP + 390, EL_W, 12, "#6b4b2e")
    s.rect(x0, EL_TOP + 420, EL_W, EL_BOT - EL_TOP - 420, "#24180f")
    glow(s, "cablamp", EL_X, EL_TOP + 24, 210, K.PAL["warm"], 0.5)
    s.ellipse(EL_X, EL_TOP + 14, 40, 10, "#fff0c8")
    # handrail and cabin floor
    s.rect(x0 + 10, EL_TOP + 330, EL_W - 20, 10, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="rail"), stroke=OUTLINE, sw=2)
    s.poly([(x0, EL_BOT - 40), (x0 + EL_W, EL_BOT - 40), (x0 + EL_W, EL_BOT), (x0, EL_BOT)], "#3a2e24")
    pool(s, "cabpool", EL_X, EL_BOT - 20, 150, 22, K.PAL["warm"], 0.35)


def call_panel(s):
    s.rect(1225, 470, 54, 110, s.lg([(0, "#8d99ab"), (1, "#3b4352")], gid="cbp"), rx=6, stroke=OUTLINE, sw=3)
    s.circle(1252, 505, 11, "#e8b24a", stroke=OUTLINE, sw=2)
    s.circle(1252, 545, 11, "#5a2420", stroke=OUTLINE, sw=2)
    glow(s, "callg", 1252, 505, 30, "#ffcf70", 0.5)


def storage_slot1():
    s = Svg()
    concrete_room(s, window=(150, 150, 300, 130), beam=[(150, 280), (450, 280), (560, 1080), (40, 1080)])
    # light from the open lift spilling on the floor
    s.poly([(EL_X - 168, 870), (EL_X + 168, 870), (EL_X + 420, 1080), (EL_X - 420, 1080)],
           s.lg([(0, K.PAL["warm"], 0.1), (1, K.PAL["warm"], 0.01)], gid="spill"))
    cabin_interior(s)
    elevator_wall(s)  # also drawn in the front layer; here for the bare background
    # left: metal shelves with boxes, a mop bucket
    metal_shelf(s, 80, 360, 360, 500)
    box(s, 100, 335, 120, 88, "#6e5436", "b1")
    box(s, 236, 350, 90, 73, "#5b4a36", "b2")
    box(s, 340, 370, 80, 53, "#735a3a", "b3")
    box(s, 100, 520, 150, 70, "#5a4630", "b4", tape=False)
    box(s, 270, 500, 140, 90, "#6a5234", "b5")
    box(s, 110, 660, 100, 96, "#4f3f2d", "b6")
    box(s, 226, 690, 190, 66, "#6e5436", "b7")
    crate(s, 405, 740, 170, 130, "cr1")
    # right: the staff notice (door-code poster), a fuse box, a broom
    poster(s, 1420, 430)
    s.rect(1580, 560, 120, 160, s.lg([(0, "#4c5464"), (1, "#262b35")], gid="fuse"), stroke=OUTLINE, sw=3)
    s.rect(1590, 572, 100, 136, "none", stroke="#6d7686", sw=1.5)
    s.path("M1632 600 l-14 30 h16 l-12 30", "none", stroke="#e8b24a", sw=4, stroke_linejoin="round")
    s.line(1560, 480, 1520, 860, "#6b4b2e", 8, stroke_linecap="round")
    s.path("M1500 860 l40 0 l18 -50 l-48 -6 Z", "#8a7248", stroke=OUTLINE, sw=2)
    soft_shadow(s, 490, 872, 100, 14, 0.5)
    hanging_bulb(s, 1580, 190, "sb1", pool_y=910, pool_w=760)
    vignette(s, style="storage")
    out(s, "slot1.svg")


def poster(s, cx, cy, big=False):
    """Staff notice pinned beside the lift: a door-and-keypad pictogram and the door code (digit shapes)."""
    w, h = 200, 270
    x, y = cx - w / 2, cy - h / 2
    s.rect(x + 6, y + 8, w, h, "#000", fill_opacity=0.35)
    s.rect(x, y, w, h, s.lg([(0, "#d8d2bf"), (1, "#a9a18b")], gid="paper"), stroke=OUTLINE, sw=2.5)
    s.rect(x, y, w, 44, "#8a2a24")
    K.glyph_row(s, x + 18, y + 22, 160, 18, "#f3e6d0", seed=7, sw=3)
    # pictogram: a door with a keypad and an eye
    s.rect(x + 20, y + 62, 62, 96, "none", stroke="#2a2620", sw=3)
    s.rect(x + 60, y + 100, 14, 22, "#2a2620")
    s.path("M%s %s q18 -14 36 0 q-18 14 -36 0 Z" % (f(x + 108), f(y + 82)), "none", stroke="#2a2620", sw=3)
    s.circle(x + 126, y + 82, 5, "#2a2620")
    s.path("M%s %s h58 M%s %s h42" % (f(x + 108), f(y + 118), f(x + 108), f(y + 136)), "none", stroke="#2a2620", sw=3, stroke_linecap="round")
    # the code: 3 8 1 6 in four boxes
    for i, ch in enumerate("3816"):
        bx = x + 20 + i * 42
        s.rect(bx, y + 176, 36, 52, "#f4efe2", stroke="#2a2620", sw=2)
        K.digit(s, ch, bx + 8, y + 184, 36, "#1a1712", sw=4.5)
    K.glyph_row(s, x + 20, y + 248, 150, 10, "#3a342a", seed=11, sw=2)
    # pins and a torn corner
    s.circle(x + 14, y + 10, 5, "#c33", stroke=OUTLINE, sw=1.2)
    s.circle(x + w - 14, y + 10, 5, "#c33", stroke=OUTLINE, sw=1.2)
    s.poly([(x + w, y + h - 30), (x + w, y + h), (x + w - 30, y + h)], "#1e2633")


def elevator_sprites():
    # front wall layer, full screen, same place as the background
    s = Svg()
    elevator_wall(s)
    out(s, "elevator_frame.svg")
    # the two door leaves, 168 x 620 each
    for side in ("left", "right"):
        s = Svg(168, 620)
        body = s.lg([(0, "#4c5566"), (0.45, "#8a95a8"), (0.55, "#7a8598"), (1, "#3a4252")], "0%", "0%", "100%", "0%", gid="leaf")
        s.rect(0, 0, 168, 620, body, stroke=OUTLINE, sw=4)
        s.rect(18, 24, 132, 250, "none", stroke="#2a303c", sw=3)
        s.rect(20, 26, 132, 250, "none", stroke="#c7d0dd", sw=1.2, stroke_opacity=0.5)
        s.rect(18, 300, 132, 296, "none", stroke="#2a303c", sw=3)
        s.rect(20, 302, 132, 296, "none", stroke="#c7d0dd", sw=1.2, stroke_opacity=0.5)
        # art-deco brass fan in the upper panel
        fx = 168 if side == "left" else 0
        for i in range(5):
            a = math.pi / 2 + (i - 2) * 0.32
            if side == "left":
                a = math.pi - (i + 1) * 0.28
            else:
                a = (i + 1) * 0.28
            s.line(fx, 160, fx + 120 * math.cos(a), 160 - 120 * math.sin(a), K.PAL["brass"], 4, stroke_opacity=0.85)
        s.path("M%s 160 m%s 0 a40 40 0 0 %s %s -40" % (f(fx), f(-40 if side == "left" else 40), "1" if side == "left" else "0",
                                                     f(40 if side == "left" else -40)), "none", stroke=K.PAL["brass"], sw=4)
        edge = 162 if side == "left" else 0
        s.rect(edge, 0, 6, 620, "#20252e")
        s.rect(0, 604, 168, 16, "#2a303c")
        out(s, "elevator_door_%s.svg" % side)
    # the cage door: a black iron scissor gate, 335 x 620
    s = Svg(335, 620)
    iron = "#1b1d22"
    s.rect(0, 0, 335, 18, "#2a2d34", stroke=OUTLINE, sw=2)
    s.rect(0, 602, 335, 18, "#2a2d34", stroke=OUTLINE, sw=2)
    n = 8
    for i in range(n + 1):
        x = 6 + i * (323 / n)
        s.rect(x - 4, 10, 8, 600, "#30343c", stroke=OUTLINE, sw=1.5)
    for j in range(6):
        y0 = 18 + j * 97
        for i in range(n):
            xa, xb = 6 + i * (323 / n), 6 + (i + 1) * (323 / n)
            s.line(xa, y0, xb, y0 + 97, iron, 5)
            s.line(xb, y0, xa, y0 + 97, iron, 5)
            s.line(xa, y0, xb, y0 + 97, "#6c7280", 1.2, stroke_opacity=0.5)
    for i in range(n + 1):
        x = 6 + i * (323 / n)
        for j in range(7):
            s.circle(x, 18 + j * 97, 5, "#4a4f5a", stroke=OUTLINE, sw=1.2)
    s.rect(150, 300, 36, 20, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="cgh"), rx=4, stroke=OUTLINE, sw=2)
    out(s, "cage_door.svg")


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


def doll_symbol(s, name, cx, cy, r, col):
    if name == "moon":
        s.path("M%s %s a%s %s 0 1 0 %s %s a%s %s 0 1 1 %s %s Z" % (f(cx + r * 0.3), f(cy - r), f(r), f(r), f(0), f(2 * r), f(r * 0.75), f(r * 0.9), f(0), f(-2 * r)), col)
    elif name == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        s.poly(pts, col)
    elif name == "heart":
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(cx), f(cy + r), f(cx - r * 1.4), f(cy - r * 0.1), f(cx - r * 0.6), f(cy - r * 1.2), f(cx), f(cy - r * 0.4),
            f(cx + r * 0.6), f(cy - r * 1.2), f(cx + r * 1.4), f(cy - r * 0.1), f(cx), f(cy + r)), col)
    elif name == "bell":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - r), f(cy + r * 0.6), f(cx - r * 0.8), f(cy - r * 1.1), f(cx), f(cy - r),
                                                  f(cx + r * 0.8), f(cy - r * 1.1), f(cx + r), f(cy + r * 0.6)), col)
        s.circle(cx, cy + r * 0.8, r * 0.22, col)
    elif name == "fish":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z M%s %s L%s %s L%s %s Z" % (
            f(cx - r * 0.9), f(cy), f(cx - r * 0.1), f(cy - r * 0.8), f(cx + r * 0.5), f(cy), f(cx - r * 0.1), f(cy + r * 0.8), f(cx - r * 0.9), f(cy),
            f(cx + r * 0.4), f(cy), f(cx + r), f(cy - r * 0.5), f(cx + r), f(cy + r * 0.5)), col)
    elif name == "leaf":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - r * 0.8), f(cy + r * 0.8), f(cx - r), f(cy - r), f(cx + r * 0.8), f(cy - r * 0.8),
                                                  f(cx + r), f(cy + r), f(cx - r * 0.8), f(cy + r * 0.8)), col)
        s.line(cx - r * 0.8, cy + r * 0.8, cx + r * 0.4, cy - r * 0.4, "#1a1208", max(1.5, r * 0.1))


# ---------------------------------------------------------------- slot 0
CUP = (230, 250, 380, 610)   # doll cupboard x, y, w, h
DIAL_Y = 748
DIAL_XS = [345, 395, 445, 495]
BOX = (948, 600)             # diorama box centre
BOARD = (1470, 470)          # talking board centre on the wall


def doll_cupboard_body(s):
    x, y, w, h = CUP
    soft_shadow(s, x + w / 2 + 10, y + h + 4, w * 0.62, 16, 0.6)
    s.rect(x - 14, y - 30, w + 28, 34, s.lg([(0, "#5a3b24"), (1, "#2e1d10")], gid="cuptop"), stroke=OUTLINE, sw=3)
    s.rect(x, y, w, h, s.lg([(0, "#4a301c"), (1, "#24160c")], "0%", "0%", "100%", "0%", gid="cupbody"), stroke=OUTLINE, sw=4)
    # interior behind the doors (seen when they open): shelves of old dolls
    s.rect(x + 20, y + 20, w - 40, 430, "#160f0a")
    glow(s, "cupin", x + w / 2, y + 60, 200, K.PAL["warm"], 0.12)
    for sy in (y + 150, y + 300, y + 440):
        s.rect(x + 20, sy, w - 40, 10, "#3a2716", stroke=OUTLINE, sw=1.5)
    for i, (dx, sy, col) in enumerate([(60, y + 150, "#8a3a3a"), (140, y + 150, "#3a5a8a"), (250, y + 150, "#7a6a3a"),
                                       (90, y + 300, "#5a3a6a"), (210, y + 300, "#3a6a5a"), (300, y + 300, "#8a5a3a"),
                                       (70, y + 440, "#3a4a6a")]):
        cx = x + dx
        s.ellipse(cx, sy - 30, 22, 30, col, stroke=OUTLINE, sw=2)
        s.circle(cx, sy - 72, 16, "#d9c2a8", stroke=OUTLINE, sw=2)
        s.circle(cx - 5, sy - 74, 2.5, "#111")
        s.circle(cx + 5, sy - 74, 2.5, "#111")
        s.path("M%s %s q16 -22 32 0" % (f(cx - 16), f(sy - 80)), "none", stroke="#5a3a1c", sw=5)
    # the dial lock rail (fixed part): four windows for the rolling symbol dials
    s.rect(x + 70, DIAL_Y - 40, 250, 80, s.lg([(0, K.PAL["brass_hi"]), (0.5, K.PAL["brass"]), (1, K.PAL["brass_lo"])], gid="dialrail"), rx=8, stroke=OUTLINE, sw=3)
    for dx in DIAL_XS:
        s.rect(dx - 21, DIAL_Y - 28, 42, 56, "#efe6cf", rx=4, stroke="#3a2a12", sw=2.5)
        s.line(dx - 21, DIAL_Y - 22, dx + 21, DIAL_Y - 22, "#000", 4, stroke_opacity=0.25)
        s.line(dx - 21, DIAL_Y + 22, dx + 21, DIAL_Y + 22, "#000", 4, stroke_opacity=0.25)
    for bx in (x + 80, x + 310):
        bolt(s, bx, DIAL_Y - 30, 3.5)
        bolt(s, bx, DIAL_Y + 30, 3.5)
    s.rect(x - 10, y + h - 30, w + 20, 30, "#2e1d10", stroke=OUTLINE, sw=3)


def cupboard_doors(s, ox=0, oy=0):
    """The two glazed doors, closed (drawn in the sprite frame: origin = cupboard top-left - (0,0))."""
    x, y, w, h = 0 + ox, 0 + oy, CUP[2], 440
    for i in range(2):
        dx = x + 12 + i * (w / 2 - 6)
        dw = w / 2 - 18
        s.rect(dx, y + 12, dw, h, s.lg([(0, "#5a3b24"), (1, "#301e10")], "0%", "0%", "100%", "0%", gid="cdoor"), stroke=OUTLINE, sw=3)
        s.rect(dx + 18, y + 32, dw - 36, 280, s.lg([(0, "#3a4a66", 0.55), (1, "#10141d", 0.7)], "0%", "0%", "100%", "100%", gid="cglass"), stroke=OUTLINE, sw=2)
        s.line(dx + 30, y + 50, dx + 60, y + 150, "#dfe9ff", 3, stroke_opacity=0.25)
        s.rect(dx + 18, y + 330, dw - 36, h - 352, "none", stroke="#1a1008", sw=3)
        s.rect(dx + 20, y + 332, dw - 36, h - 352, "none", stroke="#8a6a4c", sw=1.2, stroke_opacity=0.5)
    s.circle(x + w / 2 - 18, y + 330, 7, K.PAL["brass"], stroke=OUTLINE, sw=2)
    s.circle(x + w / 2 + 18, y + 330, 7, K.PAL["brass"], stroke=OUTLINE, sw=2)


def diorama_box(s, cx, cy, opened=False, eyepiece=False):
    """The box with the world inside: 280 x 180, peephole on the front, plaque on the lid."""
    w, h = 280, 170
    x, y = cx - w / 2, cy - h / 2
    soft_shadow(s, cx + 6, y + h + 6, w * 0.58, 10, 0.6)
    if opened:
        # lid swung back, the inside lit
        s.poly([(x + 8, y + 4), (x + w - 8, y + 4), (x + w - 30, y - 110), (x + 30, y - 110)], s.lg([(0, "#6a4a2c"), (1, "#2c1c12")], gid="lidin"), stroke=OUTLINE, sw=3)
        s.rect(x + 10, y - 10, w - 20, 34, "#0f0a06", stroke=OUTLINE, sw=2)
        glow(s, "boxin", cx, y + 6, 120, K.PAL["warm"], 0.4)
        s.rect(x + 20, y - 2, w - 40, 18, "#7a2a2a", rx=6)   # velvet lining
    front = s.lg([(0, "#7a5432"), (1, "#3c2816")], gid="boxfront")
    s.rect(x, y + 10, w, h - 10, front, stroke=OUTLINE, sw=3)
    if not opened:
        s.poly([(x - 6, y + 14), (x + w + 6, y + 14), (x + w - 10, y - 12), (x + 10, y - 12)], s.lg([(0, "#8a6440"), (1, "#5a3b24")], gid="lid"), stroke=OUTLINE, sw=3)
        # plaque: sprout, sun -> moon (grow the vine before the night)
        s.rect(cx - 60, y - 9, 120, 20, "#d8c79a", rx=3, stroke="#5a3b24", sw=1.5)
        s.path("M%s %s q-8 -8 -2 -14 M%s %s q8 -8 2 -14 M%s %s v-12" % (f(cx - 40), f(y + 6), f(cx - 40), f(y + 6), f(cx - 40), f(y + 6)), "none", stroke="#3a6a2a", sw=2)
        s.circle(cx, y + 1, 5, "#c89a2a")
        s.path("M%s %s h14 l-4 -3 m4 3 l-4 3" % (f(cx + 10), f(y + 1)), "none", stroke="#3a2a12", sw=1.5)
        s.path("M%s %s a6 6 0 1 0 6 6 a5 5 0 0 1 -6 -6 Z" % (f(cx + 38), f(y - 5)), "#3a3a5a")
    # brass corners
    for bx, by in ((x, y + 10), (x + w - 18, y + 10), (x, y + h - 18), (x + w - 18, y + h - 18)):
        s.rect(bx, by, 18, 18, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="bc"), stroke=OUTLINE, sw=1.5)
    # the peephole with its brass ring
    s.circle(cx, cy + 20, 30, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="ring"), stroke=OUTLINE, sw=2.5)
    s.circle(cx, cy + 20, 19, "#05070c", stroke=OUTLINE, sw=2)
    s.circle(cx - 5, cy + 15, 5, "#5a7ab0", fill_opacity=0.5)
    # painted landscape strips on the front
    s.path("M%s %s q40 -22 80 0 t80 0" % (f(x + 30), f(y + h - 30)), "none", stroke="#3a6a3a", sw=4, stroke_opacity=0.7)
    s.path("M%s %s q30 -16 60 0" % (f(x + 180), f(y + h - 34)), "none", stroke="#3a6a3a", sw=4, stroke_opacity=0.7)
    s.circle(x + 40, y + 40, 9, "#c89a2a", fill_opacity=0.8)


def talking_board(s, cx, cy, w, h, detail=1.0, gid="tb"):
    """The whizzer board: runes in an arc, numbers 1-12 below, sun (yes) and moon (no) marks, the farewell bar."""
    x, y = cx - w / 2, cy - h / 2
    s.rect(x + 8, y + 10, w, h, "#000", fill_opacity=0.4, rx=h * 0.08)
    s.rect(x, y, w, h, s.lg([(0, "#b89462"), (0.5, "#9a7646"), (1, "#6a4a2c")], "0%", "0%", "100%", "100%", gid=gid + "wood"), rx=h * 0.08, stroke=OUTLINE, sw=max(2, 4 * detail))
    s.rect(x + w * 0.02, y + h * 0.035, w * 0.96, h * 0.93, "none", rx=h * 0.07, stroke="#3a2412", sw=max(1, 2 * detail))
    ink = "#2a160a"
    # sun (yes) and moon (no)
    sr = h * 0.07
    s.circle(x + w * 0.1, y + h * 0.14, sr, "none", stroke=ink, sw=max(1, 3 * detail))
    for i in range(8):
        a = i * math.pi / 4
        s.line(x + w * 0.1 + sr * 1.3 * math.cos(a), y + h * 0.14 + sr * 1.3 * math.sin(a), x + w * 0.1 + sr * 1.7 * math.cos(a),
               y + h * 0.14 + sr * 1.7 * math.sin(a), ink, max(1, 3 * detail))
    mx, my = x + w * 0.9, y + h * 0.14
    s.path("M%s %s a%s %s 0 1 0 %s %s a%s %s 0 1 1 %s %s Z" % (f(mx + sr * 0.3), f(my - sr), f(sr), f(sr), 0, f(2 * sr), f(sr * 0.75), f(sr * 0.9), 0, f(-2 * sr)), ink)
    # runes in an arc
    rs = h * 0.085
    pos = []
    for i in range(12):
        a = math.radians(160 - 140 * i / 11)
        px, py = cx + w * 0.4 * math.cos(a), y + h * 0.6 - h * 0.36 * math.sin(a)
        K.rune(s, i, px - rs / 2, py - rs / 2, rs, ink, sw=max(1.2, 3.2 * detail))
        pos.append((px, py))
    # numbers 1..12 in a straight row
    nh = h * 0.075
    nums = []
    for i in range(12):
        nx = x + w * 0.08 + i * (w * 0.84 / 11)
        txt = str(i + 1)
        tw = len(txt) * nh * 0.6 + (len(txt) - 1) * nh * 0.15
        K.number(s, txt, nx - tw / 2, y + h * 0.7, nh, ink, gap=0.15, sw=max(1.2, 2.6 * detail))
        nums.append((nx, y + h * 0.7 + nh / 2))
    # farewell bar
    s.rect(x + w * 0.3, y + h * 0.84, w * 0.4, h * 0.08, "none", rx=h * 0.03, stroke=ink, sw=max(1, 2.5 * detail))
    K.glyph_row(s, x + w * 0.34, y + h * 0.88, w * 0.3, h * 0.045, ink, seed=5, sw=max(1, 2 * detail))
    # little decorations
    for dx in (0.05, 0.95):
        s.circle(x + w * dx, y + h * 0.9, h * 0.02, ink)
    return pos, nums


def storage_slot0():
    s = Svg()
    concrete_room(s, window=(1180, 140, 260, 120), beam=[(1180, 260), (1440, 260), (1700, 1080), (1180, 1080)])
    doll_cupboard_body(s)
    # spot on the box and the cupboard
    spot_lamp(s, 948, 130, "sp0")
    spot_cone(s, "cone0", 948, 144, 40, 948, 690, 420, alpha=0.13)
    spot_lamp(s, 420, 130, "sp1")
    spot_cone(s, "cone1", 420, 144, 36, 420, 880, 440, alpha=0.1)
    table(s, BOX[0], 690, 360, 190, "tbl0")
    pass  # the box itself is the sprite box_closed.svg / box_open.svg
    # the talking board leaning on a shelf on the right wall
    s.rect(1280, 600, 380, 16, "#4c5464", stroke=OUTLINE, sw=2)
    for bx in (1300, 1630):
        s.path("M%s 616 l0 40 l20 -40 Z" % f(bx), "#3b4352", stroke=OUTLINE, sw=1.5)
    talking_board(s, BOARD[0], BOARD[1], 340, 220, 0.7)
    # junk: crates, a rolled carpet, a broken frame
    crate(s, 1280, 760, 220, 120, "cr0")
    crate(s, 1540, 700, 200, 180, "cr0b")
    s.rect(640, 800, 220, 40, s.lg([(0, "#7a2a2a"), (1, "#3a1414")], gid="carpet"), rx=20, stroke=OUTLINE, sw=2.5)
    s.ellipse(860, 820, 16, 20, "#5a1e1e", stroke=OUTLINE, sw=2)
    s.ellipse(860, 820, 8, 10, "#2a0e0e")
    frame(s, 80, 380, 120, 160, border=18, style="brass", inner="#1c2430")
    s.line(90, 400, 190, 520, "#0b0a0d", 3)
    hanging_bulb(s, 700, 210, "b0", pool_y=900, pool_w=520)
    vignette(s, style="storage")
    out(s, "slot0.svg")

    # sprites of slot 0
    s = Svg(CUP[2], 460)
    cupboard_doors(s)
    out(s, "doll_cupboard_doors.svg")
    s = Svg(CUP[2] + 200, 460)   # opened: the two doors swung out to the sides
    for i, sx in enumerate((0, CUP[2] + 100)):
        s.poly([(sx + 10, 12), (sx + 100, 40), (sx + 100, 430), (sx + 10, 452)] if i == 0 else
               [(sx + 90, 12), (sx, 40), (sx, 430), (sx + 90, 452)], s.lg([(0, "#5a3b24"), (1, "#301e10")], "0%", "0%", "100%", "0%", gid="cdo%d" % i), stroke=OUTLINE, sw=3)
    out(s, "doll_cupboard_doors_open.svg")
    for name in DOLL_SYMBOLS:
        s = Svg(40, 52)
        doll_symbol(s, name, 20, 26, 15, "#2a1a0c")
        out(s, "dial_symbol_%s.svg" % name)
    s = Svg(300, 180)
    diorama_box(s, 150, 95)
    out(s, "box_closed.svg")
    s = Svg(300, 300)
    diorama_box(s, 150, 215, opened=True)
    out(s, "box_open.svg")
    s = Svg(90, 70)
    pigeon(s, 45, 40, 1.0)
    out(s, "pigeon_perched.svg")
    s = Svg(120, 130)
    teddy(s, 60, 63.5)   # ears to feet inside the picture
    out(s, "teddy_bear.svg")
    s = Svg(80, 60)
    eyepiece(s, 40, 30, 1.0)
    out(s, "eyepiece.svg")


def pigeon(s, cx, cy, k, flying=False):
    body = s.lg([(0, "#a8adb8"), (1, "#5a606c")], gid="pgb")
    s.ellipse(cx, cy, 30 * k, 18 * k, body, stroke=OUTLINE, sw=2)
    s.path("M%s %s l%s %s l%s %s Z" % (f(cx + 24 * k), f(cy - 2 * k), f(22 * k), f(-6 * k), f(-4 * k), f(14 * k)), "#4a505c", stroke=OUTLINE, sw=1.5)
    s.circle(cx - 26 * k, cy - 14 * k, 11 * k, "#7a808c", stroke=OUTLINE, sw=2)
    s.path("M%s %s q%s %s %s %s" % (f(cx - 24 * k), f(cy - 4 * k), f(10 * k), f(6 * k), f(20 * k), f(0)), "none", stroke="#4a8a6a", sw=4 * k)
    s.circle(cx - 29 * k, cy - 16 * k, 2.2 * k, "#e88a2a")
    s.path("M%s %s l%s %s l%s %s Z" % (f(cx - 37 * k), f(cy - 15 * k), f(-8 * k), f(3 * k), f(8 * k), f(2 * k)), "#d8b08a")
    if flying:
        s.path("M%s %s q%s %s %s %s q%s %s %s %s Z" % (f(cx - 6 * k), f(cy - 8 * k), f(10 * k), f(-40 * k), f(40 * k), f(-46 * k), f(-10 * k), f(30 * k), f(-20 * k), f(46 * k)), "#8a909c", stroke=OUTLINE, sw=2)
    else:
        s.path("M%s %s q%s %s %s %s" % (f(cx - 8 * k), f(cy - 6 * k), f(20 * k), f(-4 * k), f(34 * k), f(8 * k)), "none", stroke="#3a404c", sw=2)
        s.line(cx - 6 * k, cy + 16 * k, cx - 8 * k, cy + 26 * k, "#c86a5a", 2.5 * k)
        s.line(cx + 6 * k, cy + 16 * k, cx + 4 * k, cy + 26 * k, "#c86a5a", 2.5 * k)


def teddy(s, cx, cy):
    fur = s.lg([(0, "#b07a44"), (1, "#6a4220")], gid="fur")
    for ex in (-28, 28):
        s.circle(cx + ex, cy - 46, 14, fur, stroke=OUTLINE, sw=2)
    s.ellipse(cx, cy + 22, 34, 36, fur, stroke=OUTLINE, sw=2)
    s.circle(cx, cy - 24, 30, fur, stroke=OUTLINE, sw=2)
    s.ellipse(cx, cy - 14, 13, 10, "#d8b088", stroke=OUTLINE, sw=1.5)
    s.circle(cx, cy - 18, 4, "#1a0e06")
    s.circle(cx - 11, cy - 30, 3.5, "#1a0e06")
    s.circle(cx + 11, cy - 30, 3.5, "#1a0e06")
    s.ellipse(cx - 34, cy + 12, 11, 20, fur, stroke=OUTLINE, sw=2)
    s.ellipse(cx + 34, cy + 12, 11, 20, fur, stroke=OUTLINE, sw=2)
    s.ellipse(cx - 18, cy + 54, 14, 10, fur, stroke=OUTLINE, sw=2)
    s.ellipse(cx + 18, cy + 54, 14, 10, fur, stroke=OUTLINE, sw=2)
    s.path("M%s %s l10 6 l10 -6 l-10 10 Z" % (f(cx - 10), f(cy + 2)), "#a02a2a", stroke=OUTLINE, sw=1.2)


def eyepiece(s, cx, cy, k):
    s.rect(cx - 30 * k, cy - 14 * k, 40 * k, 28 * k, s.lg([(0, "#3a3e48"), (1, "#15171c")], gid="eyb"), rx=4 * k, stroke=OUTLINE, sw=2)
    s.circle(cx + 14 * k, cy, 20 * k, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="eyr"), stroke=OUTLINE, sw=2)
    s.circle(cx + 14 * k, cy, 12 * k, s.rg([(0, "#9ad0ff"), (1, "#1a3a6a")], "35%", "35%", "70%", gid="eyl"), stroke=OUTLINE, sw=1.5)
    s.circle(cx + 10 * k, cy - 4 * k, 3 * k, "#fff", fill_opacity=0.8)


# ---------------------------------------------------------------- slot 2: the clock, the pot shelf, the keypad door
CLK = 1140


def grandfather_clock(s):
    c = CLK
    wood = s.lg([(0, "#3a2312"), (0.35, "#6a4222"), (0.7, "#4a2c16"), (1, "#24140a")], "0%", "0%", "100%", "0%", gid="clkwood")
    soft_shadow(s, c + 10, 936, 190, 18, 0.7)
    # base with the drawer
    s.rect(c - 150, 790, 300, 140, wood, stroke=OUTLINE, sw=4)
    s.rect(c - 165, 915, 330, 20, "#2a180c", stroke=OUTLINE, sw=3)
    s.rect(c - 104, 813, 208, 66, "#1c0f07", stroke=OUTLINE, sw=2)    # drawer recess (drawer sprite goes here)
    # trunk
    s.rect(c - 120, 440, 240, 352, wood, stroke=OUTLINE, sw=4)
    s.rect(c - 100, 458, 200, 316, "#120a05", stroke=OUTLINE, sw=3)     # the case window
    # chime tubes (6) hanging from a brass bar, longest on the left
    chime_tubes(s, c, 468)
    # (the pendulum, rod and bob, is a sprite: it swings)
    glow(s, "caseglow", c, 600, 150, K.PAL["warm"], 0.12)
    # hood with the face
    s.rect(c - 135, 175, 270, 270, wood, stroke=OUTLINE, sw=4)
    s.path("M%s 180 Q%s 100 %s 180 Z" % (f(c - 135), f(c), f(c + 135)), wood, stroke=OUTLINE, sw=4)
    s.circle(c, 140, 12, K.PAL["brass"], stroke=OUTLINE, sw=2)
    for px in (c - 125, c + 111):
        s.rect(px, 190, 14, 250, s.lg([(0, K.PAL["brass_lo"]), (0.5, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "0%", gid="clkcol"), stroke=OUTLINE, sw=1.5)
    clock_face(s, c, 330, 100)


def chime_tubes(s, c, top):
    """The brass bar at y = top and the six tubes under it, centred on x = c."""
    s.rect(c - 92, top, 184, 10, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="tubebar"), stroke=OUTLINE, sw=1.5)
    for i in range(6):
        tx = c - 75 + i * 30
        ln = 170 - i * 18
        s.rect(tx - 8, top + 10, 16, ln, s.lg([(0, "#8a6a2a"), (0.3, "#fff0b0"), (0.6, "#d0a040"), (1, "#6a4a1a")], "0%", "0%", "100%", "0%", gid="tube"), rx=3, stroke=OUTLINE, sw=1.5)
        s.ellipse(tx, top + 10 + ln, 8, 3, "#3a2a0a")


def clock_face(s, cx, cy, r):
    s.circle(cx, cy, r + 12, s.lg([(0, K.PAL["brass_hi"]), (0.5, K.PAL["brass"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="bezel"), stroke=OUTLINE, sw=3)
    s.circle(cx, cy, r, s.rg([(0, "#f6efdc"), (1, "#cbbd98")], gid="dialface"), stroke="#5a4020", sw=2)
    s.circle(cx, cy, r * 0.78, "none", stroke="#8a7450", sw=1)
    for i in range(60):
        a = i * math.pi / 30
        r0 = r * (0.82 if i % 5 == 0 else 0.9)
        s.line(cx + r0 * math.sin(a), cy - r0 * math.cos(a), cx + r * 0.96 * math.sin(a), cy - r * 0.96 * math.cos(a), "#2a1c0c", 3.5 if i % 5 == 0 else 1.2)
    # hour marks as dots of three sizes instead of numerals
    for i in range(12):
        a = i * math.pi / 6
        rr = 6 if i % 3 == 0 else 3.5
        s.circle(cx + r * 0.66 * math.sin(a), cy - r * 0.66 * math.cos(a), rr, "#2a1c0c")
    # moon-phase window
    s.path("M%s %s A%s %s 0 0 1 %s %s Z" % (f(cx - r * 0.4), f(cy - r * 0.25), f(r * 0.4), f(r * 0.4), f(cx + r * 0.4), f(cy - r * 0.25)), "#1a2a5a", stroke="#5a4020", sw=1.5)
    s.circle(cx - r * 0.1, cy - r * 0.42, r * 0.1, "#f2f5ff")
    s.circle(cx, cy, 6, "#2a1c0c")


def clock_hand(name, length, width):
    s = Svg(width * 2 + 8, length * 2)
    cx = width + 4
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - width / 2), f(length + 10), f(cx - width * 0.2), f(8), f(cx + width * 0.2), f(8), f(cx + width / 2), f(length + 10)),
           "#1a120a", stroke="#000", sw=1)
    s.circle(cx, length, width * 0.9, "#1a120a")
    s.circle(cx, length, width * 0.35, K.PAL["brass"])
    out(s, name)


def steel_door_leaf(s, x, y, w, h, gid="sdoor", sign=True):
    s.rect(x, y, w, h, s.lg([(0, "#4c5566"), (0.5, "#6a7588"), (1, "#343b48")], "0%", "0%", "100%", "0%", gid=gid), stroke=OUTLINE, sw=4)
    s.rect(x + 24, y + 30, w - 48, h * 0.4, "none", stroke="#262c37", sw=3)
    s.rect(x + 24, y + h * 0.5, w - 48, h * 0.44, "none", stroke="#262c37", sw=3)
    s.rect(x + w - 46, y + h * 0.46, 14, 60, s.lg([(0, "#c0c8d4"), (1, "#5a6274")], gid=gid + "h"), rx=5, stroke=OUTLINE, sw=2)
    for by in (y + 40, y + h - 40):
        bolt(s, x + 14, by, 5)
    if sign:
        K.glyph_row(s, x + 50, y + 80, w - 100, 22, "#c9b24a", seed=3, sw=4)


DOOR = (560, 300, 240, 560)  # keypad door opening x, y, w, h


def storage_slot2():
    s = Svg()
    concrete_room(s)
    x, y, w, h = DOOR
    # stairs behind the door, up to the first floor (seen when the door is open)
    s.rect(x, y, w, h, "#0a0c11")
    for i in range(9):
        sy = y + h - 10 - i * 52
        s.rect(x + 10 + i * 4, sy, w - 20 - i * 8, 12, "#2a2e36", stroke=OUTLINE, sw=1.5)
        s.rect(x + 10 + i * 4, sy + 12, w - 20 - i * 8, 40, "#161920")
    glow(s, "stairlight", x + w / 2, y + 40, 180, K.PAL["moonlight"], 0.25)
    s.rect(x - 22, y - 22, w + 44, 22, "#2b3240", stroke=OUTLINE, sw=4)
    s.rect(x - 22, y - 22, 22, h + 22, "#2b3240", stroke=OUTLINE, sw=4)
    s.rect(x + w, y - 22, 22, h + 22, "#2b3240", stroke=OUTLINE, sw=4)
    kx, ky = x + w + 60, y + 250
    s.rect(kx - 34, ky - 50, 68, 110, s.lg([(0, "#8d99ab"), (1, "#3b4352")], gid="kpbox"), rx=6, stroke=OUTLINE, sw=3)
    s.circle(kx, ky - 32, 10, "#05070c", stroke=K.PAL["brass"], sw=3)
    for r in range(4):
        for c in range(3):
            s.rect(kx - 22 + c * 16, ky - 14 + r * 16, 12, 12, "#d9dde4", rx=2, stroke=OUTLINE, sw=1)
    s.circle(kx + 24, ky - 32, 3, "#e33")   # the lamp beside the ring, as on the close-up
    glow(s, "kpled", kx + 24, ky - 32, 14, "#ff4040", 0.5)
    # the pot shelf on the left wall
    metal_shelf(s, 70, 420, 330, 440, levels=3, gid="sh2")
    # the pot and the magnifying glass stand on the top board as sprites (item_pot.svg, item_magnifying_glass.svg)
    box(s, 90, 650, 120, 70, "#5b4a36", "b21")
    box(s, 230, 630, 150, 90, "#6e5436", "b22")
    box(s, 100, 800, 260, 56, "#4f3f2d", "b23", tape=False)
    spot_lamp(s, 235, 130, "sp21")
    spot_cone(s, "cone21", 235, 144, 30, 235, 540, 360, alpha=0.12)
    # the clock and its spotlight
    spot_lamp(s, CLK, 60, "sp22")
    spot_cone(s, "cone22", CLK, 74, 40, CLK, 940, 520, alpha=0.11)
    grandfather_clock(s)
    crate(s, 1420, 760, 200, 120, "cr21")
    crate(s, 1460, 640, 150, 120, "cr22")
    s.rect(1650, 300, 100, 560, s.lg([(0, "#3a3040"), (1, "#1e1a24")], gid="rolls"), rx=40, stroke=OUTLINE, sw=2.5)
    hanging_bulb(s, 900, 200, "b2", pool_y=900, pool_w=520)
    vignette(s, style="storage")
    out(s, "slot2.svg")

    # sprites of slot 2
    s = Svg(w + 4, h + 4)
    steel_door_leaf(s, 2, 2, w, h)
    out(s, "stair_door_closed.svg")
    s = Svg(90, h + 30)
    s.poly([(4, 14), (86, 2), (86, h + 28), (4, h + 14)], s.lg([(0, "#343b48"), (1, "#6a7588")], "0%", "0%", "100%", "0%", gid="sdo"), stroke=OUTLINE, sw=4)
    s.rect(12, h * 0.46, 12, 60, "#8d99ab", rx=5, stroke=OUTLINE, sw=2)
    out(s, "stair_door_open.svg")
    clock_hand("clock_hand_hour.svg", 58, 14)
    clock_hand("clock_hand_minute.svg", 86, 10)
    s = Svg(204, 320)   # the glass door of the case, closed
    s.rect(2, 2, 200, 316, "none", stroke=K.PAL["brass_lo"], sw=4)
    s.rect(6, 6, 192, 308, s.lg([(0, "#6a8ab0", 0.28), (0.5, "#2a3a5a", 0.18), (1, "#6a8ab0", 0.3)], "0%", "0%", "100%", "100%", gid="cglass2"))
    s.line(30, 30, 90, 200, "#dfe9ff", 4, stroke_opacity=0.25)
    s.line(50, 20, 120, 230, "#dfe9ff", 2, stroke_opacity=0.18)
    s.circle(186, 160, 6, K.PAL["brass"], stroke=OUTLINE, sw=1.5)
    out(s, "clock_case_glass.svg")
    s = Svg(188, 190)   # the tubes again, over the pendulum sprite; placed at centre (1140, 559)
    chime_tubes(s, 94, 4)
    out(s, "chime_tubes.svg")
    s = Svg(76, 200)   # the pendulum bob on its rod end; pivot at the top centre
    s.line(38, 0, 38, 150, "#8a6a2a", 4)
    s.circle(38, 160, 34, s.lg([(0, K.PAL["brass_hi"]), (0.5, K.PAL["brass"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="bob"), stroke=OUTLINE, sw=2)
    # engraving on the bob: a little oval mirror over a basin, pointing at the lounge washbasin
    s.ellipse(38, 152, 9, 12, "none", stroke="#5a3a10", sw=1.6)
    s.path("M26 172 h24 l-4 8 h-16 Z", "none", stroke="#5a3a10", sw=1.6)
    s.line(34, 146, 40, 156, "#5a3a10", 1.2)
    s.line(37, 144, 43, 152, "#5a3a10", 1.2)
    out(s, "pendulum.svg")
    s = Svg(210, 70)
    drawer_front(s, 2, 2, 206, 66)
    out(s, "clock_drawer_closed.svg")
    s = Svg(240, 110)
    s.poly([(10, 40), (230, 40), (220, 100), (20, 100)], "#1e1108", stroke=OUTLINE, sw=2)
    s.poly([(20, 40), (220, 40), (210, 10), (30, 10)], "#3a2412", stroke=OUTLINE, sw=2)
    drawer_front(s, 17, 40, 206, 66)
    out(s, "clock_drawer_open.svg")
    s = Svg(70, 50)
    cheese(s, 35, 28, 1.0)
    out(s, "cheese.svg")
    s = Svg(150, 60)
    hammer(s, 75, 30, 1.0)
    out(s, "chime_hammer.svg")
    s = Svg(40, 50)
    s.path("M14 40 a8 6 0 1 1 0.1 0 M22 38 V6 q8 4 12 14", "none", stroke="#fff0c8", sw=4, stroke_linecap="round")
    s.ellipse(14, 40, 8, 6, "#fff0c8")
    out(s, "chime_note.svg")
    s = Svg(160, 110)
    saucepan(s, 65, 55, 0.93)   # the handle ends inside the picture
    out(s, "item_pot.svg")
    s = Svg(150, 80)
    magnifier(s, 75, 40, 1.0)
    out(s, "item_magnifying_glass.svg")


def drawer_front(s, x, y, w, h):
    s.rect(x, y, w, h, s.lg([(0, "#6a4222"), (1, "#3a2312")], gid="drw"), stroke=OUTLINE, sw=3)
    s.rect(x + 10, y + 8, w - 20, h - 16, "none", stroke="#2a180c", sw=2)
    s.rect(x + w / 2 - 22, y + h / 2 - 6, 44, 12, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="drwk"), rx=5, stroke=OUTLINE, sw=1.5)


def cheese(s, cx, cy, k):
    s.poly([(cx - 30 * k, cy + 14 * k), (cx + 30 * k, cy + 14 * k), (cx + 30 * k, cy - 4 * k), (cx - 30 * k, cy - 16 * k)], "#e8c24a", stroke=OUTLINE, sw=2)
    s.poly([(cx - 30 * k, cy - 16 * k), (cx + 30 * k, cy - 4 * k), (cx + 20 * k, cy - 14 * k)], "#f6dc7a", stroke=OUTLINE, sw=1.5)
    for hx, hy, r in ((-14, 4, 4), (6, 6, 5), (20, 2, 3)):
        s.circle(cx + hx * k, cy + hy * k, r * k, "#b8922a")


def hammer(s, cx, cy, k):
    s.rect(cx - 60 * k, cy - 4 * k, 90 * k, 8 * k, "#6a4222", rx=3, stroke=OUTLINE, sw=1.5)
    s.rect(cx + 26 * k, cy - 18 * k, 30 * k, 36 * k, s.lg([(0, "#e8e0d0"), (1, "#8a8070")], gid="hmr"), rx=10 * k, stroke=OUTLINE, sw=2)


def saucepan(s, cx, cy, k):
    s.rect(cx + 40 * k, cy - 14 * k, 60 * k, 10 * k, "#2a2a2a", rx=4, stroke=OUTLINE, sw=1.5)
    s.path("M%s %s h%s v%s q0 %s %s %s h%s q%s 0 %s %s Z" % (f(cx - 46 * k), f(cy - 20 * k), f(92 * k), f(34 * k), f(14 * k), f(-14 * k), f(14 * k),
                                                          f(-64 * k), f(-14 * k), f(-14 * k), f(-14 * k)), s.lg([(0, "#b0b8c4"), (0.5, "#6a7282"), (1, "#3a404c")], "0%", "0%", "100%", "0%", gid="pan"), stroke=OUTLINE, sw=2)
    s.ellipse(cx, cy - 20 * k, 46 * k, 8 * k, "#1e2228", stroke=OUTLINE, sw=2)


def magnifier(s, cx, cy, k):
    s.line(cx + 14 * k, cy + 8 * k, cx + 62 * k, cy + 26 * k, "#4a2c16", 10 * k, stroke_linecap="round")
    s.circle(cx - 12 * k, cy - 2 * k, 28 * k, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="mgr"), stroke=OUTLINE, sw=2)
    s.circle(cx - 12 * k, cy - 2 * k, 21 * k, s.rg([(0, "#dff0ff", 0.9), (1, "#5a7ab0", 0.6)], "35%", "35%", "75%", gid="mgl"), stroke=OUTLINE, sw=1.5)
    s.path("M%s %s q%s %s %s %s" % (f(cx - 26 * k), f(cy - 8 * k), f(4 * k), f(-10 * k), f(14 * k), f(-12 * k)), "none", stroke="#fff", sw=3 * k, stroke_opacity=0.8)


# ---------------------------------------------------------------- slot 3: the vending machine
VM = (600, 180, 480, 700)   # x, y, w, h
PANEL = (950, 250, 110, 370)  # the button column (panel sprites go here)


def vending_machine(s):
    x, y, w, h = VM
    soft_shadow(s, x + w / 2 + 10, y + h + 6, w * 0.62, 18, 0.7)
    s.rect(x, y, w, h, s.lg([(0, "#5a161c"), (0.5, "#8a2228"), (1, "#420e12")], "0%", "0%", "100%", "0%", gid="vmbody"), rx=12, stroke=OUTLINE, sw=4)
    s.rect(x + 16, y + 16, w - 32, 40, "#3a0c10", rx=6)
    K.glyph_row(s, x + 60, y + 36, w - 120, 22, "#ffd8a0", seed=21, sw=4)
    glow(s, "vmsign", x + w / 2, y + 36, 200, "#ff9060", 0.18)
    # display window with drinks on three shelves
    dx, dy, dw, dh = x + 24, y + 72, 300, 420
    s.rect(dx, dy, dw, dh, s.lg([(0, "#1e2a3c"), (1, "#0c121c")], gid="vmwin"), stroke=OUTLINE, sw=3)
    glow(s, "vminside", dx + dw / 2, dy + 40, 260, "#d8f0ff", 0.22)
    cols = ["#3a8ad0", "#4ac06a", "#e0a030", "#d04a6a", "#8a6ad0"]
    for r in range(3):
        sy = dy + 130 + r * 135
        s.rect(dx + 6, sy, dw - 12, 8, "#4a5668")
        for c in range(5):
            bx = dx + 24 + c * 56
            col = cols[(c + r * 2) % 5]
            s.rect(bx, sy - 90, 30, 90, col, rx=8, stroke=OUTLINE, sw=1.5, fill_opacity=0.9)
            s.rect(bx + 8, sy - 104, 14, 16, "#d0d4dc", rx=3, stroke=OUTLINE, sw=1.2)
            s.rect(bx + 4, sy - 60, 22, 26, "#fff", fill_opacity=0.55)
            s.line(bx + 6, sy - 84, bx + 6, sy - 10, "#fff", 2, stroke_opacity=0.5)
    s.line(dx + 20, dy + 10, dx + 120, dy + dh - 10, "#ffffff", 6, stroke_opacity=0.06)
    # button column background (the panel sprite sits on it)
    px, py, pw, ph = PANEL
    s.rect(px - 8, py - 8, pw + 16, ph + 16, "#2a0a0c", rx=6, stroke=OUTLINE, sw=2)
    s.rect(px, py, pw, ph, "#151518", rx=4)
    # coin slot and return button
    s.rect(px + 20, py + ph + 30, 70, 60, s.lg([(0, "#c0c8d4"), (1, "#5a6274")], gid="slotp"), rx=6, stroke=OUTLINE, sw=2)
    s.rect(px + 50, py + ph + 40, 10, 36, "#05060a", rx=3)
    s.circle(px + 55, py + ph + 130, 18, s.lg([(0, "#c0c8d4"), (1, "#5a6274")], gid="retb"), stroke=OUTLINE, sw=2)
    s.circle(px + 55, py + ph + 130, 10, "#8a1e24")
    # return tray
    s.rect(px + 10, py + ph + 170, 90, 56, "#0a0a0e", rx=8, stroke="#8d99ab", sw=3)
    # outlet
    s.rect(x + 40, y + h - 150, 270, 100, "#0a0a0e", rx=8, stroke="#8d99ab", sw=4)
    s.rect(x + 46, y + h - 144, 258, 40, s.lg([(0, "#3a404c"), (1, "#1a1e26")], gid="flap"), rx=4)
    s.rect(x, y + h - 30, w, 30, "#3a0c10", rx=6, stroke=OUTLINE, sw=2)


def vend_panel(n):
    px, py, pw, ph = PANEL
    s = Svg(pw, ph)
    s.rect(0, 0, pw, ph, "#151518", rx=4)
    if n == 0:   # no token: a slow amber "insert" arrow lit
        for i in range(5):
            s.rect(20, 30 + i * 64, 70, 40, "#24242a", rx=6, stroke="#3a3a44", sw=2)
        s.path("M55 300 l-18 -22 h12 v-30 h12 v30 h12 Z", "#ffb040")
        glow(s, "p0g", 55, 280, 50, "#ffb040", 0.4)
    elif n in (1, 2):   # drink buttons: one water button, or three juice buttons
        cols = ["#3a8ad0"] if n == 1 else ["#4ac06a", "#7ad04a", "#2a9a5a"]
        for i, col in enumerate(cols):
            cy = 60 + i * 90
            s.rect(15, cy - 30, 80, 60, "#24242a", rx=8, stroke=OUTLINE, sw=2)
            s.rect(30, cy - 18, 50, 36, col, rx=10, stroke=OUTLINE, sw=2)
            glow(s, "p%dg%d" % (n, i), 55, cy, 46, col, 0.45)
            s.path("M48 %s q7 -12 14 0 q0 10 -7 10 q-7 0 -7 -10 Z" % f(cy - 2), "#fff", fill_opacity=0.8)
    else:   # the rune keys: 12 keys in two columns
        for i in range(12):
            c, r = i % 2, i // 2
            kx, ky = 8 + c * 52, 12 + r * 59
            s.rect(kx, ky, 44, 48, s.lg([(0, "#e8e4da"), (1, "#a8a498")], gid="rk"), rx=5, stroke=OUTLINE, sw=2)
            K.rune(s, i, kx + 10, ky + 12, 24, "#1a1410", sw=3)
    out(s, "vending_panel_%d.svg" % n)


def storage_slot3():
    s = Svg()
    concrete_room(s, window=(1380, 150, 280, 120), beam=[(1380, 270), (1660, 270), (1900, 1080), (1320, 1080)])
    spot_lamp(s, 840, 100, "sp3")
    spot_cone(s, "cone3", 840, 114, 40, 840, 900, 640, alpha=0.1)
    vending_machine(s)
    glow(s, "vmfloor", 840, 880, 380, "#ff7060", 0.08)
    # old exhibition props: a cloth-covered statue, stacked chairs, signage
    s.path("M200 880 q-20 -200 40 -340 q40 -90 90 -40 q60 60 80 160 q20 120 10 220 Z", s.lg([(0, "#8a909c"), (1, "#3a404c")], gid="sheet"), stroke=OUTLINE, sw=3)
    s.path("M250 600 q30 120 10 260 M330 580 q20 150 30 290", "none", stroke="#5a606c", sw=2)
    for i in range(3):
        cy = 560 + i * 30
        s.rect(1240 + i * 6, cy, 180, 14, "#6a4a30", stroke=OUTLINE, sw=2)
    s.rect(1250, 600, 14, 280, "#4a3220", stroke=OUTLINE, sw=2)
    s.rect(1400, 600, 14, 280, "#4a3220", stroke=OUTLINE, sw=2)
    s.rect(1240, 700, 190, 14, "#6a4a30", stroke=OUTLINE, sw=2)
    s.rect(1480, 560, 220, 150, "#2a3a5a", stroke=OUTLINE, sw=3)
    K.glyph_row(s, 1500, 610, 180, 26, "#d8dce6", seed=31, sw=4)
    s.path("M1510 660 h60 l-14 -12 m14 12 l-14 12", "none", stroke="#d8dce6", sw=4)
    s.line(1590, 710, 1590, 880, "#3a3a44", 8)
    crate(s, 1480, 780, 200, 100, "cr31")
    vignette(s, style="storage")
    out(s, "slot3.svg")
    for n in range(4):
        vend_panel(n)
    s = Svg(44, 48)
    s.rect(0, 0, 44, 48, "#ff3030", rx=5, fill_opacity=0.45)
    out(s, "vending_key_light.svg")
    s = Svg(80, 60)   # the water button once pressed: lit up, over panel 1's button
    s.rect(15, 12, 50, 36, "#bfe6ff", rx=10, stroke=OUTLINE, sw=2)
    glow(s, "wbl", 40, 30, 40, "#9ad8ff", 0.7)
    s.path("M33 28 q7 -12 14 0 q0 10 -7 10 q-7 0 -7 -10 Z", "#3a8ad0")
    out(s, "vending_button_lit.svg")
    for name, col in (("silver", ("#f2f4f8", "#8a909c")), ("gold", ("#fff0b0", "#a0701c"))):
        s = Svg(50, 50)
        s.circle(25, 25, 21, s.lg([(0, col[0]), (1, col[1])], "0%", "0%", "100%", "100%", gid="coin"), stroke=OUTLINE, sw=2)
        s.circle(25, 25, 15, "none", stroke=col[1], sw=2)
        doll_symbol(s, "star", 25, 25, 8, col[1])
        out(s, "coin_%s.svg" % name)
    s = Svg(60, 110)
    s.rect(14, 20, 32, 84, s.lg([(0, "#bfe4ff", 0.85), (1, "#4a8ad0", 0.85)], "0%", "0%", "100%", "0%", gid="wb"), rx=10, stroke=OUTLINE, sw=2)
    s.rect(22, 4, 16, 18, "#3a8ad0", rx=3, stroke=OUTLINE, sw=1.5)
    s.rect(16, 52, 28, 24, "#fff", fill_opacity=0.7)
    out(s, "item_water.svg")
    s = Svg(60, 60)
    gem(s, 30, 30, 22, ("#ff8a8a", "#c01a2a", "#5a0a12"), "ruby")
    out(s, "ruby.svg")


def gem(s, cx, cy, r, cols, gid):
    pts = [(cx + r * math.cos(a), cy + r * 0.85 * math.sin(a)) for a in [i * math.pi / 4 + math.pi / 8 for i in range(8)]]
    s.poly(pts, s.lg([(0, cols[0]), (0.5, cols[1]), (1, cols[2])], "0%", "0%", "100%", "100%", gid=gid), stroke=OUTLINE, sw=2)
    s.poly([(cx - r * 0.45, cy - r * 0.35), (cx + r * 0.45, cy - r * 0.35), (cx + r * 0.25, cy + r * 0.3), (cx - r * 0.25, cy + r * 0.3)], cols[0], fill_opacity=0.5)
    s.circle(cx - r * 0.3, cy - r * 0.4, r * 0.12, "#fff", fill_opacity=0.9)


# ---------------------------------------------------------------- cells
def box_hole_cell():
    s = Svg()
    wood_panel(s, -10, -10, 1940, 1100, "holewood", col=("#7a5432", "#3c2816"))
    for yy in (120, 960):
        s.rect(0, yy - 6, 1920, 12, "#2a1a0c", fill_opacity=0.5)
    # painted landscape on the box front
    s.path("M0 900 q300 -120 600 -20 t640 -30 t700 40 V1080 H0 Z", "#3a6a3a", fill_opacity=0.55)
    s.path("M0 960 q400 -80 800 0 t1120 -10 V1080 H0 Z", "#2a5a2a", fill_opacity=0.6)
    s.circle(1500, 200, 60, "#c89a2a", fill_opacity=0.7)
    for i in range(8):
        a = i * math.pi / 4
        s.line(1500 + 75 * math.cos(a), 200 + 75 * math.sin(a), 1500 + 100 * math.cos(a), 200 + 100 * math.sin(a), "#c89a2a", 8, stroke_opacity=0.6)
    # the peephole with its brass ring
    cx, cy = 840, 540
    s.g("translate(840 540) scale(1.5) translate(-840 -540)")
    soft_shadow(s, cx + 10, cy + 16, 230, 230, 0.5)
    s.circle(cx, cy, 210, s.lg([(0, K.PAL["brass_hi"]), (0.5, K.PAL["brass"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="bigring"), stroke=OUTLINE, sw=5)
    s.circle(cx, cy, 180, "none", stroke="#6e4a18", sw=3)
    for i in range(12):
        a = i * math.pi / 6
        bolt(s, cx + 195 * math.cos(a), cy + 195 * math.sin(a), 6)
    s.circle(cx, cy, 150, s.rg([(0, "#2a3a5a"), (0.7, "#0a0e18"), (1, "#020305")], gid="holein"), stroke=OUTLINE, sw=4)
    # a faint glimpse of the world inside
    # (its foot is the glass's own arc, so none of it shows outside the round glass)
    gr = 146
    gx = math.sqrt(gr * gr - 70 * 70)
    s.path("M%s %s q%s -30 %s 0 t%s 0 A%s %s 0 0 1 %s %s Z" % (f(cx - gx), f(cy + 70), f(gx / 2), f(gx), f(gx), gr, gr,
                                                            f(cx - gx), f(cy + 70)), "#3a6a3a", fill_opacity=0.5)
    s.line(cx + 60, cy + 60, cx + 60, cy - 10, "#d8c8a0", 5, stroke_opacity=0.5)
    for i in range(4):
        a = i * math.pi / 2 + 0.3
        s.line(cx + 60, cy - 10, cx + 60 + 34 * math.cos(a), cy - 10 + 34 * math.sin(a), "#d8c8a0", 4, stroke_opacity=0.45)
    s.circle(cx - 60, cy - 60, 16, "#c89a2a", fill_opacity=0.45)
    s.path("M%s %s q60 -50 120 -60" % (f(cx - 110), f(cy - 80)), "none", stroke="#fff", sw=8, stroke_opacity=0.12)
    s.end()
    glow(s, "holeglow", cx, cy, 480, K.PAL["warm"], 0.12)
    vignette(s, 0.6, style="storage")
    out(s, "box_hole.svg")


W_GROUND = 800


def world_box_frame(s):
    """Inner walls of the box seen from the peephole (the frame of the diorama)."""
    s.poly([(0, 0), (120, 60), (120, 1020), (0, 1080)], s.lg([(0, "#3c2816"), (1, "#6a4a2c")], "0%", "0%", "100%", "0%", gid="wl"), stroke=OUTLINE, sw=3)
    s.poly([(1920, 0), (1800, 60), (1800, 1020), (1920, 1080)], s.lg([(0, "#6a4a2c"), (1, "#3c2816")], "0%", "0%", "100%", "0%", gid="wr"), stroke=OUTLINE, sw=3)
    s.poly([(0, 1080), (120, 1020), (1800, 1020), (1920, 1080)], "#2c1c12", stroke=OUTLINE, sw=3)
    s.poly([(0, 0), (120, 60), (1800, 60), (1920, 0)], "#24160c", stroke=OUTLINE, sw=3)
    for x in (300, 700, 1100, 1500):
        s.line(x, 60, x + 20 * (x - 960) / 960, 0, "#1a1008", 2)


def painted_sky(s, day=True, w=1960, h=660, ox=0, oy=0, gid="sky"):
    if day:
        s.rect(ox, oy, w, h, s.lg([(0, "#5a8ac8"), (1, "#b8d8ec")], gid=gid))
        for cx, cy, r in ((300, 120, 50), (360, 110, 60), (420, 130, 44), (1400, 220, 40), (1450, 205, 52), (1500, 225, 38)):
            s.circle(ox + cx, oy + cy, r, "#ffffff", fill_opacity=0.35)
    else:
        s.rect(ox, oy, w, h, s.lg([(0, "#060a1c"), (1, "#1a2a58")], gid=gid))
        import random
        rnd = random.Random(4)
        for i in range(70):
            s.circle(ox + rnd.uniform(0, w), oy + rnd.uniform(0, h * 0.9), rnd.uniform(1.2, 3.2), "#ffffff", fill_opacity=rnd.uniform(0.4, 0.95))
        s.circle(ox + 1500, oy + 150, 50, "#f2f5ff")
        s.circle(ox + 1520, oy + 140, 46, "#1a2a58")
    # painted-on brush seams: it is a stage backdrop
    for x in range(0, int(w), 240):
        s.line(ox + x, oy, ox + x, oy + h, "#000", 2, stroke_opacity=0.06)


TREE = (1185, 800)   # the squirrel hops round the trunk: left at x 1123, right at 1248 (under the acorn)


def world_front(s):
    """Hills, ground, tree and windmill towers: in front of the sliding skies."""
    # The back hill's outline stays above y 580 everywhere: the skies end at 606 (586 while the
    # night sky bounces), and nothing of the box's dark inside may show between them and the hill.
    s.path("M0 575 Q240 520 520 570 Q780 590 1040 555 Q1300 515 1560 565 Q1760 585 1920 550 V1080 H0 Z", s.lg([(0, "#5a8a4a"), (1, "#3a6a3a")], gid="hills"), stroke=OUTLINE, sw=3)
    s.path("M0 700 Q400 640 800 700 T1920 680 V1080 H0 Z", s.lg([(0, "#4a7a3a"), (1, "#2e5a2a")], gid="hills2"), stroke=OUTLINE, sw=3)
    s.rect(0, W_GROUND - 20, 1920, 300, s.lg([(0, "#5a9a44"), (1, "#2a5020")], gid="ground"))
    s.path("M0 %s Q480 %s 960 %s T1920 %s" % (W_GROUND - 20, W_GROUND - 40, W_GROUND - 20, W_GROUND - 20), "none", stroke=OUTLINE, sw=3)
    # felt tufts and painted flowers
    import random
    rnd = random.Random(9)
    for i in range(40):
        x, y = rnd.uniform(140, 1780), rnd.uniform(W_GROUND + 20, 1000)
        s.path("M%s %s l6 -16 l6 16 l6 -12 l4 12" % (f(x), f(y)), "none", stroke="#7aba5a", sw=3)
    for i in range(12):
        x, y = rnd.uniform(160, 1760), rnd.uniform(W_GROUND + 40, 990)
        s.circle(x, y, 6, ["#f0e060", "#f0a0c0", "#ffffff"][i % 3], stroke=OUTLINE, sw=1)
    # a fence of sticks, far left
    for x in range(150, 330, 36):
        s.rect(x, 730, 8, 70, "#8a6a40", stroke=OUTLINE, sw=1.5)
    s.rect(146, 748, 190, 8, "#8a6a40", stroke=OUTLINE, sw=1.5)
    # windmill towers (sails are sprites)
    for wx in (300, 1580):
        s.poly([(wx - 46, 800), (wx + 46, 800), (wx + 26, 460), (wx - 26, 460)], s.lg([(0, "#e8dcc0"), (1, "#a8987a")], "0%", "0%", "100%", "0%", gid="wmt"), stroke=OUTLINE, sw=3)
        s.poly([(wx - 38, 462), (wx + 38, 462), (wx, 410)], "#8a3a2a", stroke=OUTLINE, sw=3)
        s.rect(wx - 14, 740, 28, 60, "#5a3a20", rx=12, stroke=OUTLINE, sw=2)
        s.rect(wx - 10, 560, 20, 26, "#2a3a5a", stroke=OUTLINE, sw=2)
    # the tree
    tx, ty = TREE
    s.path("M%s %s q-10 -160 10 -320 h40 q20 160 10 320 Z" % (f(tx - 30), f(ty)), s.lg([(0, "#6a4222"), (1, "#3a2312")], "0%", "0%", "100%", "0%", gid="trunk"), stroke=OUTLINE, sw=3)
    s.path("M%s %s q-60 -20 -100 -80" % (f(tx - 10), f(ty - 250)), "none", stroke="#4a2c16", sw=14, stroke_linecap="round")
    s.path("M%s %s q-60 -20 -100 -80" % (f(tx - 10), f(ty - 250)), "none", stroke=OUTLINE, sw=2)
    for cx, cy, r in ((tx - 60, ty - 380, 110), (tx + 70, ty - 390, 120), (tx, ty - 470, 130), (tx - 130, ty - 330, 70), (tx + 150, ty - 320, 80)):
        s.circle(cx, cy, r, s.rg([(0, "#6aaa4a"), (1, "#2a6a2a")], "40%", "35%", "70%", gid="crown"), stroke=OUTLINE, sw=3)
    s.ellipse(tx + 20, ty - 330, 40, 30, "#1a3a1a", fill_opacity=0.6)
    # hanging twig for the acorn, over the squirrel's right-hand place
    s.line(tx + 63.5, ty - 290, tx + 63.5, ty - 250, "#4a2c16", 4)
    world_box_frame(s)


def world_inside_box_cell():
    s = Svg()
    s.rect(0, 0, 1920, 1080, "#140d08")
    painted_sky(s, True, 1960, 660, -140, -54, "skyday_bg")
    world_front(s)
    # the breadbasket post and the fox's hill are in the front; a stage light glow from the peephole
    glow(s, "stage", 960, 300, 900, K.PAL["warm"], 0.08)
    out(s, "world_box.svg")
    s = Svg()
    world_front(s)
    out(s, "world_box_front.svg")
    s = Svg(1960, 660)
    painted_sky(s, True, gid="skyd")
    out(s, "world_sky_day.svg")
    s = Svg(1960, 660)
    painted_sky(s, False, gid="skyn")
    out(s, "world_sky_night.svg")
    s = Svg()
    s.rect(0, 0, 1920, 1080, "#0a1030", fill_opacity=0.5)
    out(s, "world_shade.svg")
    world_actors()


def world_actors():
    # sun
    s = Svg(200, 200)
    for i in range(12):
        a = i * math.pi / 6
        s.poly([(100 + 60 * math.cos(a - 0.12), 100 + 60 * math.sin(a - 0.12)), (100 + 95 * math.cos(a), 100 + 95 * math.sin(a)),
                (100 + 60 * math.cos(a + 0.12), 100 + 60 * math.sin(a + 0.12))], "#f0b030", stroke=OUTLINE, sw=2)
    s.circle(100, 100, 58, s.rg([(0, "#fff0a0"), (1, "#f0a020")], gid="sunb"), stroke=OUTLINE, sw=3)
    s.circle(80, 92, 6, "#6a3a0a")
    s.circle(120, 92, 6, "#6a3a0a")
    s.path("M78 116 q22 18 44 0", "none", stroke="#6a3a0a", sw=4, stroke_linecap="round")
    out(s, "world_sun.svg")
    # cloud
    s = Svg(300, 160)
    for cx, cy, r in ((80, 100, 50), (140, 70, 62), (210, 95, 52), (150, 110, 50)):
        s.circle(cx, cy, r, "#f4f6fa", stroke=OUTLINE, sw=3)
    for cx, cy, r in ((80, 100, 47), (140, 70, 59), (210, 95, 49), (150, 110, 47)):
        s.circle(cx, cy, r, "#f4f6fa")
    s.path("M40 130 Q150 150 255 125", "none", stroke="#c8d0dc", sw=6)
    out(s, "world_cloud.svg")
    # rain frames
    for n in range(3):
        s = Svg(300, 500)
        for i in range(16):
            x = 30 + (i * 37) % 250
            y = 20 + ((i * 71 + n * 60) % 420)
            s.line(x, y, x - 8, y + 36, "#8ab8e8", 5, stroke_linecap="round", stroke_opacity=0.85)
        out(s, "world_rain_%d.svg" % n)
    # windmill sails: four frames, 0/22.5/45/67.5 degrees
    for n in range(4):
        s = Svg(300, 300)
        for i in range(4):
            a = i * math.pi / 2 + n * math.pi / 8
            ca, sa = math.cos(a), math.sin(a)
            pts = [(150 + 14 * ca - 18 * sa, 150 + 14 * sa + 18 * ca), (150 + 140 * ca - 26 * sa, 150 + 140 * sa + 26 * ca),
                   (150 + 140 * ca, 150 + 140 * sa), (150 + 14 * ca, 150 + 14 * sa)]
            s.poly(pts, "#f0e6cc", stroke=OUTLINE, sw=2.5)
            s.line(150, 150, 150 + 140 * ca, 150 + 140 * sa, "#6a4a2a", 5)
        s.circle(150, 150, 14, "#6a4a2a", stroke=OUTLINE, sw=2)
        out(s, "world_sails_%d.svg" % n)
    # acorn (hanging with its stalk, and loose)
    for name, stalk in (("world_acorn_hanging.svg", True), ("world_acorn.svg", False)):
        s = Svg(40, 56)
        s.ellipse(20, 36, 13, 16, s.lg([(0, "#c88a3a"), (1, "#7a4a1a")], gid="acn"), stroke=OUTLINE, sw=2)
        s.path("M6 28 q14 -16 28 0 Z", "#6a4a2a", stroke=OUTLINE, sw=2)
        if stalk:
            s.line(20, 14, 20, 0, "#4a2c16", 3)
        out(s, name)
    # squirrel: alive (with and without paws up), dead, in claws
    def squirrel(s, cx, cy, dead=False, scared=False):
        fur = s.lg([(0, "#d0844a"), (1, "#8a4a1a")], gid="sq")
        s.path("M%s %s q50 -20 40 -90 q-10 -40 -40 -30 q30 20 10 60 q-10 30 -30 40 Z" % (f(cx + 20), f(cy + 20)), fur, stroke=OUTLINE, sw=2.5)
        s.ellipse(cx, cy + 10, 26, 32, fur, stroke=OUTLINE, sw=2.5)
        s.circle(cx - 10, cy - 28, 20, fur, stroke=OUTLINE, sw=2.5)
        s.path("M%s %s l6 -18 l8 14 Z" % (f(cx - 16), f(cy - 44)), fur, stroke=OUTLINE, sw=2)
        s.ellipse(cx - 4, cy + 14, 14, 18, "#f0c898")
        if dead:
            s.path("M%s %s l8 8 m0 -8 l-8 8" % (f(cx - 22), f(cy - 34)), "none", stroke="#1a0e06", sw=2.5)
        else:
            s.circle(cx - 18, cy - 30, 3.2, "#1a0e06")
            if scared:
                s.path("M%s %s l-6 -10 M%s %s l0 -12" % (f(cx - 30), f(cy - 50), f(cx - 20), f(cy - 54)), "none", stroke="#1a0e06", sw=2)
        s.circle(cx - 29, cy - 24, 2.5, "#3a1a0a")
    s = Svg(110, 120)
    squirrel(s, 50, 66)
    out(s, "world_squirrel.svg")
    s = Svg(110, 120)
    squirrel(s, 50, 66, dead=True)
    out(s, "world_squirrel_dead.svg")
    s = Svg(110, 120)
    squirrel(s, 50, 66, scared=True)
    out(s, "world_squirrel_robbed.svg")
    # owl resting / flying (flying one carries whatever is drawn below it)
    for name, fly in (("world_owl.svg", False), ("world_owl_flying.svg", True)):
        s = Svg(180, 140)
        body = s.lg([(0, "#a88a6a"), (1, "#5a4030")], gid="owl")
        if fly:
            s.path("M90 70 q-50 -70 -88 -40 q30 10 40 50 Z M90 70 q50 -70 88 -40 q-30 10 -40 50 Z", body, stroke=OUTLINE, sw=2.5)
        s.ellipse(90, 80, 34, 44, body, stroke=OUTLINE, sw=2.5)
        s.ellipse(90, 90, 22, 30, "#d8c0a0")
        for ex in (76, 104):
            s.circle(ex, 60, 12, "#f8f0d8", stroke=OUTLINE, sw=2)
            s.circle(ex, 60, 6, "#1a0e06")
        s.path("M86 70 l4 8 l4 -8 Z", "#e0a030")
        s.path("M62 40 l10 12 M118 40 l-10 12", "none", stroke=OUTLINE, sw=3)
        if not fly:
            s.path("M80 122 l-4 10 M90 122 v10 M100 122 l4 10", "none", stroke="#e0a030", sw=3)
        out(s, name)
    # sheep: standing, eating (head down), sleeping, fail (a tuft of wool left)
    def sheep(s, cx, cy, mode):
        wool = "#f4f2ec"
        for dx, dy, r in ((-30, 0, 26), (0, -10, 30), (30, 0, 26), (-14, 14, 24), (16, 14, 24)):
            s.circle(cx + dx, cy + dy, r, wool, stroke=OUTLINE, sw=2.5)
        for dx, dy, r in ((-30, 0, 23), (0, -10, 27), (30, 0, 23), (-14, 14, 21), (16, 14, 21)):
            s.circle(cx + dx, cy + dy, r, wool)
        if mode != "sleep":
            for lx in (-24, -8, 12, 28):
                s.rect(cx + lx - 4, cy + 30, 8, 26, "#2a2a2a", rx=3)
        hx, hy = (cx - 58, cy - 4) if mode == "stand" else (cx - 56, cy + 30) if mode == "eat" else (cx - 50, cy + 14)
        s.ellipse(hx, hy, 20, 16, "#3a3a3a", stroke=OUTLINE, sw=2)
        s.ellipse(hx + 10, hy - 14, 9, 5, "#3a3a3a", stroke=OUTLINE, sw=1.5)
        if mode == "sleep":
            s.path("M%s %s q5 4 10 0" % (f(hx - 12), f(hy - 2)), "none", stroke="#fff", sw=2)
            s.path("M%s %s h14 l-14 16 h14" % (f(cx + 40), f(cy - 70)), "none", stroke="#4a6ab0", sw=3)
        else:
            s.circle(hx - 8, hy - 3, 3, "#fff")
            s.circle(hx - 8, hy - 3, 1.5, "#000")
    for mode in ("stand", "eat", "sleep"):
        s = Svg(180, 140)
        sheep(s, 100, 70, mode)
        out(s, "world_sheep_%s.svg" % mode)
    s = Svg(180, 140)   # fail: only wool tufts and a bell left on the grass
    for dx, dy in ((60, 100), (100, 110), (130, 96), (85, 80)):
        s.circle(dx, dy, 12, "#f4f2ec", stroke=OUTLINE, sw=2)
    s.circle(110, 124, 8, "#e0a030", stroke=OUTLINE, sw=1.5)
    out(s, "world_sheep_fail.svg")
    # poop, cabbage, spot, vine, breadbasket
    s = Svg(40, 34)
    s.ellipse(20, 26, 16, 7, "#6a3a1a", stroke=OUTLINE, sw=1.5)
    s.ellipse(20, 18, 11, 6, "#7a4a22", stroke=OUTLINE, sw=1.5)
    s.ellipse(20, 10, 6, 5, "#8a5a2a", stroke=OUTLINE, sw=1.5)
    out(s, "world_poop.svg")
    s = Svg(70, 60)
    s.circle(35, 32, 26, s.rg([(0, "#c8f0a0"), (1, "#4a9a3a")], gid="cab"), stroke=OUTLINE, sw=2)
    s.path("M14 30 q20 -20 42 0 M20 44 q16 -14 30 0", "none", stroke="#3a7a2a", sw=2)
    out(s, "world_cabbage.svg")
    s = Svg(140, 50)
    s.ellipse(70, 28, 64, 18, "#4a2c12", stroke=OUTLINE, sw=2)
    for dx in (-30, 0, 30):
        s.path("M%s 26 q6 -14 12 0" % f(70 + dx - 6), "none", stroke="#7aba5a", sw=3)
    out(s, "world_spot.svg")
    s = Svg(240, 560)   # the vine: a beanstalk reaching into the sky (scaled from its foot)
    s.path("M120 560 C60 450 180 380 110 280 C50 190 170 120 120 0", "none", stroke="#2a6a2a", sw=18, stroke_linecap="round")
    s.path("M120 560 C60 450 180 380 110 280 C50 190 170 120 120 0", "none", stroke="#5aaa4a", sw=10, stroke_linecap="round")
    for i, (lx, ly, d) in enumerate(((90, 470, -1), (150, 400, 1), (85, 300, -1), (150, 200, 1), (100, 110, -1), (140, 40, 1))):
        s.path("M%s %s q%s -30 %s -10 q%s 20 %s 10 Z" % (f(lx), f(ly), f(d * 30), f(d * 60), f(-d * 30), f(-d * 60)), "#6aba4a", stroke=OUTLINE, sw=2)
    out(s, "world_vine.svg")
    s = Svg(120, 90)
    s.path("M10 30 h100 l-12 54 h-76 Z", s.lg([(0, "#d8a860"), (1, "#8a5a2a")], gid="bask"), stroke=OUTLINE, sw=2.5)
    for x in range(20, 110, 14):
        s.line(x, 32, x + 4, 82, "#6a4220", 2)
    s.path("M20 30 Q60 -20 100 30", "none", stroke="#8a5a2a", sw=6)
    out(s, "world_breadbasket.svg")
    # fox: waiting (peeking), fail (grinning), clear (sulking behind the vine)
    def fox(s, cx, cy, mood):
        fur = s.lg([(0, "#f08a3a"), (1, "#a04a10")], gid="fox")
        s.path("M%s %s q80 -10 90 -70 q-40 30 -70 20 Z" % (f(cx + 30), f(cy + 40)), fur, stroke=OUTLINE, sw=2.5)
        s.ellipse(cx, cy + 30, 46, 36, fur, stroke=OUTLINE, sw=2.5)
        s.path("M%s %s l-20 -50 l30 24 Z M%s %s l20 -50 l-30 24 Z" % (f(cx - 30), f(cy - 20), f(cx + 30), f(cy - 20)), fur, stroke=OUTLINE, sw=2.5)
        s.path("M%s %s q40 -30 80 0 l-40 50 Z" % (f(cx - 40), f(cy - 20)), fur, stroke=OUTLINE, sw=2.5)
        s.path("M%s %s l20 22 l20 -22 q-20 10 -40 0 Z" % (f(cx - 20), f(cy + 4)), "#fff4e8")
        s.circle(cx, cy + 28, 5, "#1a0e06")
        if mood == "wait":
            s.path("M%s %s l10 4 M%s %s l-10 4" % (f(cx - 24), f(cy - 8), f(cx + 24), f(cy - 8)), "none", stroke="#1a0e06", sw=4)
        elif mood == "fail":
            s.path("M%s %s q6 -6 12 0 M%s %s q6 -6 12 0" % (f(cx - 24), f(cy - 6), f(cx + 12), f(cy - 6)), "none", stroke="#1a0e06", sw=3)
            s.path("M%s %s q14 14 28 0" % (f(cx - 14), f(cy + 38)), "#c02a2a", stroke=OUTLINE, sw=2)
            s.circle(cx - 50, cy + 50, 10, "#f4f2ec", stroke=OUTLINE, sw=1.5)
        else:
            s.circle(cx - 16, cy - 6, 4, "#1a0e06")
            s.circle(cx + 16, cy - 6, 4, "#1a0e06")
            s.path("M%s %s q10 -8 20 0" % (f(cx - 10), f(cy + 44)), "none", stroke="#1a0e06", sw=3)
            s.path("M%s %s q10 10 0 20" % (f(cx + 40), f(cy - 30)), "none", stroke="#4a8ad0", sw=3)
    for mood in ("wait", "fail", "clear"):
        s = Svg(200, 160)
        fox(s, 90, 80, mood)
        out(s, "world_fox_%s.svg" % mood)


def whizzer_board_cell():
    s = Svg()
    # the board lies on a table under a lamp
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#2a1a10"), (1, "#140c06")], gid="wtable"))
    for y in range(40, 1080, 90):
        s.line(0, y, 1920, y + 20, "#000", 3, stroke_opacity=0.3)
    glow(s, "wlamp", 840, 480, 900, K.PAL["warm"], 0.18)
    pos, nums = talking_board(s, 840, 540, 1480, 860, 2.2, "tbc")
    # candles
    for cx in (1680, 1690):
        pass
    s.rect(1660, 640, 50, 160, "#efe6cf", rx=6, stroke=OUTLINE, sw=2)
    s.path("M1685 600 q-12 20 0 38 q12 -18 0 -38 Z", "#ffd070")
    glow(s, "candle", 1685, 620, 120, K.PAL["warm_hot"], 0.4)
    vignette(s, 0.5, style="storage")
    out(s, "whizzer_board.svg")
    # the planchette (heart shape with a lens), 200 x 220, its window centre at (100, 95)
    s = Svg(200, 220)
    s.path("M100 215 C20 150 0 80 30 40 C60 0 100 20 100 40 C100 20 140 0 170 40 C200 80 180 150 100 215 Z",
           s.lg([(0, "#e8d8b8"), (1, "#a08a60")], "0%", "0%", "100%", "100%", gid="plan"), stroke=OUTLINE, sw=3)
    s.circle(100, 95, 36, "#2a1a0c", stroke=OUTLINE, sw=2)
    s.circle(100, 95, 30, s.rg([(0, "#ffffff", 0.35), (1, "#c8d8ff", 0.1)], gid="planl"), stroke="#8a6a2a", sw=3)
    for a in (0.7, 2.4, 4.0):
        s.circle(100 + 70 * math.cos(a), 120 + 60 * math.sin(a), 6, "#6a4a2a")
    out(s, "planchette.svg")
    return pos, nums


def drawer_door_cell():
    s = Svg()
    wood_panel(s, -10, -10, 1940, 1100, "ddwood", col=("#5a3820", "#2e1c0e"))
    s.rect(120, 90, 1560, 900, "none", stroke="#1a0e06", sw=8)
    glow(s, "ddlight", 840, 500, 800, K.PAL["warm"], 0.15)
    # a chalk drawing scratched inside the drawer: a mouse, a wedge of cheese and an arched hole in a skirting
    ch = "#e8e2d0"
    s.path("M520 620 q80 -150 240 -120 q120 30 150 130 q-10 40 -60 50 h-300 q-40 -10 -30 -60 Z", "none", stroke=ch, sw=7, stroke_linejoin="round", stroke_opacity=0.85)
    s.circle(520, 560, 40, "none", stroke=ch, sw=7, stroke_opacity=0.85)
    s.circle(500, 590, 6, ch)
    s.path("M900 660 q120 40 140 -40 q10 -60 60 -40", "none", stroke=ch, sw=6, stroke_opacity=0.85)
    s.path("M600 680 l-20 40 M800 680 l20 40", "none", stroke=ch, sw=6, stroke_opacity=0.85)
    s.path("M440 620 l-60 -10 M440 632 l-60 10", "none", stroke=ch, sw=3, stroke_opacity=0.85)
    s.path("M1150 560 h180 v-70 Z", "none", stroke="#f0d060", sw=6, stroke_opacity=0.8)
    s.circle(1280, 530, 10, "none", stroke="#f0d060", sw=4, stroke_opacity=0.8)
    s.path("M1060 520 l60 20 m-14 -18 l14 18 l-20 8", "none", stroke=ch, sw=5, stroke_opacity=0.8)
    s.path("M300 850 h1100", "none", stroke=ch, sw=6, stroke_opacity=0.7)
    s.path("M700 850 v-60 a50 50 0 0 1 100 0 v60", "none", stroke=ch, sw=6, stroke_opacity=0.8)
    s.path("M880 800 l-60 30 m24 -30 l-24 30 l30 6", "none", stroke=ch, sw=5, stroke_opacity=0.8)
    for x, y in ((200, 200), (1600, 200), (200, 900), (1600, 900)):
        bolt(s, x, y, 10)
    vignette(s, 0.6, style="storage")
    out(s, "clock_drawer_door.svg")


KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]


LOCK_LAMPS = (1000, 260)  # the green lamp (the red one 40 to its right); the scene's Open Lamp stands here


def door_lock_cell():
    s = Svg()
    steel_door_leaf(s, -30, -40, 1980, 1160, "dlwall", sign=False)
    for y in range(0, 1080, 120):
        s.line(0, y, 1920, y, "#000", 2, stroke_opacity=0.15)
    cx, cy = 840, 560
    glow(s, "dlg", cx, cy, 700, K.PAL["warm"], 0.14)
    # The plate ends above the Back arrow (y 960); its lamps sit beside the eyepiece socket.
    soft_shadow(s, cx + 14, cy - 15, 320, 420, 0.4)
    s.rect(cx - 270, cy - 440, 540, 830, s.lg([(0, "#a8b2c2"), (0.5, "#7a8598"), (1, "#4a5466")], "0%", "0%", "100%", "100%", gid="kplate"), rx=30, stroke=OUTLINE, sw=5)
    for bx, by in ((cx - 240, cy - 410), (cx + 240, cy - 410), (cx - 240, cy + 360), (cx + 240, cy + 360)):
        bolt(s, bx, by, 9)
    # the eyepiece socket (empty: a dark ring)
    ex, ey = cx, cy - 300
    s.circle(ex, ey, 92, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="socket"), stroke=OUTLINE, sw=4)
    s.circle(ex, ey, 64, "#05070c", stroke=OUTLINE, sw=3)
    for i in range(3):
        a = i * 2 * math.pi / 3 + 0.5
        s.rect(ex + 74 * math.cos(a) - 8, ey + 74 * math.sin(a) - 8, 16, 16, "#5a3a10", stroke=OUTLINE, sw=1.5)
    # keys: digits 1-9, star, 0, hash
    for i, k in enumerate(KEYS):
        c, r = i % 3, i // 3
        kx, ky = cx - 195 + c * 140, cy - 160 + r * 140
        s.rect(kx, ky, 110, 110, s.lg([(0, "#f2f4f8"), (1, "#a8aeb8")], gid="key"), rx=14, stroke=OUTLINE, sw=3)
        s.rect(kx + 6, ky + 96, 98, 10, "#000", fill_opacity=0.15, rx=5)
        if k.isdigit():
            K.digit(s, k, kx + 38, ky + 28, 54, "#1a1e26", sw=7)
        elif k == "*":
            doll_symbol(s, "star", kx + 55, ky + 55, 24, "#1a1e26")
        else:
            s.path("M%s %s h40 m-40 16 h40 m-28 -30 v44 m16 -44 v44" % (f(kx + 35), f(ky + 47)), "none", stroke="#1a1e26", sw=6, stroke_linecap="round")
    lx, ly = LOCK_LAMPS
    s.circle(lx + 40, ly, 12, "#e33", stroke=OUTLINE, sw=2)
    glow(s, "dlled", lx + 40, ly, 40, "#ff4040", 0.5)
    s.circle(lx, ly, 12, "#1a3a1a", stroke=OUTLINE, sw=2)
    vignette(s, 0.6, style="storage")
    out(s, "door_lock.svg")
    s = Svg(110, 110)
    s.rect(0, 0, 110, 110, "#0a0c12", rx=14, fill_opacity=0.45)
    out(s, "door_lock_key_pressed.svg")
    s = Svg(190, 190)
    s.circle(95, 95, 64, s.lg([(0, "#3a3e48"), (1, "#15171c")], gid="eyesock"), stroke=OUTLINE, sw=3)
    s.circle(95, 95, 52, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="eyering"), stroke=OUTLINE, sw=2)
    s.circle(95, 95, 36, s.rg([(0, "#9ad0ff"), (0.7, "#1a3a6a"), (1, "#0a1a3a")], "35%", "35%", "70%", gid="eyelens"), stroke=OUTLINE, sw=2)
    s.circle(82, 82, 9, "#fff", fill_opacity=0.8)
    out(s, "door_lock_eyepiece.svg")
    s = Svg(30, 30)
    s.circle(15, 15, 12, "#3f3", stroke=OUTLINE, sw=2)
    glow(s, "okled", 15, 15, 15, "#60ff60", 0.6)
    out(s, "door_lock_led_open.svg")


def build_all():
    storage_slot0()
    storage_slot2()
    storage_slot3()
    box_hole_cell()
    world_inside_box_cell()
    whizzer_board_cell()
    drawer_door_cell()
    door_lock_cell()


if __name__ == "__main__":
    storage_slot1()
    elevator_sprites()
    build_all()
