"""Slot 0, the back of the storage room: the doll cupboard and its dial lock, the diorama box,
the talking board and its close-up, the pigeon, the teddy bear and the eyepiece."""
import math

import artkit as K
from artkit import bolt, f, frame, glow, OUTLINE, soft_shadow, spot_cone, spot_lamp, Svg, symbol, vignette
from storage_shell import concrete_room, crate, DOLL_SYMBOLS, F, hanging_bulb, out, table


# ---------------------------------------------------------------- slot 0
CUP = (230, 250, 380, 610)   # doll cupboard x, y, w, h
DIAL_Y = 748
DIAL_XS = [345, 395, 445, 495]
BOX = (948, 600)             # diorama box centre
BOARD = (1470, 470)          # talking board centre on the wall
DOORS_H = 460                # the cupboard's doors (sprites), from the cupboard's top
TEDDY = (470, 632)           # the teddy bear on the bottom shelf, behind the doors
# The box's sprites: file, size, the box's centre inside it (the opened lid rises above it).
BOX_SPRITES = [("box_closed.svg", (300, 180), (150, 95), False), ("box_open.svg", (300, 300), (150, 215), True)]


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
    bar = (x + w * 0.3, y + h * 0.84, w * 0.4, h * 0.08)
    s.rect(*bar, "none", rx=h * 0.03, stroke=ink, sw=max(1, 2.5 * detail))
    K.glyph_row(s, x + w * 0.34, y + h * 0.88, w * 0.3, h * 0.045, ink, seed=5, sw=max(1, 2 * detail))
    # little decorations
    for dx in (0.05, 0.95):
        s.circle(x + w * dx, y + h * 0.9, h * 0.02, ink)
    return pos, nums, (mx, my), bar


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
    s = Svg(CUP[2], DOORS_H)
    cupboard_doors(s)
    out(s, "doll_cupboard_doors.svg")
    s = Svg(CUP[2] + 200, DOORS_H)   # opened: the two doors swung out to the sides
    for i, sx in enumerate((0, CUP[2] + 100)):
        s.poly([(sx + 10, 12), (sx + 100, 40), (sx + 100, 430), (sx + 10, 452)] if i == 0 else
               [(sx + 90, 12), (sx, 40), (sx, 430), (sx + 90, 452)], s.lg([(0, "#5a3b24"), (1, "#301e10")], "0%", "0%", "100%", "0%", gid="cdo%d" % i), stroke=OUTLINE, sw=3)
    out(s, "doll_cupboard_doors_open.svg")
    for name in DOLL_SYMBOLS:
        s = Svg(40, 52)
        symbol(s, name, 20, 26, 15, "#2a1a0c")
        out(s, "dial_symbol_%s.svg" % name)
    for file, (w, h), (bx, by), opened in BOX_SPRITES:
        s = Svg(w, h)
        diorama_box(s, bx, by, opened=opened)
        out(s, file)
    s = Svg(90, 70)
    pigeon(s, 45, 40, 1.0)
    out(s, "pigeon_perched.svg")
    s = Svg(120, 130)
    teddy(s, 60, 63.5)   # ears to feet inside the picture
    out(s, "teddy_bear.svg")
    s = Svg(80, 60)
    eyepiece(s, 40, 30, 1.0)
    out(s, "eyepiece.svg")
    # where the scene's ways in stand (layout.json)
    F.view("Slot 0", "slot0.svg")
    F.zoom("Doll Cupboard Password", (DIAL_XS[0] + DIAL_XS[-1]) / 2, DIAL_Y, 250, 80, "the cupboard's dial rail", scale=3.5)
    F.zoom("Doll Cupboard", CUP[0] + CUP[2] / 2, CUP[1] + 230, CUP[2], 460, "the opened cupboard", scale=1.6,
           focus_x=CUP[0] + CUP[2] / 2 + 105, focus_y=CUP[1] + 311.25)
    F.zoom("Storage Room Box", BOX[0], BOX[1], 280, 190, "the diorama box", scale=3, focus_x=BOX[0] - 0.42, focus_y=BOX[1] - 8.33)
    F.hot("the box's peephole, inside the box zoom", BOX[0], BOX[1] + 20, 60, 60, '"Storage Room Close Box Hole" (CameraMove 6, 0)')
    for d, dx in enumerate(DIAL_XS):
        F.hot("cupboard dial %d, inside the password zoom" % d, dx, DIAL_Y, 42, 56, "DollCupboardMatchPassword",
              name="Dial %d" % d)
    F.point("Cupboard Doors", CUP[0] + CUP[2] / 2, CUP[1] + DOORS_H / 2)
    F.point("Teddy Bear", *TEDDY)
    for (file, (w, h), (bx, by), opened) in BOX_SPRITES:
        F.point("Diorama Box Open" if opened else "Diorama Box", BOX[0] - bx + w / 2, BOX[1] - by + h / 2)
    F.point("Pigeon On The Pipe", 1300, 44)
    F.point("Pigeon On The Ledge", 1310, 248)
    F.hot("the talking board", BOARD[0], BOARD[1], 340, 220, '"Whizzer Board" (CameraMove 5, 0)')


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


CLOSE_BOARD = (840, 540, 1480, 860)   # the board in its own view: centre, size


def whizzer_board_cell():
    s = Svg()
    # the board lies on a table under a lamp
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#2a1a10"), (1, "#140c06")], gid="wtable"))
    for y in range(40, 1080, 90):
        s.line(0, y, 1920, y + 20, "#000", 3, stroke_opacity=0.3)
    glow(s, "wlamp", 840, 480, 900, K.PAL["warm"], 0.18)
    pos, nums, moon, bar = talking_board(s, *CLOSE_BOARD, 2.2, "tbc")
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
    # where the planchette's targets stand: the runes, the numbers 1-12, the moon ("no") and the bar
    F.view("Whizzer Board", "whizzer_board.svg")
    F.hot("the board", *CLOSE_BOARD, "ActivePlanchette (the planchette is put on it)", name="Board")
    for i, (px, py) in enumerate(pos):
        F.point("Rune %d" % i, round(px), round(py))
    for k, (px, py) in enumerate(nums):
        F.point("Number %d" % (k + 1), round(px), round(py))
    F.point("No", round(moon[0]), round(moon[1]))
    bx, by, bw, bh = bar
    F.hot("the farewell bar", round(bx + bw / 2), round(by + bh / 2), round(bw), round(bh), "the planchette says goodbye",
          name="Farewell Bar")
