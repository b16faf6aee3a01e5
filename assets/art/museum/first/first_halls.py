"""The first floor's two exhibition halls: Bacchus and his things, the pigeons' window sill."""
import math

import artkit as K
from artkit import f, frame, OUTLINE, plinth, spot_cone, spot_lamp, Svg, vignette
from first_shell import F, hall, out, pigeon


# ---------------------------------------------------------------- hall 1: Bacchus
BAC = (840, 470)
SIGN = (1460, 560)


def bacchus_figure(s, cx, cy):
    skin = s.lg([(0, "#e8e2d6"), (0.6, "#b8b0a2"), (1, "#7a746a")], "0%", "0%", "100%", "100%", gid="bskin")
    # reclining god on a marble couch, holding his things: flower (left hand), glass (right), fruit bowl, bottle at his feet
    s.rect(cx - 300, cy + 150, 600, 60, skin, rx=20, stroke=OUTLINE, sw=3)
    s.path("M%s %s q40 -160 160 -170 q120 10 150 170 Z" % (f(cx - 160), f(cy + 150)), skin, stroke=OUTLINE, sw=3)
    s.path("M%s %s q-60 20 -90 -30 l30 -20 q30 30 60 20 Z" % (f(cx - 110), f(cy + 40)), skin, stroke=OUTLINE, sw=3)   # left arm up
    s.path("M%s %s q70 10 100 -30 l24 16 q-40 60 -120 44 Z" % (f(cx + 100), f(cy + 40)), skin, stroke=OUTLINE, sw=3)   # right arm
    s.path("M%s %s q-40 -20 -60 30 q60 50 140 20" % (f(cx - 60), f(cy + 110)), "#8a6a9a", fill_opacity=0.0)
    s.path("M%s %s q80 -40 180 10 q-20 40 -200 40 Z" % (f(cx - 90), f(cy + 110)), s.lg([(0, "#8a3a5a"), (1, "#4a1a2a")], gid="drape"), stroke=OUTLINE, sw=2.5)
    # the head (the face is a sprite at FACE), vine wreath
    s.ellipse(cx, cy - 110, 64, 76, skin, stroke=OUTLINE, sw=3)
    for i in range(9):
        a = math.pi * (0.05 + 0.9 * i / 8)
        s.path("M%s %s q10 -18 24 -6 q-8 16 -24 6 Z" % (f(cx + 62 * math.cos(a) - 12), f(cy - 150 - 44 * math.sin(a))), "#3a7a3a", stroke=OUTLINE, sw=1.5)
    for dx in (-40, 40):
        for k in range(3):
            s.circle(cx + dx + (k - 1) * 8, cy - 60 + k * 10, 8, "#6a2a6a", stroke=OUTLINE, sw=1.2)


FACE = (840, 360)
FLOWER = (650, 420)
# The four blossoms of the bouquet in the left hand (flowers 0..3), and the hand the stems leave.
FLOWER_HEADS = [(585, 410), (625, 350), (690, 340), (730, 395)]
FLOWER_HAND = (655, 472)
GLASS = (1050, 425)   # the wine glass (a sprite), its foot in the right hand
# The speech bubble (a sprite) stands clear of the close-up's top edge and of the item bar; its
# counts (digit sprites) stand right of the three signs drawn on it.
BUBBLE = (1080, 262)
BUBBLE_SIZE = (420, 200)
COUNT_SLOTS = [("Right", 120), ("Similar", 240), ("Wrong", 365)]   # x in the bubble's picture
COUNT_Y = 90
FILTER = (560, 560)   # where the coffee filter hangs once lowered at the clear
FRUIT = (700, 600)
BOTTLE = (1060, 610)


def hall1():
    s = Svg()
    hall(s, wallcol=("#1a1626", "#2a2238", "#1e1a2a"))
    spot_lamp(s, BAC[0], 60, "h1s")
    spot_cone(s, "h1c", BAC[0], 74, 50, BAC[0], 860, 760, alpha=0.14)
    plinth(s, BAC[0], 700, 700, 160, style="storage", gid="h1p")
    bacchus_figure(s, BAC[0], BAC[1])
    # the bouquet's stems (the blossoms are sprites that turn and grow)
    hx, hy = FLOWER_HAND
    for k, (fx, fy) in enumerate(FLOWER_HEADS):
        s.path("M%s %s Q%s %s %s %s" % (f(hx), f(hy), f((hx + fx) / 2 + (k - 1.5) * 6), f((hy + fy) / 2 + 10), f(fx), f(fy)),
               "none", stroke="#2a6a2a", sw=5, stroke_linecap="round")
        s.path("M%s %s q14 -10 22 2 q-12 8 -22 -2 Z" % (f((hx + fx) / 2), f((hy + fy) / 2 + 6)), "#3a7a3a",
               stroke=OUTLINE, sw=1)
    # the fruit bowl and the bottle's stand (the fruit and the liquids are sprites)
    s.ellipse(FRUIT[0], FRUIT[1] + 30, 90, 22, "#b8b0a2", stroke=OUTLINE, sw=2.5)
    s.path("M%s %s q90 50 180 0" % (f(FRUIT[0] - 90), f(FRUIT[1] + 30)), "#8a847a", stroke=OUTLINE, sw=2.5)
    # the signpost on its stand
    sx, sy = SIGN
    s.rect(sx - 8, sy, 16, 260, "#2a1a10", stroke=OUTLINE, sw=2)
    s.rect(sx - 110, sy - 140, 220, 150, s.lg([(0, "#e8dfc6"), (1, "#b8ad90")], gid="sgn"), rx=10, stroke="#4a3020", sw=6)
    K.glyph_row(s, sx - 90, sy - 110, 180, 14, "#7a2a2a", seed=80, sw=3)
    for i in range(4):
        s.circle(sx - 75 + i * 50, sy - 60, 12, "none", stroke="#2a1e12", sw=3)
    s.circle(sx - 30, sy - 20, 10, "#2a1e12")
    s.path("M%s %s l14 14 m0 -14 l-14 14" % (f(sx + 20), f(sy - 28)), "none", stroke="#2a1e12", sw=3)
    frame(s, 150, 200, 280, 340, border=18, style="brass", inner=s.lg([(0, "#4a2a3a"), (1, "#1a1a2a")], gid="h1pa"))
    s.circle(290, 360, 70, "#8a6a3a", fill_opacity=0.5)
    vignette(s, style="storage")
    out(s, "hall1.svg")
    bacchus_sprites()
    F.view("Hall 1", "hall1.svg")
    F.zoom("Bacchus", BAC[0], BAC[1], 640, 420, "Bacchus", scale=2, focus_y=BAC[1] - 20)
    # what the exhibit's click areas sit on (tools/scenes/exhibits/first_bacchus.py)
    F.point("Bacchus Face", *FACE)
    for k, head in enumerate(FLOWER_HEADS):
        F.point("Bacchus Flower %d" % k, *head)
    F.point("Bacchus Fruit", *FRUIT)
    F.point("Bacchus Bottle", *BOTTLE)
    F.point("Bacchus Glass", *GLASS)
    F.point("Bacchus Bubble", *BUBBLE)
    for row, x in COUNT_SLOTS:
        F.point("Bacchus Count %s" % row, BUBBLE[0] - BUBBLE_SIZE[0] / 2 + x, BUBBLE[1] - BUBBLE_SIZE[1] / 2 + COUNT_Y)
    F.point("Coffee Filter", *FILTER)
    F.hot("the signpost", SIGN[0], SIGN[1] - 70, 220, 150, '"Bacchus Signpost" (CameraMove 8, 2)')


def bacchus_face(s, cx, cy, age, mode="normal"):
    skin = "#e8e2d6" if mode != "fail" else "#c8b0b0"
    s.ellipse(cx, cy, 60, 70, skin, stroke=OUTLINE, sw=2.5)
    if mode == "clear":
        s.path("M%s %s q14 -12 28 0 M%s %s q14 -12 28 0" % (f(cx - 38), f(cy - 12), f(cx + 10), f(cy - 12)), "none", stroke="#3a342a", sw=4)
        s.path("M%s %s q30 34 60 0 Z" % (f(cx - 30), f(cy + 22)), "#7a2a2a", stroke=OUTLINE, sw=2)
        s.circle(cx - 34, cy + 12, 10, "#e8a0a0", fill_opacity=0.6)
        s.circle(cx + 34, cy + 12, 10, "#e8a0a0", fill_opacity=0.6)
        return
    if mode == "fail":
        s.ellipse(cx - 22, cy - 12, 14, 18, "#0a0a0a")
        s.ellipse(cx + 22, cy - 12, 14, 18, "#0a0a0a")
        s.circle(cx - 22, cy - 12, 4, "#ff2a2a")
        s.circle(cx + 22, cy - 12, 4, "#ff2a2a")
        s.ellipse(cx, cy + 34, 22, 26, "#0a0a0a")
        s.path("M%s %s v30 M%s %s v36" % (f(cx - 30), f(cy + 10), f(cx + 26), f(cy + 6)), "none", stroke="#a01a1a", sw=5)
        return
    s.circle(cx - 22, cy - 10, 6, "#3a342a")
    s.circle(cx + 22, cy - 10, 6, "#3a342a")
    s.path("M%s %s l-6 24 h12" % (f(cx), f(cy - 4)), "none", stroke="#8a847a", sw=2.5)
    s.path("M%s %s q20 %s 40 0" % (f(cx - 20), f(cy + 32), f(10 - age * 4)), "none", stroke="#3a342a", sw=3.5)
    # ageing: wrinkles, sagging brows, a greyer beard
    for i in range(age):
        s.path("M%s %s q16 -5 32 0" % (f(cx - 16), f(cy - 50 + i * 5)), "none", stroke="#6a645a", sw=1.5)
    if age >= 2:
        s.path("M%s %s l-8 8 M%s %s l8 8" % (f(cx - 40), f(cy - 4), f(cx + 40), f(cy - 4)), "none", stroke="#6a645a", sw=1.5)
    beard = ["#5a3a1a", "#6a4a2a", "#7a5a3a", "#8a7a5a", "#a09a8a", "#c0bcb0", "#e0ded8"][age]
    s.path("M%s %s q50 80 100 0 q-10 30 -50 34 q-40 -4 -50 -34 Z" % (f(cx - 50), f(cy + 30)), beard, stroke=OUTLINE, sw=2)


def bacchus_sprites():
    for age in range(7):
        s = Svg(140, 160)
        bacchus_face(s, 70, 76, age)
        out(s, "bacchus_face_%d.svg" % age)
    for mode in ("fail", "clear"):
        s = Svg(140, 160)
        bacchus_face(s, 70, 76, 0, mode)
        out(s, "bacchus_face_%s.svg" % mode)
    flowers = [("#c0302a", 5), ("#f0f0f0", 8), ("#f0c030", 12), ("#8a4ac0", 6)]
    for i, (col, petals) in enumerate(flowers):
        s = Svg(100, 100)   # a blossom seen from the front: it turns about its centre when chosen
        for k in range(petals):
            a = k * 2 * math.pi / petals
            px, py = 50 + 26 * math.cos(a), 50 + 26 * math.sin(a)
            s.ellipse(px, py, 21, 13, col, stroke=OUTLINE, sw=2, transform="rotate(%s %s %s)" % (f(math.degrees(a)), f(px), f(py)))
        s.circle(50, 50, 14, "#e0a030", stroke=OUTLINE, sw=2)
        out(s, "bacchus_flower_%d.svg" % i)
    # The wine glass and the bottle are drawn empty; their liquids are sprites of their own that
    # rise from the bottom (liquid i of the glass: bacchus_glass_i.svg, of the bottle: bacchus_bottle_i.svg).
    s = Svg(90, 130)
    s.path("M18 10 h54 q0 50 -27 58 q-27 -8 -27 -58 Z", "#dfe9ff", fill_opacity=0.25, stroke=OUTLINE, sw=2.5)
    s.path("M26 16 q2 26 12 40", "none", stroke="#ffffff", sw=3, stroke_opacity=0.6)
    s.path("M45 68 v44 M25 116 h40", "none", stroke=OUTLINE, sw=4)
    out(s, "bacchus_glass.svg")
    s = Svg(80, 170)
    s.path("M32 8 h16 v36 q22 14 22 40 v74 h-60 v-74 q0 -26 22 -40 Z", "#dfe9ff", fill_opacity=0.22, stroke=OUTLINE, sw=2.5)
    s.path("M18 84 v60", "none", stroke="#ffffff", sw=3, stroke_opacity=0.55)
    s.rect(30, 2, 20, 10, "#6a4a2a", stroke=OUTLINE, sw=1.5)
    out(s, "bacchus_bottle.svg")
    liquids = ["#8a1a3a", "#e8d070", "#3a9a4a", "#5a3ac0"]
    for i, col in enumerate(liquids):
        s = Svg(46, 36)   # the glass's bowl filled with liquid i
        s.path("M0 0 h46 q-4 32 -23 36 q-19 -4 -23 -36 Z", col)
        s.path("M3 2 h40", "none", stroke="#ffffff", sw=2, stroke_opacity=0.35)
        out(s, "bacchus_glass_%d.svg" % i)
        s = Svg(52, 90)   # the bottle's body filled with liquid i
        s.path("M0 26 q0 -20 26 -26 q26 6 26 26 v64 h-52 Z", col)
        out(s, "bacchus_bottle_%d.svg" % i)
    fruits = [("#6a2a6a", "grape"), ("#c0302a", "apple"), ("#e0c030", "pear"), ("#e07a20", "orange")]
    for i, (col, kind) in enumerate(fruits):
        s = Svg(160, 110)
        if kind == "grape":
            for dx, dy in ((-20, -10), (0, -14), (20, -10), (-10, 8), (10, 8), (0, 26)):
                s.circle(80 + dx, 50 + dy, 13, col, stroke=OUTLINE, sw=1.5)
        elif kind == "pear":
            s.path("M80 14 q-14 20 -10 30 q-26 14 -20 40 q10 20 30 20 q20 0 30 -20 q6 -26 -20 -40 q4 -10 -10 -30 Z", col, stroke=OUTLINE, sw=2)
        else:
            for dx in (-30, 0, 30):
                s.circle(80 + dx, 60, 24, col, stroke=OUTLINE, sw=2)
        s.path("M80 14 q10 -8 20 -4", "none", stroke="#2a6a2a", sw=3)
        out(s, "bacchus_fruit_%d.svg" % i)
    s = Svg(*BUBBLE_SIZE)   # speech bubble with three count slots (digits are sprites from 0 to 4)
    s.path("M30 20 h360 q20 0 20 20 v100 q0 20 -20 20 h-300 l-50 34 l14 -34 h-24 q-20 0 -20 -20 v-100 q0 -20 20 -20 Z", "#fff8e8", stroke=OUTLINE, sw=3)
    s.circle(80, 90, 20, "#2a1e12")
    s.path("M200 70 a20 20 0 0 1 0 40 Z", "#2a1e12")
    s.circle(200, 90, 20, "none", stroke="#2a1e12", sw=3)
    s.path("M306 74 l28 28 m0 -28 l-28 28", "none", stroke="#2a1e12", sw=5)
    out(s, "bacchus_bubble.svg")
    for d in range(5):
        s = Svg(36, 50)
        K.digit(s, str(d), 6, 6, 38, "#2a1e12", sw=5)
        out(s, "bacchus_count_%d.svg" % d)
    s = Svg(120, 100)   # the paper coffee filter (its hanging copy has the string)
    s.path("M20 30 h80 l-20 60 h-40 Z", "#f4efe2", stroke=OUTLINE, sw=2)
    for k in (0.17, 0.34, 0.5, 0.66, 0.83):   # pleats, inside the paper's outline
        s.line(f(22 + 76 * k), 33, f(42 + 36 * k), 87, "#c8c0a8", 1.5)
    out(s, "coffee_filter.svg")
    s = Svg(120, 560)   # the same filter hanging from its string, lowered from above the statue
    s.line(60, 0, 60, 490, "#d8d0bc", 2.5)
    s.path("M20 490 h80 l-20 60 h-40 Z", "#f4efe2", stroke=OUTLINE, sw=2)
    for x in (34, 48, 62, 76, 88):
        s.line(x, 492, x - 6 + (x - 60) * 0.2, 548, "#c8c0a8", 1.5)
    out(s, "coffee_filter_hanging.svg")
    # Blood on the screen at the fail scare: two splashes in turn, then both with a red wash.
    splats = [((300, 200, 160), (1500, 300, 200), (900, 900, 220), (1700, 900, 120), (200, 800, 140)),
              ((1600, 160, 150), (560, 560, 190), (1240, 700, 170), (120, 420, 110), (980, 160, 120))]

    def splash(s, spots):
        for cx, cy, r in spots:
            s.circle(cx, cy, r, "#8a0a0a", fill_opacity=0.8)
            for k in range(5):
                a = k * 1.3
                s.path("M%s %s l%s %s" % (f(cx + r * 0.8 * math.cos(a)), f(cy + r * 0.8 * math.sin(a)), f(20 * math.cos(a)), f(160)), "none", stroke="#8a0a0a", sw=22, stroke_linecap="round", stroke_opacity=0.8)
    for name, parts, wash in (("screen_blood.svg", [0], False), ("screen_blood_1.svg", [1], False),
                              ("screen_blood_2.svg", [0, 1], True)):
        s = Svg(1920, 1080)
        if wash:
            s.rect(0, 0, 1920, 1080, "#5a0000", fill_opacity=0.55)
        for k in parts:
            splash(s, splats[k])
        out(s, name)


# ---------------------------------------------------------------- hall 2: the pigeon's window
SILL = (1300, 640)


def hall2():
    s = Svg()
    hall(s, window=(1150, 150, 300, 440), wallcol=("#141c26", "#1e2a38", "#18202c"))
    s.rect(1120, 600, 360, 30, "#5a4a3a", stroke=OUTLINE, sw=3)   # the deep window sill
    s.rect(1130, 630, 340, 18, "#2a2018")
    # porcelain vases and an amphora on plinths
    for cx, h, col in ((300, 220, "#3a5aa0"), (620, 170, "#a0603a"), (900, 200, "#3a8a6a")):
        spot_lamp(s, cx, 70, "h2s%d" % cx)
        spot_cone(s, "h2c%d" % cx, cx, 84, 30, cx, 820, 280, alpha=0.12)
        plinth(s, cx, 620, 150, 200, style="storage", gid="h2p%d" % cx)
        vase(s, cx, 620, h, col)
    frame(s, 1560, 240, 160, 220, border=18, style="brass", inner="#2a3a4a")
    vignette(s, style="storage")
    out(s, "hall2.svg")
    s = Svg(140, 70)   # the dead pigeon on the sill
    pigeon(s, 70, 40, 1.2)
    s.path("M40 30 l8 8 m0 -8 l-8 8", "none", stroke="#1a1a1a", sw=2.5)
    out(s, "pigeon_corpse.svg")
    s = Svg(120, 50)
    s.path("M6 40 q40 -40 108 -30 q-40 30 -108 30 Z", s.lg([(0, "#f4f4f8"), (1, "#a8aebc")], gid="feath"), stroke=OUTLINE, sw=1.5)
    s.path("M6 40 Q60 20 114 10", "none", stroke="#6a707c", sw=2)
    out(s, "feather.svg")
    s = Svg(80, 30)
    s.rect(6, 9, 50, 12, "#f4efe2", rx=3, stroke=OUTLINE, sw=1.5)
    s.rect(50, 9, 22, 12, "#d89a4a", rx=3, stroke=OUTLINE, sw=1.5)
    s.rect(4, 9, 8, 12, "#3a3a3a", rx=3)
    out(s, "cigarette_butt.svg")
    F.view("Hall 2", "hall2.svg")
    F.zoom("1st Exhibition Hall 2 Pigeon", SILL[0], SILL[1] - 40, 360, 90, "the window sill", scale=3)
    # what the second pigeon leaves on the sill
    F.point("Pigeon Corpse", SILL[0] - 50, SILL[1] - 55)
    F.point("Feather", SILL[0] + 50, SILL[1] - 44)
    F.point("Cigarette Butt", SILL[0] + 140, SILL[1] - 34)


def vase(s, cx, ytop, h, col):
    body = s.lg([(0, col), (0.5, "#e8e4da"), (1, col)], "0%", "0%", "100%", "0%", gid="vase%d" % cx)
    s.path("M%s %s q-10 -%s 40 -%s q-30 -20 -14 -%s h48 q16 %s -14 %s q50 %s 40 %s Z" % (
        f(cx - 50), f(ytop), f(h * 0.4), f(h * 0.7), f(h * 0.3 - 20), f(h * 0.3 - 20), f(h * 0.3 - 20 - 0), f(h * 0.3), f(h * 0.4 + 0)), body, stroke=OUTLINE, sw=2.5)
