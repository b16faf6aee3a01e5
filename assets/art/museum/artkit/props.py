"""Museum furniture and signs: frames, plinths, tables, cases, the save point,
glyph plates, digits and runes."""
import math
import random
import re

from .canvas import f
from .palette import PAL, OUTLINE, GOLD, WARM
from .light import soft_shadow

# The two gilt frames: the storage room and first floor's brass one and the
# upper floors' paler gold. shadow = (dx, dy, dw, dh) of the cast shadow,
# edge / bead / canvas = (stroke, width, opacity) of the outer edge, the inner
# bead and the canvas's edge.
FRAME_STYLES = {
    "brass": dict(gold=[(0, PAL["brass_hi"]), (0.45, PAL["brass"]), (1, PAL["brass_lo"])], gid="gold",
                  shadow=(-4, 8, 8, 8), edge=(OUTLINE, 4, 1), bead=("#6e4a18", 2, 1), canvas=(OUTLINE, 3, 1), inner="#222"),
    "gilt": dict(gold=[(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])], gid=None,
                 shadow=(8, 10, 0, 0), edge=("#3a2a10", 2, 1), bead=("#fff0c0", 1.5, 0.5), canvas=("#2a1c08", 3, 1),
                 inner="#1a1f2a"),
}


def frame(s, x, y, w, h, border=22, inner=None, style="gilt"):
    """Gilded picture frame; returns the canvas rectangle (x, y, w, h)."""
    st = FRAME_STYLES[style]
    dx, dy, dw, dh = st["shadow"]
    s.rect(x + dx, y + dy, w + dw, h + dh, "#000000", op=0.35)
    s.rect(x, y, w, h, s.lg(st["gold"], "0%", "0%", "100%", "100%", gid=st["gid"]), st["edge"][0], st["edge"][1])
    b = st["bead"]
    s.rect(x + border * 0.35, y + border * 0.35, w - border * 0.7, h - border * 0.7, None, b[0], b[1], op=b[2])
    s.rect(x + border, y + border, w - 2 * border, h - 2 * border, inner or st["inner"], st["canvas"][0], st["canvas"][1])
    return (x + border, y + border, w - 2 * border, h - 2 * border)


# Marble plinths: the storage room's warm grey one with a plain base, and the
# upper floors' cool one. cap / shaft / base are gradient stops (a colour for
# a plain fill); foot = (overhang, height) of the base; shadow "soft" is the
# stacked contact shadow, "flat" one ellipse.
PLINTH_STYLES = {
    "storage": dict(cap=[(0, "#d9d4cc"), (1, "#8f8a84")], shaft=[(0, "#bdb7ae"), (0.5, "#8c867e"), (1, "#57534f")],
                    base="#6f6a64", outline=(OUTLINE, 3), foot=(8, 24), shaft_top=16, shadow="soft",
                    shine=(0.5, -10, 26, 0.5, -10, 30, 2, None)),
    "hall": dict(cap=[(0, "#cfd2d8"), (1, "#8d929c")], shaft=[(0, "#8d929c"), (0.35, "#cfd2d8"), (1, "#5b606a")],
                 base=[(0, "#8d929c"), (1, "#5b606a")], outline=("#1b1d22", 2), foot=(14, 22), shaft_top=18, shadow="flat",
                 shine=(0.2, 0, 30, 0.05, 0, 40, 1.2, "round")),
}


def plinth(s, cx, top, w, h, style="hall", gid=None):
    """Marble plinth: a base, a shaft and a cap whose top surface is at y = top."""
    st = PLINTH_STYLES[style]
    ol, olw = st["outline"]
    over, fh = st["foot"]
    g = (lambda stops, suffix, *c: s.lg(stops, *c, gid=gid and gid + suffix))
    if st["shadow"] == "soft":
        soft_shadow(s, cx + 10, top + h, w * 0.7, 18, 0.6)
    else:
        s.ellipse(cx, top + h + 6, w * 0.7, 14, "#000000", op=0.35)
    base = st["base"] if isinstance(st["base"], str) else g(st["base"], "b")
    s.rect(cx - w / 2 - over, top + h - fh, w + 2 * over, fh, base, ol, olw)
    s.rect(cx - w / 2, top + st["shaft_top"], w, h - 40, g(st["shaft"], "s", "0%", "0%", "100%", "0%"), ol, olw)
    s.rect(cx - w / 2 - 10, top, w + 20, 18, g(st["cap"], "t"), ol, olw)
    k0, d0, t0, k1, d1, b1, sw, cap = st["shine"]
    s.line(cx - w * k0 - d0, top + t0, cx - w * k1 - d1, top + h - b1, "#ffffff", sw, op=0.25, cap=cap)


def table(s, x, top, w, h, wood=("#6a4a30", "#3a281a")):
    """Display table with a top board at y = top and four legs."""
    s.ellipse(x + w / 2, top + h + 8, w * 0.55, 16, "#000000", op=0.35)
    s.rect(x, top, w, 22, s.lg([(0, wood[0]), (1, wood[1])]), "#140d08", 2)
    s.rect(x + 10, top + 22, w - 20, 26, wood[1], "#140d08", 2)
    for lx in (x + 22, x + w - 40):
        s.rect(lx, top + 48, 18, h - 48, s.lg([(0, wood[0]), (1, wood[1])], "0%", "0%", "100%", "0%"), "#140d08", 2)


def case(s, x, y, w, h):
    """Glass case pane: faint tint and highlights (drawn over its contents)."""
    s.rect(x, y, w, h, "#bcd8ff", op=0.07)
    s.rect(x, y, w, h, None, "#cfe4ff", 2, op=0.45)
    s.poly([(x + w * 0.1, y), (x + w * 0.22, y), (x + w * 0.05, y + h * 0.5), (x, y + h * 0.5), (x, y + h * 0.2)], "#ffffff", op=0.08)
    s.line(x + w * 0.8, y + 10, x + w * 0.92, y + h * 0.3, "#ffffff", 2, op=0.15, cap="round")


def bench(s, x, y, w):
    s.ellipse(x + w / 2, y + 70, w * 0.55, 12, "#000000", op=0.4)
    s.rect(x, y, w, 18, s.lg([(0, "#3d4552"), (1, "#232830")]), "#0c0e12", 2, rx=4)
    for lx in (x + 20, x + w - 36):
        s.rect(lx, y + 18, 16, 50, "#1a1d22", "#0c0e12", 1.5)


def stanchion(s, x, floor_y, h=120):
    s.ellipse(x, floor_y, 22, 7, "#000000", op=0.4)
    s.ellipse(x, floor_y - 4, 18, 6, "#b8893a", "#3a2a10", 1.5)
    s.rect(x - 4, floor_y - h, 8, h - 4, s.lg([(0, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"))
    s.circle(x, floor_y - h - 4, 9, GOLD[1], "#3a2a10", 1.5)


def rope(s, x1, x2, y, sag=26):
    s.path("M%s %s Q%s %s %s %s" % (f(x1), f(y), f((x1 + x2) / 2), f(y + sag * 2), f(x2), f(y)), None, "#7a1d22", 7)
    s.path("M%s %s Q%s %s %s %s" % (f(x1), f(y - 2), f((x1 + x2) / 2), f(y + sag * 2 - 2), f(x2), f(y - 2)), None, "#c0454a", 2, op=0.6)


def save_point(s, cx, floor_y, pal_glow=WARM):
    """The museum's save point: a visitor book on a brass lectern under a lamp.
    (Drawn into the background; its lit flame is the sprite save_lamp.)"""
    s.ellipse(cx, floor_y, 110, 16, "#000000", op=0.4)
    s.rect(cx - 10, floor_y - 250, 20, 240, s.lg([(0, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"), "#2a1c08", 1.5)
    s.path("M%s %s L%s %s L%s %s Z" % (f(cx - 70), f(floor_y), f(cx), f(floor_y - 40), f(cx + 70), f(floor_y)), GOLD[2], "#2a1c08", 2)
    s.poly([(cx - 110, floor_y - 250), (cx + 110, floor_y - 250), (cx + 90, floor_y - 300), (cx - 90, floor_y - 300)], "#4a3426", "#140d08", 2)
    s.poly([(cx - 92, floor_y - 262), (cx - 4, floor_y - 258), (cx - 4, floor_y - 298), (cx - 80, floor_y - 296)], "#efe4c8", "#6a5a40", 1.5)
    s.poly([(cx + 92, floor_y - 262), (cx + 4, floor_y - 258), (cx + 4, floor_y - 298), (cx + 80, floor_y - 296)], "#e6dabc", "#6a5a40", 1.5)
    for i in range(4):
        yy = floor_y - 290 + i * 8
        s.line(cx - 78 + i * 2, yy, cx - 14, yy + 1, "#6a5a48", 1.5, op=0.7, cap="round")
        s.line(cx + 14, yy + 1, cx + 76 - i * 2, yy, "#6a5a48", 1.5, op=0.7, cap="round")
    s.line(cx + 30, floor_y - 300, cx + 60, floor_y - 330, "#f4f0e0", 3, cap="round")  # quill
    s.path("M%s %s q14 -30 36 -46 q-4 30 -30 48 z" % (f(cx + 56), f(floor_y - 326)), "#f4f0e0", op=0.9)
    # candle holder at the lectern's left corner (flame = sprite)
    s.rect(cx - 108, floor_y - 318, 16, 20, "#efe6d0", "#6a5a40", 1)
    s.ellipse(cx - 100, floor_y - 298, 16, 5, GOLD[1], "#2a1c08", 1)


def save_book(cx, floor_y):
    """The visitor book's click area (centre x, y, w, h) on the save point at (cx, floor_y)."""
    return (cx, floor_y - 240, 200, 120)


def save_lamp(s, cx, floor_y):
    x, y = cx - 100, floor_y - 330
    s.circle(x, y, 90, s.rg([(0, WARM, 0.45), (1, WARM, 0)], x, y, 90, user=True))
    s.path("M%s %s q-7 -10 0 -24 q7 14 0 24 z" % (f(x), f(y + 12)), "#ffcf6a")
    s.path("M%s %s q-3 -6 0 -12 q3 6 0 12 z" % (f(x), f(y + 10)), "#fff6d8")


def save_dark(s, cx, floor_y):
    x, y = cx - 100, floor_y - 330
    s.path("M%s %s q-4 -10 2 -20 q-6 -8 -2 -18" % (f(x), f(y + 10)), None, "#8a90a0", 2, op=0.6)


SAVE_BOX = lambda cx, fy: (cx - 190, fy - 420, 180, 180)


def glyph_row(s, x, y, w, size, color, seed=1, opacity=0.85, sw=None):
    """Abstract sign glyphs (never letters): small strokes and dots in a row."""
    rnd = random.Random(seed)
    sw = sw or max(1.5, size * 0.14)
    cx = x
    while cx < x + w - size * 0.6:
        k = rnd.randint(0, 5)
        a = size
        if k == 0:
            d = "M%s %s V%s M%s %s H%s" % (f(cx), f(y - a / 2), f(y + a / 2), f(cx), f(y), f(cx + a * 0.5))
        elif k == 1:
            d = "M%s %s Q%s %s %s %s" % (f(cx), f(y + a / 2), f(cx + a * 0.3), f(y - a * 0.8), f(cx + a * 0.6), f(y + a / 2))
        elif k == 2:
            d = "M%s %s L%s %s L%s %s" % (f(cx), f(y - a / 2), f(cx + a * 0.3), f(y + a / 2), f(cx + a * 0.6), f(y - a / 2))
        elif k == 3:
            d = "M%s %s a%s %s 0 1 0 0.1 0" % (f(cx + a * 0.3), f(y - a * 0.3), f(a * 0.3), f(a * 0.3))
        elif k == 4:
            d = "M%s %s H%s M%s %s H%s" % (f(cx), f(y - a * 0.3), f(cx + a * 0.55), f(cx), f(y + a * 0.3), f(cx + a * 0.55))
        else:
            d = "M%s %s V%s L%s %s" % (f(cx), f(y - a / 2), f(y + a / 2), f(cx + a * 0.5), f(y + a * 0.1))
        s.path(d, "none", stroke=color, sw=sw, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=opacity)
        cx += a * (0.75 + rnd.random() * 0.3)
        if rnd.random() < 0.18:
            cx += a * 0.7


def glyph_plate(s, cx, cy, w, h, color="#d8c8a0", bg="#1c1a18", n=3, seed=1):
    """A little label plate with abstract glyph strokes (never letters)."""
    s.rect(cx - w / 2, cy - h / 2, w, h, bg, "#8a7450", 1.5, rx=3)
    rows = max(1, int(h / 14) - 1)
    for r in range(min(n, rows)):
        yy = cy - h / 2 + 10 + r * (h - 20) / max(1, min(n, rows) - 1 if min(n, rows) > 1 else 1)
        xx = cx - w / 2 + 10
        k = seed * 7 + r * 3
        while xx < cx + w / 2 - 14:
            seg = 6 + (k * 13) % 14
            s.line(xx, yy, min(xx + seg, cx + w / 2 - 10), yy, color, 2.2, op=0.8, cap="round")
            xx += seg + 5
            k += 5


def sign(s, cx, cy, w, h, icon=None, color="#e8dcc0", bg="#233040"):
    """Wall sign: dark plate, pictogram drawn by icon(s, cx, cy, size) and glyph bars."""
    s.rect(cx - w / 2 + 4, cy - h / 2 + 6, w, h, "#000000", op=0.35)
    s.rect(cx - w / 2, cy - h / 2, w, h, bg, "#0a0d12", 2, rx=8)
    s.rect(cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, None, color, 1.5, rx=5, op=0.5)
    if icon:
        icon(s, cx - w / 2 + h / 2, cy, h * 0.6, color)
        x0 = cx - w / 2 + h + 4
    else:
        x0 = cx - w / 2 + 16
    for i, ln in enumerate((0.75, 0.5)):
        yy = cy - h * 0.12 + i * h * 0.26
        s.line(x0, yy, x0 + (cx + w / 2 - 18 - x0) * ln, yy, color, 3, op=0.8, cap="round")


def arrow_icon(up):
    def ic(s, cx, cy, size, color):
        d = size * 0.35
        if up:
            s.poly([(cx, cy - d), (cx + d, cy + d * 0.4), (cx - d, cy + d * 0.4)], color)
        else:
            s.poly([(cx, cy + d), (cx + d, cy - d * 0.4), (cx - d, cy - d * 0.4)], color)
    return ic


def stairs_icon(s, cx, cy, size, color):
    d = size / 4
    pts = [(cx - 2 * d, cy + 2 * d)]
    for i in range(4):
        pts += [(cx - 2 * d + i * d, cy + 2 * d - (i + 1) * d), (cx - 2 * d + (i + 1) * d, cy + 2 * d - (i + 1) * d)]
    pts += [(cx + 2 * d, cy + 2 * d)]
    s.poly(pts, color)


def symbol(s, name, cx, cy, r, col, op=None):
    """One of the museum's six symbols (moon, star, heart, bell, fish, leaf), r its radius: the doll
    cupboard's dials and keys, the loupe's tiles, the shadow exhibit's shadows."""
    if name == "moon":
        s.path("M%s %s a%s %s 0 1 0 %s %s a%s %s 0 1 1 %s %s Z" % (f(cx + r * 0.3), f(cy - r), f(r), f(r), f(0), f(2 * r), f(r * 0.75), f(r * 0.9), f(0), f(-2 * r)), col, op=op)
    elif name == "star":
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        s.poly(pts, col, op=op)
    elif name == "heart":
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(cx), f(cy + r), f(cx - r * 1.4), f(cy - r * 0.1), f(cx - r * 0.6), f(cy - r * 1.2), f(cx), f(cy - r * 0.4),
            f(cx + r * 0.6), f(cy - r * 1.2), f(cx + r * 1.4), f(cy - r * 0.1), f(cx), f(cy + r)), col, op=op)
    elif name == "bell":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - r), f(cy + r * 0.6), f(cx - r * 0.8), f(cy - r * 1.1), f(cx), f(cy - r),
                                                  f(cx + r * 0.8), f(cy - r * 1.1), f(cx + r), f(cy + r * 0.6)), col, op=op)
        s.circle(cx, cy + r * 0.8, r * 0.22, col, op=op)
    elif name == "fish":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z M%s %s L%s %s L%s %s Z" % (
            f(cx - r * 0.9), f(cy), f(cx - r * 0.1), f(cy - r * 0.8), f(cx + r * 0.5), f(cy), f(cx - r * 0.1), f(cy + r * 0.8), f(cx - r * 0.9), f(cy),
            f(cx + r * 0.4), f(cy), f(cx + r), f(cy - r * 0.5), f(cx + r), f(cy + r * 0.5)), col, op=op)
    elif name == "leaf":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - r * 0.8), f(cy + r * 0.8), f(cx - r), f(cy - r), f(cx + r * 0.8), f(cy - r * 0.8),
                                                  f(cx + r), f(cy + r), f(cx - r * 0.8), f(cy + r * 0.8)), col, op=op)
        s.line(cx - r * 0.8, cy + r * 0.8, cx + r * 0.4, cy - r * 0.4, "#1a1208", max(1.5, r * 0.1), op=op)


# Digit shapes (used only where a hint or a keypad shows digits): stroke paths
# in a 1 x 1 box, drawn at 0.6 of their height wide unless a width is given.
# "storage" is the storage room and first floor's hand, "hall" the upper floors'.
DIGIT_FONTS = {
    "storage": {
        "0": "M0.5 0 C0.1 0 0 0.3 0 0.5 C0 0.7 0.1 1 0.5 1 C0.9 1 1 0.7 1 0.5 C1 0.3 0.9 0 0.5 0 Z",
        "1": "M0.25 0.2 L0.55 0 V1 M0.25 1 H0.85",
        "2": "M0.05 0.22 C0.15 -0.05 0.9 -0.08 0.9 0.3 C0.9 0.55 0.3 0.7 0.05 1 H0.95",
        "3": "M0.08 0.12 C0.3 -0.05 0.9 0 0.88 0.25 C0.86 0.45 0.55 0.47 0.4 0.47 C0.6 0.47 0.95 0.52 0.93 0.75 C0.9 1.05 0.25 1.05 0.05 0.85",
        "4": "M0.7 1 V0 L0 0.68 H1",
        "5": "M0.9 0 H0.15 L0.08 0.45 C0.3 0.35 0.95 0.35 0.93 0.7 C0.9 1.05 0.25 1.05 0.05 0.88",
        "6": "M0.85 0.08 C0.5 -0.08 0.05 0.15 0.05 0.62 C0.05 0.95 0.35 1 0.5 1 C0.8 1 0.95 0.82 0.95 0.66 C0.95 0.45 0.75 0.35 0.5 0.35 C0.3 0.35 0.1 0.45 0.06 0.6",
        "7": "M0.05 0 H0.95 L0.35 1",
        "8": "M0.5 0.47 C0.1 0.45 0.1 0 0.5 0 C0.9 0 0.9 0.45 0.5 0.47 C0.05 0.5 0.05 1 0.5 1 C0.95 1 0.95 0.5 0.5 0.47 Z",
        "9": "M0.94 0.4 C0.9 0.6 0.7 0.65 0.5 0.65 C0.2 0.65 0.05 0.5 0.05 0.33 C0.05 0.1 0.3 0 0.5 0 C0.8 0 0.95 0.2 0.95 0.45 C0.95 0.8 0.7 1.02 0.2 0.95",
    },
    "hall": {
        "0": "M0.5 0 C0.05 0 0.05 1 0.5 1 C0.95 1 0.95 0 0.5 0 Z",
        "1": "M0.3 0.18 L0.55 0 L0.55 1 M0.3 1 L0.8 1",
        "2": "M0.12 0.22 C0.2 -0.06 0.9 -0.06 0.86 0.3 C0.82 0.55 0.3 0.7 0.1 1 L0.9 1",
        "3": "M0.15 0.1 C0.5 -0.08 0.95 0.08 0.8 0.3 C0.7 0.45 0.45 0.47 0.4 0.48 C0.95 0.5 0.95 1.05 0.15 0.92",
        "4": "M0.7 1 L0.7 0 L0.08 0.7 L0.95 0.7",
        "5": "M0.85 0 L0.2 0 L0.15 0.45 C0.5 0.3 0.92 0.45 0.88 0.72 C0.82 1.05 0.3 1.05 0.12 0.88",
        "6": "M0.8 0.06 C0.3 -0.05 0.1 0.4 0.12 0.68 C0.15 1.05 0.88 1.05 0.86 0.66 C0.84 0.35 0.3 0.35 0.14 0.62",
        "7": "M0.1 0 L0.9 0 L0.4 1",
        "8": "M0.5 0.47 C0.1 0.4 0.12 0 0.5 0 C0.88 0 0.9 0.4 0.5 0.47 C0.05 0.55 0.08 1 0.5 1 C0.92 1 0.95 0.55 0.5 0.47 Z",
        "9": "M0.86 0.36 C0.8 0.65 0.15 0.65 0.14 0.34 C0.14 -0.04 0.86 -0.04 0.86 0.36 C0.88 0.7 0.6 1 0.2 0.96",
    },
}


def _place(d, x, y, w, h):
    """A 1 x 1 box path moved to (x, y) and scaled to w x h (absolute commands and H / V only)."""
    out = []
    mode, k = None, 0
    for t in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d):
        if t.isalpha():
            out.append(t)
            mode, k = t, 0
            continue
        v = float(t)
        if mode == "H":
            out.append(f(x + v * w))
        elif mode == "V":
            out.append(f(y + v * h))
        else:
            out.append(f(x + v * w) if k % 2 == 0 else f(y + v * h))
            k += 1
    return " ".join(out)


def digit(s, ch, x, y, h, color, sw=None, op=None, w=None, font="storage"):
    """One digit with its top-left at (x, y), h high (w wide: 0.6 h unless given)."""
    w = h * 0.6 if w is None else w
    s.path(_place(DIGIT_FONTS[font][ch], x, y, w, h), "none", color, sw or h * 0.12, op=op,
           stroke_linecap="round", stroke_linejoin="round")


def number(s, text, x, y, h, color, gap=0.25, sw=None, op=None):
    cx = x
    for ch in text:
        if ch == " ":
            cx += h * 0.5
            continue
        digit(s, ch, cx, y, h, color, sw, op)
        cx += h * (0.6 + gap)
    return cx


RUNES = [
    "M0.5 0 V1 M0.15 0.3 L0.5 0.55 L0.85 0.3",          # 0 fork
    "M0.2 0 V1 M0.2 0.2 L0.8 0.45 L0.2 0.7",            # 1 flag
    "M0.1 1 L0.5 0 L0.9 1 M0.3 0.55 H0.7",              # 2 peak
    "M0.5 0.5 m-0.4 0 a0.4 0.4 0 1 0 0.8 0 a0.4 0.4 0 1 0 -0.8 0 M0.5 0.1 V0.9",  # 3 eye
    "M0.1 0 L0.9 1 M0.9 0 L0.1 1",                      # 4 cross
    "M0.15 0.1 H0.85 L0.15 0.9 H0.85",                  # 5 zig
    "M0.2 0 V1 H0.8 V0.5 H0.2",                         # 6 seat
    "M0.5 0 L0.9 0.5 L0.5 1 L0.1 0.5 Z",                # 7 diamond
    "M0.15 0.15 Q0.5 -0.1 0.85 0.15 M0.5 0.05 V1 M0.25 0.75 H0.75",  # 8 bell
    "M0.1 0.2 Q0.5 0.9 0.9 0.2 M0.5 0.55 V1",           # 9 cup
    "M0.2 0 V1 M0.8 0 V1 M0.2 0.5 L0.8 0.5 M0.5 0 V0.25",  # 10 gate
    "M0.1 0.8 Q0.3 0 0.5 0.5 Q0.7 1 0.9 0.2",           # 11 wave
]


def rune(s, i, x, y, size, color, sw=None, opacity=1.0):
    d = RUNES[i]
    toks = re.findall(r"[A-Za-z]|-?\d*\.?\d+", d)
    out = []
    mode = None
    k = 0
    for t in toks:
        if t.isalpha():
            out.append(t)
            mode = t
            k = 0
            continue
        v = float(t)
        if mode == "H":
            out.append(f(x + v * size))
        elif mode == "V":
            out.append(f(y + v * size))
        elif mode in ("a",):
            # rx ry rot large sweep dx dy
            pos = k % 7
            if pos in (0, 1, 5, 6):
                out.append(f(v * size))
            else:
                out.append(f(v))
            k += 1
        elif mode in ("m",):
            out.append(f(v * size))
        else:
            out.append(f((x if k % 2 == 0 else y) + v * size))
            k += 1
    s.path(" ".join(out), "none", stroke=color, sw=sw or size * 0.1, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=opacity)


def bolt(s, x, y, r=4):
    s.circle(x, y, r, "#6a7385", stroke=OUTLINE, sw=1.2)
    s.line(x - r * 0.6, y, x + r * 0.6, y, "#2b3240", 1)
