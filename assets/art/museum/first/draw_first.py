"""Writes the first floor's SVG art (main views, close-up cells, the four rooms and their sprites).

Run: python3 assets/art/museum/first/draw_first.py
Layout and click areas: docs/museum/first.md. Drawn with the museum kit (../artkit).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from artkit import (  # noqa: E402
    bolt, cornice, f, frame, glow, moon_window, OUTLINE, plank_floor, plinth, soft_shadow,
    spot_cone, spot_lamp, Svg, tile_floor, vignette, wainscot, wall)
import artkit as K  # noqa: E402

FLOOR = 800


def out(s, name):
    s.save(os.path.join(HERE, name))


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


# ---------------------------------------------------------------- slot 0: the staff-only door
APO = (700, 260, 280, 540)


def first_slot0():
    s = Svg()
    hall(s, window=(1360, 170, 240, 380))
    x, y, w, h = APO
    door_frame(s, x, y, w, h, "apof")
    # the notice on the wall beside the door, a lamp over it
    spot_lamp(s, 840, 70, "fs0")
    spot_cone(s, "fc0", 840, 84, 40, 840, 860, 520, alpha=0.12)
    frame(s, 220, 230, 260, 320, border=18, style="brass", inner=s.lg([(0, "#2a3a4a"), (1, "#4a3a2a")], gid="pa1"))
    s.circle(350, 360, 60, "#c8a060", fill_opacity=0.5)
    s.path("M240 520 q100 -120 220 -20 V530 H240 Z", "#2a3a2a", fill_opacity=0.8)
    bench(s, 350, 700)
    plant(s, 1180, 680)
    s.rect(1340, 560, 280, 16, "#4a3526", stroke=OUTLINE, sw=2)   # window sill where the first pigeon sits
    vignette(s, style="storage")
    out(s, "slot0.svg")
    # door sprites
    s = Svg(w, h)
    wood_door(s, 0, 0, w, h, "apod", sign=(w / 2, 150), lever=False)
    out(s, "apo_door_closed.svg")
    # its lever handle, a sprite of its own so that it can jiggle: the spindle is the centre
    s = Svg(100, 40)
    s.path("M50 14 h-34 q-10 0 -10 10 v4 h44 Z", gold(s), stroke=OUTLINE, sw=2.5)
    s.circle(50, 20, 8, gold(s), stroke=OUTLINE, sw=2)
    s.circle(50, 20, 2.5, "#5a3a0a")
    out(s, "apo_door_handle.svg")
    s = Svg(80, h + 20)
    s.poly([(4, 10), (76, 0), (76, h + 20), (4, h + 10)], s.lg([(0, "#2c1c12"), (1, "#523623")], "0%", "0%", "100%", "0%", gid="apoo"), stroke=OUTLINE, sw=3)
    out(s, "apo_door_open.svg")
    s = Svg(90, 70)
    pigeon(s, 45, 40, 1.0)
    out(s, "pigeon.svg")
    s = Svg(150, 120)
    pigeon(s, 75, 70, 1.2, flying=True)
    out(s, "pigeon_flying.svg")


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


# ---------------------------------------------------------------- slot 1: the corridor arch and the bust
ARCH = (560, 200, 400, 600)
BUST = (1350, 470)


def corridor_view(s, x, y, w, h):
    """The corridor seen through the arch: side doors to the two halls, the dress painting at its end."""
    vx, vy = x + w / 2, y + h * 0.52
    s.rect(x, y, w, h, s.lg([(0, "#1a2030"), (1, "#0e1018")], gid="corr"))
    s.poly([(x, y + h), (x + w, y + h), (vx + 60, vy + 80), (vx - 60, vy + 80)], s.lg([(0, "#1c1c22"), (1, "#2a2a31")], gid="corrf"))
    s.poly([(x, y), (vx - 60, vy - 120), (vx - 60, vy + 80), (x, y + h)], "#151a26")
    s.poly([(x + w, y), (vx + 60, vy - 120), (vx + 60, vy + 80), (x + w, y + h)], "#121722")
    s.rect(vx - 60, vy - 120, 120, 200, "#1e2536")
    # far painting (the dress painting)
    s.rect(vx - 30, vy - 80, 60, 80, gold(s), stroke=OUTLINE, sw=2)
    s.rect(vx - 24, vy - 74, 48, 68, "#8a8a8a")
    s.ellipse(vx, vy - 40, 10, 22, "#a0a0a0")
    glow(s, "farspot", vx, vy - 40, 70, K.PAL["warm"], 0.35)
    # side doorways (hall 1 left, hall 2 right)
    s.poly([(x + 40, y + h * 0.22), (x + 120, y + h * 0.36), (x + 120, y + h * 0.78), (x + 40, y + h * 0.93)], "#06070a", stroke=OUTLINE, sw=2)
    s.poly([(x + w - 40, y + h * 0.22), (x + w - 120, y + h * 0.36), (x + w - 120, y + h * 0.78), (x + w - 40, y + h * 0.93)], "#06070a", stroke=OUTLINE, sw=2)
    glow(s, "h1g", x + 80, y + h * 0.6, 90, K.PAL["moonlight"], 0.18)
    glow(s, "h2g", x + w - 80, y + h * 0.6, 90, K.PAL["warm"], 0.18)


def first_slot1():
    s = Svg()
    hall(s)
    x, y, w, h = ARCH
    corridor_view(s, x, y, w, h)
    # the arch itself
    s.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s H%s V%s A%s %s 0 0 0 %s %s V%s Z" % (
        f(x - 40), f(y + h), f(y + w / 2), f(w / 2 + 40), f(w / 2 + 40), f(x + w + 40), f(y + w / 2), f(y + h),
        f(x + w), f(y + w / 2), f(w / 2), f(w / 2), f(x), f(y + w / 2), f(y + h)), s.lg([(0, "#6a645c"), (1, "#3a3632")], gid="arch"), stroke=OUTLINE, sw=4)
    s.rect(x, y + w / 2, w, h - w / 2, "none")
    # the bust on its plinth
    bx, by = BUST
    spot_lamp(s, bx, 70, "fs1")
    spot_cone(s, "fc1", bx, 84, 40, bx, 820, 420, alpha=0.16)
    plinth(s, bx, 600, 200, 240, style="storage", gid="pl1")
    bust(s, bx, by)
    frame(s, 150, 240, 240, 300, border=18, style="brass", inner=s.lg([(0, "#3a2a4a"), (1, "#1a1a2a")], gid="pa11"))
    s.path("M170 520 l60 -120 l40 60 l50 -90 l50 150 Z", "#5a4a6a", fill_opacity=0.7)
    vignette(s, style="storage")
    out(s, "slot1.svg")
    # sprites: the bust's open mouth, the gold bead, the coin inside
    s = Svg(60, 40)
    s.ellipse(30, 20, 24, 15, "#1a0e06", stroke=OUTLINE, sw=2)
    s.ellipse(30, 26, 16, 6, "#5a2a1a")
    out(s, "bust_mouth_open.svg")
    s = Svg(40, 40)
    s.circle(20, 20, 14, s.rg([(0, "#fff4c0"), (0.6, "#e0aa45"), (1, "#8a5a1c")], "35%", "35%", "70%", gid="bead"), stroke=OUTLINE, sw=2)
    s.circle(20, 20, 3, "#5a3a0a")
    out(s, "gold_bead.svg")


def bust(s, cx, cy, mouth_open=False):
    marble = s.lg([(0, "#f0ece4"), (0.6, "#bdb7ae"), (1, "#7a756e")], "0%", "0%", "100%", "100%", gid="marb")
    s.path("M%s %s q-20 -70 60 -80 h60 q80 10 60 80 Z" % (f(cx - 90), f(cy + 130)), marble, stroke=OUTLINE, sw=3)
    s.rect(cx - 26, cy + 10, 52, 50, marble, stroke=OUTLINE, sw=2)
    s.ellipse(cx, cy - 40, 58, 72, marble, stroke=OUTLINE, sw=3)
    # curls
    for i in range(7):
        a = math.pi * (0.05 + 0.9 * i / 6)
        s.circle(cx + 54 * math.cos(a), cy - 70 - 40 * math.sin(a), 16, marble, stroke=OUTLINE, sw=2)
    s.path("M%s %s q8 -6 18 0 M%s %s q8 -6 18 0" % (f(cx - 32), f(cy - 44), f(cx + 14), f(cy - 44)), "none", stroke="#6a655e", sw=3)
    s.path("M%s %s l-6 26 h12" % (f(cx), f(cy - 36)), "none", stroke="#8a857e", sw=2.5)
    s.path("M%s %s q16 8 32 0" % (f(cx - 16), f(cy + 2)), "none", stroke="#6a655e", sw=3)
    # the bead socket in the forehead
    s.circle(cx, cy - 78, 9, "#3a3632", stroke=OUTLINE, sw=1.5)


# ---------------------------------------------------------------- slot 2: stair hall, save desk, lounge door, floor guide
def first_slot2():
    s = Svg()
    hall(s, tiles=True)
    # staff lounge door (left)
    door_frame(s, 140, 300, 240, 500, "slf")
    wood_door(s, 140, 300, 240, 500, "sld")
    s.rect(200, 350, 120, 70, "#e8e0cc", rx=6, stroke=OUTLINE, sw=2)
    s.path("M240 400 v-22 h30 v22 Z M270 384 q12 0 12 8 q0 8 -12 8", "none", stroke="#2a2620", sw=3)   # cup pictogram
    glow(s, "slgap", 260, 790, 140, K.PAL["warm"], 0.25)
    # stairs up (right) and down (left of centre)
    for i in range(8):
        sx = 1380 + i * 40
        sy = 800 - i * 70
        s.rect(sx, sy - 20, 420, 22, "#4a4540", stroke=OUTLINE, sw=2)
        s.rect(sx, sy + 2, 420, 48, "#2a2622")
    s.path("M1380 780 L1700 290", "none", stroke=K.PAL["brass"], sw=8)
    for i in range(6):
        s.line(1400 + i * 55, 750 - i * 84, 1400 + i * 55, 690 - i * 84, K.PAL["brass_lo"], 4)
    s.poly([(520, 800), (880, 800), (820, 1000), (560, 1000)], "#0a0b0f", stroke=OUTLINE, sw=3)
    for i in range(4):
        s.rect(560 + i * 8, 820 + i * 44, 300 - i * 16, 14, "#3a3632", stroke=OUTLINE, sw=1.5)
    s.rect(510, 760, 380, 20, K.PAL["brass_lo"], stroke=OUTLINE, sw=2)
    # save-point desk: a reception desk with the guest book and a green lamp
    spot_lamp(s, 1000, 70, "fs2")
    spot_cone(s, "fc2", 1000, 84, 40, 1000, 860, 500, alpha=0.12)
    save_desk(s, 1000, 640)
    # floor guide map on a stand
    s.rect(1222, 420, 16, 400, "#2a2622", stroke=OUTLINE, sw=2)
    s.rect(1150, 380, 160, 120, "#1e2a3a", stroke=gold(s), sw=5)
    for (rx, ry, rw, rh) in ((1165, 395, 50, 40), (1220, 395, 75, 40), (1165, 440, 130, 45)):
        s.rect(rx, ry, rw, rh, "none", stroke="#c8d0dc", sw=2)
    s.circle(1200, 470, 6, "#e33")
    vignette(s, style="storage")
    out(s, "slot2.svg")


def save_desk(s, cx, ytop):
    soft_shadow(s, cx + 10, ytop + 170, 250, 18, 0.6)
    s.rect(cx - 230, ytop + 20, 460, 150, s.lg([(0, "#5a3d28"), (1, "#2c1c12")], gid="sdesk"), stroke=OUTLINE, sw=4)
    s.rect(cx - 250, ytop, 500, 26, s.lg([(0, "#7a5434"), (1, "#4a3020")], gid="sdtop"), stroke=OUTLINE, sw=3)
    for i in range(3):
        s.rect(cx - 200 + i * 140, ytop + 44, 120, 100, "none", stroke="#1a1008", sw=3)
    # guest book open on the desk
    s.poly([(cx - 110, ytop - 4), (cx, ytop - 14), (cx + 110, ytop - 4), (cx + 104, ytop + 8), (cx - 104, ytop + 8)], "#efe6cf", stroke=OUTLINE, sw=2)
    s.line(cx, ytop - 14, cx, ytop + 8, "#8a7a5a", 2)
    for i in range(4):
        s.line(cx - 90, ytop - 4 + i * 3, cx - 20, ytop - 8 + i * 3, "#5a5040", 1.2)
        s.line(cx + 20, ytop - 8 + i * 3, cx + 90, ytop - 4 + i * 3, "#5a5040", 1.2)
    s.line(cx + 60, ytop - 20, cx + 110, ytop - 60, "#2a2a2a", 3)   # quill
    s.path("M%s %s q30 -40 50 -60 q-10 40 -50 60" % (f(cx + 60), f(ytop - 20)), "#e8e4da", stroke=OUTLINE, sw=1.5)
    # green banker's lamp
    lx = cx - 180
    s.rect(lx - 6, ytop - 90, 12, 90, gold(s), stroke=OUTLINE, sw=1.5)
    s.ellipse(lx, ytop - 4, 36, 8, gold(s), stroke=OUTLINE, sw=1.5)
    s.path("M%s %s h100 l-12 -30 h-76 Z" % (f(lx - 50), f(ytop - 84)), s.lg([(0, "#3a8a5a"), (1, "#1a4a2a")], gid="bankl"), stroke=OUTLINE, sw=2)
    glow(s, "banklg", lx, ytop - 70, 200, K.PAL["warm"], 0.35)
    s.ellipse(lx, ytop - 82, 40, 6, K.PAL["warm_hot"], fill_opacity=0.8)


# ---------------------------------------------------------------- slot 3: two display tables
T1 = (560, 610)
T2 = (1220, 610)


def vitrine_table(s, cx, ytop, gid):
    soft_shadow(s, cx + 8, ytop + 200, 190, 16, 0.6)
    s.rect(cx - 170, ytop, 340, 30, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid=gid + "t"), stroke=OUTLINE, sw=3)
    s.rect(cx - 150, ytop + 30, 300, 40, "#3a2716", stroke=OUTLINE, sw=2)
    for lx in (cx - 140, cx + 120):
        s.path("M%s %s l10 130 h10 l0 -130 Z" % (f(lx), f(ytop + 70)), "#2a1a10", stroke=OUTLINE, sw=2)
    s.rect(cx - 120, ytop + 40, 240, 20, "#d8d0bc", rx=3)   # little label card strip
    K.glyph_row(s, cx - 100, ytop + 50, 200, 10, "#3a342a", seed=int(cx), sw=2)


def first_slot3():
    s = Svg()
    hall(s, window=(840, 150, 240, 360))
    for (cx, cy), gid in ((T1, "t1"), (T2, "t2")):
        spot_lamp(s, cx, 70, "sp" + gid)
        spot_cone(s, "co" + gid, cx, 84, 40, cx, ytop_of(cy), 360, alpha=0.16)
        vitrine_table(s, cx, cy, gid)
    # the little prince box and the rose bottle stand on the tables as sprites
    frame(s, 1500, 240, 200, 260, border=18, style="brass", inner=s.lg([(0, "#4a3a2a"), (1, "#2a2a3a")], gid="pa31"))
    s.ellipse(1600, 380, 50, 70, "#6a5a4a", fill_opacity=0.7)
    vignette(s, style="storage")
    out(s, "slot3.svg")
    # sprites of the little prince box and the rose bottle
    s = Svg(200, 130)
    prince_box(s, 100, 75, closed=True)
    out(s, "prince_box_closed.svg")
    s = Svg(200, 130)
    prince_box(s, 100, 75, closed=False)
    out(s, "prince_box_open.svg")
    s = Svg(50, 40)   # pale thread, to read on the dark head
    for i in range(4):
        s.line(8 + i * 10, 8, 14 + i * 10, 32, "#0b0a0d", 5)
        s.line(8 + i * 10, 8, 14 + i * 10, 32, "#efe6cf", 2.5)
    s.line(4, 20, 46, 20, "#0b0a0d", 4)
    s.line(4, 20, 46, 20, "#efe6cf", 2)
    out(s, "prince_stitches.svg")
    # the sheep in pieces for the box: the body, and the head that tips back about its neck
    s = Svg(120, 120)
    toy_sheep(s, 60, 66, stitches=False, head=False)
    out(s, "prince_sheep_body.svg")
    s = Svg(50, 40)
    sheep_head(s, 25, 20)
    out(s, "prince_sheep_head.svg")
    # the box's pigeon cooing: beak open, two little notes
    s = Svg(90, 70)
    pigeon(s, 45, 40, 1.0)
    s.path("M%s %s l-9 4 l9 1 Z" % (f(45 - 36), f(40 - 13)), "#3a2418")
    for nx, ny in ((8, 14), (24, 6)):
        s.line(nx + 4, ny + 6, nx + 4, ny - 6, OUTLINE, 4)
        s.line(nx + 4, ny + 6, nx + 4, ny - 6, "#f4efe2", 2)
        s.circle(nx, ny + 7, 4.5, "#f4efe2", stroke=OUTLINE, sw=1.5)
    out(s, "pigeon_coo.svg")
    s = Svg(60, 70)
    s.ellipse(30, 38, 20, 26, s.rg([(0, "#ffffff"), (1, "#d8ccb0")], "35%", "30%", "80%", gid="egg"), stroke=OUTLINE, sw=2)
    out(s, "egg.svg")
    s = Svg(120, 260)
    rose_bottle(s, 60, 160)
    out(s, "rose_bottle.svg")
    s = Svg(80, 150)
    rose(s, 40, 40)
    out(s, "rose.svg")


def ytop_of(cy):
    return cy + 10


def prince_box(s, cx, cy, closed=True):
    w, h = 150, 90
    x, y = cx - w / 2, cy - h / 2
    s.rect(x, y + 14, w, h - 14, s.lg([(0, "#3a5aa0"), (1, "#1a2a5a")], gid="pbx"), stroke=OUTLINE, sw=3)
    for i in range(6):
        s.circle(x + 20 + i * 22, y + 50 + (i % 2) * 14, 3, "#f0d060")   # tiny painted stars
    if closed:
        s.rect(x - 6, y, w + 12, 20, s.lg([(0, "#4a6ab0"), (1, "#2a3a7a")], gid="pbl"), stroke=OUTLINE, sw=3)
        s.circle(cx, y + 10, 6, gold(s), stroke=OUTLINE, sw=1.5)
    else:
        s.poly([(x - 6, y + 14), (x + w + 6, y + 14), (x + w - 10, y - 40), (x + 10, y - 40)], "#1a2a5a", stroke=OUTLINE, sw=3)


def toy_sheep(s, cx, cy, stitches=True, head=True):
    for dx, dy, r in ((-20, 0, 22), (0, -10, 24), (20, 0, 22), (0, 10, 22)):
        s.circle(cx + dx, cy + dy, r, "#f4f2ec", stroke=OUTLINE, sw=2)
    for dx, dy, r in ((-20, 0, 19), (0, -10, 21), (20, 0, 19), (0, 10, 19)):
        s.circle(cx + dx, cy + dy, r, "#f4f2ec")
    if not head:
        s.ellipse(cx - 30, cy - 12, 9, 7, "#2a2a2a", stroke=OUTLINE, sw=1.5)   # the open neck
        return
    sheep_head(s, cx - 36, cy - 20)


def sheep_head(s, hx, hy):
    s.ellipse(hx, hy, 18, 15, "#3a3a3a", stroke=OUTLINE, sw=2)
    s.ellipse(hx + 10, hy - 12, 7, 4, "#3a3a3a", stroke=OUTLINE, sw=1.5)   # ear
    s.circle(hx - 6, hy - 2, 2.5, "#fff")


def rose_bottle(s, cx, cy):
    glass = s.lg([(0, "#a8d8e8", 0.55), (0.5, "#5a8aa0", 0.3), (1, "#a8d8e8", 0.6)], "0%", "0%", "100%", "0%", gid="rb")
    s.path("M%s %s h20 v40 q30 20 30 60 v70 q0 10 -10 10 h-60 q-10 0 -10 -10 v-70 q0 -40 30 -60 Z" % (f(cx - 10), f(cy - 100)), glass, stroke=OUTLINE, sw=2.5)
    s.rect(cx - 13, cy - 104, 26, 6, glass, rx=2, stroke=OUTLINE, sw=2)   # the open mouth: no stopper
    s.line(cx - 20, cy - 30, cx - 22, cy + 60, "#fff", 3, stroke_opacity=0.45)


def rose(s, cx, cy):
    s.path("M%s %s q-6 50 2 100" % (f(cx), f(cy + 10)), "none", stroke="#2a6a2a", sw=5)
    s.path("M%s %s q20 -16 30 6 q-16 10 -30 -6 Z" % (f(cx), f(cy + 60)), "#3a8a3a", stroke=OUTLINE, sw=1.5)
    s.circle(cx, cy, 22, s.rg([(0, "#ff6a7a"), (1, "#a01a2a")], gid="rosep"), stroke=OUTLINE, sw=2)
    s.path("M%s %s q10 -14 20 0 q-10 10 -20 0 M%s %s q14 -4 14 8" % (f(cx - 10), f(cy), f(cx - 14), f(cy + 8)), "none", stroke="#6a0a1a", sw=2)


# ---------------------------------------------------------------- first-floor cells
def floor_guide_map():
    s = Svg()
    hall(s)
    x, y, w, h = 260, 120, 1160, 800
    s.rect(x + 12, y + 16, w, h, "#000", fill_opacity=0.4)
    s.rect(x, y, w, h, gold(s), stroke=OUTLINE, sw=5)
    s.rect(x + 24, y + 24, w - 48, h - 48, s.lg([(0, "#1e2a3e"), (1, "#141c2a")], gid="mapbg"), stroke=OUTLINE, sw=3)
    ink = "#c8d4e6"
    # a plan of the first floor: four halls along the top, the corridor, the two exhibition halls, lounge and staff room
    rooms = [(320, 200, 240, 180), (580, 200, 240, 180), (840, 200, 240, 180), (1100, 200, 260, 180),
             (320, 420, 340, 200), (680, 420, 300, 200), (1000, 420, 360, 200), (320, 660, 1040, 160)]
    fills = ["#3a5a8a", "#5a3a6a", "#3a6a5a", "#6a5a3a", "#2a3a5a", "#2a3a5a", "#5a2a2a", "#26324a"]
    for (rx, ry, rw, rh), fc in zip(rooms, fills):
        s.rect(rx, ry, rw, rh, fc, fill_opacity=0.55, stroke=ink, sw=4)
    for i, (rx, ry, rw, rh) in enumerate(rooms):
        K.glyph_row(s, rx + 20, ry + 30, min(rw - 40, 160), 16, ink, seed=60 + i, sw=3)
    # pictograms: stairs, cup, no-entry, bust, painting, figure
    s.path("M1190 300 h20 v-20 h20 v-20 h20 v-20 h20", "none", stroke=ink, sw=5)
    s.path("M1040 520 v-30 h40 v30 Z M1080 500 q14 0 14 10 q0 10 -14 10", "none", stroke=ink, sw=4)
    s.circle(1180, 510, 26, "#c0302a", stroke=ink, sw=3)
    s.rect(1164, 504, 32, 12, "#fff")
    s.ellipse(480, 540, 24, 30, "none", stroke=ink, sw=4)
    s.rect(800, 480, 50, 70, "none", stroke=ink, sw=4)
    s.circle(600, 300, 16, "none", stroke=ink, sw=4)
    s.path("M600 316 v40 m-20 -26 h40", "none", stroke=ink, sw=4)
    # you are here
    s.circle(960, 740, 18, "#ff4a3a", stroke="#fff", sw=4)
    glow(s, "here", 960, 740, 60, "#ff6a4a", 0.5)
    s.path("M340 860 h300", "none", stroke=ink, sw=3)
    K.glyph_row(s, 680, 862, 600, 18, ink, seed=70, sw=3)
    spot_lamp(s, 840, 70, "fgm")
    vignette(s, style="storage")
    out(s, "floor_guide_map.svg")


def dress_lady(s, cx, cy, colour, gid):
    """The lady in the dress painting (grey or coloured). The hat has no plume."""
    dress = (s.lg([(0, "#d04a6a"), (1, "#6a1a3a")], gid=gid + "d") if colour else s.lg([(0, "#9a9a9a"), (1, "#4a4a4a")], gid=gid + "d"))
    skin = "#f0c8a8" if colour else "#c8c8c8"
    hair = "#5a3a1a" if colour else "#5a5a5a"
    bg = s.lg([(0, "#3a5a4a"), (1, "#1a2a2a")], gid=gid + "b") if colour else s.lg([(0, "#6a6a6a"), (1, "#3a3a3a")], gid=gid + "b")
    s.rect(cx - 300, cy - 380, 600, 760, bg)
    s.circle(cx + 180, cy - 260, 60, "#f0e0a0" if colour else "#a0a0a0", fill_opacity=0.6)
    s.path("M%s %s Q%s %s %s %s H%s Q%s %s %s %s Z" % (f(cx - 220), f(cy + 380), f(cx - 170), f(cy + 110), f(cx - 70), f(cy - 20), f(cx + 70), f(cx + 170), f(cy + 110), f(cx + 220), f(cy + 380)), dress, stroke=OUTLINE, sw=3)
    for k in (-120, -40, 40, 120):
        s.path("M%s %s q%s -180 %s -380" % (f(cx + k), f(cy + 378), f(-k * 0.2), f(-k * 0.45)), "none", stroke="#000", sw=3, stroke_opacity=0.25)
    s.path("M%s %s q90 -40 180 0 l-20 -150 h-140 Z" % (f(cx - 90), f(cy - 20)), dress, stroke=OUTLINE, sw=3)
    s.rect(cx - 20, cy - 200, 40, 40, skin)
    s.ellipse(cx, cy - 240, 56, 68, skin, stroke=OUTLINE, sw=2)
    s.path("M%s %s q60 -80 120 0 q-10 -40 -60 -50 q-50 10 -60 50 Z" % (f(cx - 60), f(cy - 260)), hair)
    s.circle(cx - 20, cy - 244, 5, "#1a1a1a")
    s.circle(cx + 20, cy - 244, 5, "#1a1a1a")
    s.path("M%s %s q14 10 28 0" % (f(cx - 14), f(cy - 210)), "none", stroke="#8a2a2a" if colour else "#3a3a3a", sw=3)
    # hat without its plume (the band has an empty clasp)
    s.ellipse(cx, cy - 300, 120, 26, "#2a2a4a" if colour else "#3a3a3a", stroke=OUTLINE, sw=2)
    s.path("M%s %s q60 -90 120 0 Z" % (f(cx - 60), f(cy - 304)), "#2a2a4a" if colour else "#3a3a3a", stroke=OUTLINE, sw=2)
    s.circle(cx + 60, cy - 320, 9, gold(s) if colour else "#8a8a8a", stroke=OUTLINE, sw=1.5)
    # fan in her hand
    s.path("M%s %s l-70 -60 a90 90 0 0 1 90 -20 Z" % (f(cx + 120), f(cy + 20)), "#f0e0c0" if colour else "#b0b0b0", stroke=OUTLINE, sw=2)


def dress_painting():
    s = Svg()
    hall(s, wallcol=("#2a1a22", "#3a2430", "#2a1a22"))
    spot_lamp(s, 840, 40, "dps")
    cx, cy = 840, 520
    fx, fy, fw, fh = frame(s, cx - 340, cy - 440, 680, 880, border=40, style="brass")
    dress_lady(s, cx, cy, False, "grey")
    glow(s, "dpglow", cx, cy - 200, 500, K.PAL["warm"], 0.15)
    # the painted pigeon in the lower corner and the spider on the frame are sprites
    vignette(s, style="storage")
    out(s, "dress_painting.svg")
    s = Svg(600, 760)
    dress_lady(s, 300, 380, True, "col")
    out(s, "dress_painting_colour.svg")
    # the plume now in the hat: the feather, swept back from the clasp (its quill end at the left)
    s = Svg(140, 80)
    s.path("M10 62 q34 -58 122 -54 q-24 20 -54 34 q-30 14 -68 20 Z", s.lg([(0, "#ffffff"), (1, "#b8bfcc")], gid="plume"), stroke=OUTLINE, sw=2)
    for i in range(6):
        s.path("M%s %s q10 -2 16 -12" % (f(34 + i * 15), f(52 - i * 7)), "none", stroke="#8a92a4", sw=1.5)
    s.path("M10 62 Q70 30 130 10", "none", stroke="#6a707c", sw=2.5)
    out(s, "dress_plume.svg")
    s = Svg(80, 80)
    s.line(40, 0, 40, 30, "#dcdcdc", 1.5)
    s.ellipse(40, 44, 12, 14, "#1a1a1a")
    s.circle(40, 30, 7, "#1a1a1a")
    for i in range(4):
        for d in (-1, 1):
            s.path("M40 %s q%s -14 %s 4" % (f(38 + i * 5), f(d * 20), f(d * 30)), "none", stroke="#1a1a1a", sw=2.5)
    out(s, "dress_spider.svg")
    s = Svg(90, 70)
    pigeon(s, 45, 40, 1.0)
    out(s, "dress_pigeon.svg")


def bacchus_signpost():
    s = Svg()
    hall(s)
    x, y, w, h = 300, 140, 1080, 760
    s.rect(830, y + h, 20, 200, "#2a1a10", stroke=OUTLINE, sw=2)
    s.rect(x + 10, y + 14, w, h, "#000", fill_opacity=0.4)
    s.rect(x, y, w, h, s.lg([(0, "#e8dfc6"), (1, "#b8ad90")], gid="bsp"), rx=16, stroke="#4a3020", sw=10)
    ink = "#2a1e12"
    K.glyph_row(s, x + 60, y + 70, w - 120, 30, "#7a2a2a", seed=80, sw=5)
    # row 1: the four things, each with four variants (dots)
    things = ["flower", "glass", "fruit", "bottle"]
    for i, t in enumerate(things):
        tx = x + 140 + i * 240
        ty = y + 200
        thing_icon(s, t, tx, ty, ink)
        for k in range(4):
            s.circle(tx - 45 + k * 30, ty + 80, 9, ["#c0302a", "#3a6ab0", "#d0a030", "#3a8a3a"][k], stroke=ink, sw=2)
    # row 2: the face's answer: filled = right, half = belongs elsewhere, cross = wrong
    fy = y + 420
    face_icon(s, x + 160, fy + 40, ink, 0)
    s.path("M%s %s h60 l-14 -10 m14 10 l-14 10" % (f(x + 230), f(fy + 40)), "none", stroke=ink, sw=4)
    bx = x + 340
    s.rect(bx, fy - 20, 560, 120, "#fff8e8", rx=30, stroke=ink, sw=4)
    s.circle(bx + 80, fy + 40, 26, ink)
    s.path("M%s %s a26 26 0 0 1 0 52 Z" % (f(bx + 260), f(fy + 14)), ink)
    s.circle(bx + 260, fy + 40, 26, "none", stroke=ink, sw=4)
    s.path("M%s %s l36 36 m0 -36 l-36 36" % (f(bx + 422), f(fy + 22)), "none", stroke=ink, sw=6)
    # row 3: seven faces ageing, then a skull-like shock
    for i in range(7):
        face_icon(s, x + 120 + i * 120, y + 660, ink, i)
    s.path("M%s %s l20 -30 l20 30 Z" % (f(x + 960), f(y + 680)), "#c0302a", stroke=ink, sw=3)
    spot_lamp(s, 840, 60, "bss")
    vignette(s, style="storage")
    out(s, "bacchus_signpost.svg")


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


LOUPE = (840, 560)   # centre of the 5 x 3 board; cells 180 px


def loupe_box():
    s = Svg()
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#2a1a10"), (1, "#120a05")], gid="lbtable"))
    glow(s, "lbl", 840, 520, 900, K.PAL["warm"], 0.16)
    cx, cy = LOUPE
    s.rect(cx - 520 + 14, cy - 380 + 18, 1040, 800, "#000", fill_opacity=0.45)
    s.rect(cx - 520, cy - 380, 1040, 800, s.lg([(0, "#7a5432"), (1, "#3c2816")], "0%", "0%", "100%", "100%", gid="lbwood"), rx=18, stroke=OUTLINE, sw=5)
    s.rect(cx - 470, cy - 290, 940, 580, "#120c08", stroke=OUTLINE, sw=4)
    for c in range(5):
        for r in range(3):
            x0 = cx - 450 + c * 180
            y0 = cy - 270 + r * 180
            s.rect(x0 + 4, y0 + 4, 172, 172, "#1e150e", rx=10, stroke="#3a2716", sw=2)
    # the lens ring above the board: empty until the magnifying glass is set in
    s.circle(cx, cy - 335, 40, "none", stroke=gold(s), sw=8)
    s.circle(cx, cy - 335, 30, "#06080c")
    # the lid picture: the target arrangement in small, its five columns and two lower rows ruled
    px, py = cx + 236, cy - 372
    s.rect(px, py, 240, 80, "#d8c79a", rx=5, stroke="#3a2716", sw=2.5)
    for c in range(5):
        for r in range(2):
            s.rect(px + 12 + c * 44, py + 6 + r * 34, 40, 32, "none", rx=3, stroke="#a8936a", sw=1.2)
    targets = {(0, 0): 6, (1, 0): 0, (0, 1): 3, (3, 0): 4, (4, 0): 5, (4, 1): 8}
    for (c, r), n in targets.items():
        tile_motif(s, n, px + 32 + c * 44, py + 56 - r * 34, 12, "#3a2716")
    for bx, by in ((cx - 500, cy - 360), (cx + 500, cy - 360), (cx - 500, cy + 400), (cx + 500, cy + 400)):
        bolt(s, bx, by, 8)
    vignette(s, 0.55, style="storage")
    out(s, "loupe_box.svg")
    for n in (0, 3, 4, 5, 6, 8, 1):
        s = Svg(172, 172)
        s.rect(2, 2, 168, 168, s.lg([(0, "#e8dcc0"), (1, "#a8987a")], "0%", "0%", "100%", "100%", gid="lt"), rx=12, stroke=OUTLINE, sw=3)
        if n == 1:
            s.rect(20, 20, 132, 132, "none", rx=8, stroke="#7a6a4a", sw=3)
        else:
            tile_motif(s, n, 86, 86, 50, "#3a2716")
        out(s, "loupe_tile_%d.svg" % n)
    s = Svg(100, 100)
    s.circle(50, 50, 40, "none", stroke=gold(s), sw=8)
    s.circle(50, 50, 32, s.rg([(0, "#dff0ff", 0.7), (1, "#5a7ab0", 0.45)], "35%", "35%", "75%", gid="lens"))
    s.path("M30 38 q6 -12 20 -14", "none", stroke="#fff", sw=4, stroke_opacity=0.8)
    out(s, "loupe_lens.svg")
    s = Svg(1040, 800)   # the opened box: lid lifted away, scissors on velvet
    s.rect(0, 0, 1040, 800, s.lg([(0, "#5a3b24"), (1, "#2c1c12")], gid="lbo"), rx=18, stroke=OUTLINE, sw=5)
    s.rect(50, 90, 940, 620, s.lg([(0, "#7a1a2a"), (1, "#3a0a14")], gid="velv"), stroke=OUTLINE, sw=4)
    out(s, "loupe_box_open.svg")
    s = Svg(200, 120)
    scissors(s, 100, 60)
    out(s, "scissors.svg")


def tile_motif(s, n, cx, cy, r, ink):
    if n == 0:      # moon
        s.path("M%s %s a%s %s 0 1 0 0 %s a%s %s 0 1 1 0 %s Z" % (f(cx + r * 0.3), f(cy - r), f(r), f(r), f(2 * r), f(r * 0.75), f(r * 0.9), f(-2 * r)), ink)
    elif n == 3:    # star
        pts = [(cx + (r if i % 2 == 0 else r * 0.45) * math.cos(-math.pi / 2 + i * math.pi / 5), cy + (r if i % 2 == 0 else r * 0.45) * math.sin(-math.pi / 2 + i * math.pi / 5)) for i in range(10)]
        s.poly(pts, ink)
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


if __name__ == "__main__":
    first_slot0()
    first_slot1()
    first_slot2()
    first_slot3()
    floor_guide_map()
    dress_painting()
    bacchus_signpost()
    loupe_box()
    import first_rooms
    first_rooms.build()
