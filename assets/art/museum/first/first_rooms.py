"""The first floor's four rooms (row below the floor): both exhibition halls, the staff lounge and
the staff-only room, with their sprites. Called by draw_first.py."""
import math

from draw_first import *  # noqa: F401,F403
import artkit as K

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
GLASS = (1010, 400)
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
    s = Svg(420, 200)   # speech bubble with three count slots (digits are sprites from 0 to 4)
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


def vase(s, cx, ytop, h, col):
    body = s.lg([(0, col), (0.5, "#e8e4da"), (1, col)], "0%", "0%", "100%", "0%", gid="vase%d" % cx)
    s.path("M%s %s q-10 -%s 40 -%s q-30 -20 -14 -%s h48 q16 %s -14 %s q50 %s 40 %s Z" % (
        f(cx - 50), f(ytop), f(h * 0.4), f(h * 0.7), f(h * 0.3 - 20), f(h * 0.3 - 20), f(h * 0.3 - 20 - 0), f(h * 0.3), f(h * 0.4 + 0)), body, stroke=OUTLINE, sw=2.5)


# ---------------------------------------------------------------- the staff lounge
DRIP = (665, 584)      # the dripper (its close-up framing is fixed)
MANUAL = (520, 652)
MIRROR = (1330, 360)
BASIN = (1330, 650)
KEYHOOK = (1020, 380)
EGGS = (1520, 560)


def staff_lounge():
    s = Svg()
    # tiled lounge walls, warmer
    s.rect(0, 0, 1920, 800, s.lg([(0, "#1e2430"), (1, "#2a3040")], gid="slw"))
    for y in range(60, 800, 50):
        s.line(0, y, 1920, y, "#12161e", 2, stroke_opacity=0.6)
    for x in range(0, 1920, 50):
        s.line(x, 420, x, 800, "#12161e", 2, stroke_opacity=0.5)
    s.rect(0, 410, 1920, 10, "#3a4458")
    cornice(s)
    tile_floor(s, 800, 1080, a="#2a2624", b="#1a1816")
    # the counter with the dripper
    soft_shadow(s, 600, 800, 400, 16, 0.6)
    s.rect(220, 684, 760, 116, s.lg([(0, "#5a3d28"), (1, "#2c1c12")], gid="cnt"), stroke=OUTLINE, sw=4)
    s.rect(200, 664, 800, 26, s.lg([(0, "#c8c0b0"), (1, "#7a746a")], gid="cntt"), stroke=OUTLINE, sw=3)
    for i in range(3):
        s.rect(250 + i * 250, 704, 220, 84, "none", stroke="#1a1008", sw=3)
        s.rect(340 + i * 250, 716, 40, 8, K.PAL["brass"], rx=3)
    # cupboard above, a small window, a wall lamp
    s.rect(220, 140, 420, 220, s.lg([(0, "#4a3020"), (1, "#2a1a10")], gid="cub"), stroke=OUTLINE, sw=3)
    s.line(430, 140, 430, 360, OUTLINE, 3)
    moon_window(s, 720, 160, 200, 200, "slwin", frame="#3a2a1e")
    glow(s, "cntlamp", DRIP[0], 420, 420, K.PAL["warm"], 0.22)
    s.rect(DRIP[0] - 60, 400, 120, 16, "#3a3a3a", stroke=OUTLINE, sw=2)
    s.ellipse(DRIP[0], 418, 50, 8, K.PAL["warm_hot"])
    # the dripper stand: kettle-like tower with a funnel; the cup, filter, grounds and coffee are sprites
    dripper(s, DRIP[0], DRIP[1] + 40)
    # the manual lying on the counter
    manual_card(s, MANUAL[0], MANUAL[1] - 40)
    # the key hook board by the door
    kx, ky = KEYHOOK
    s.rect(kx - 60, ky - 40, 120, 80, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid="khb"), rx=6, stroke=OUTLINE, sw=2.5)
    for i in range(3):
        s.path("M%s %s v14 q0 6 6 6" % (f(kx - 36 + i * 36), f(ky - 12)), "none", stroke=K.PAL["brass"], sw=4)
    # the washbasin with its mirror (mirror states are sprites) and the tap
    mx, my = MIRROR
    s.rect(mx - 150, my - 190, 300, 380, gold(s), rx=20, stroke=OUTLINE, sw=4)
    s.rect(mx - 130, my - 170, 260, 340, s.lg([(0, "#5a6a80"), (1, "#2a3244")], "0%", "0%", "100%", "100%", gid="mir"), rx=12, stroke=OUTLINE, sw=2)
    bx, by = BASIN
    s.path("M%s %s h360 q0 90 -180 96 q-180 -6 -180 -96 Z" % (f(bx - 180), f(by - 40)), s.lg([(0, "#f0ece4"), (1, "#a8a298")], gid="basin"), stroke=OUTLINE, sw=3)
    s.ellipse(bx, by - 40, 180, 20, "#d8d4cc", stroke=OUTLINE, sw=2.5)
    s.ellipse(bx, by - 36, 150, 13, "#8a96a8")
    s.ellipse(bx, by - 34, 14, 4, "#1a1a1a")    # the drain
    s.rect(bx - 30, by + 50, 60, 150, s.lg([(0, "#d8d4cc"), (1, "#7a766e")], "0%", "0%", "100%", "0%", gid="ped"), stroke=OUTLINE, sw=3)
    s.path("M%s %s v-40 h60 v14" % (f(bx + 80), f(by - 48)), "none", stroke="#9aa4b4", sw=10, stroke_linecap="round")
    s.circle(bx + 80, by - 92, 12, "#c0c8d4", stroke=OUTLINE, sw=2)   # the tap handle
    # a small shelf with two eggs in cups beside the mirror (eggs are sprites)
    ex, ey = EGGS
    s.rect(ex - 80, ey + 30, 160, 14, "#4a3526", stroke=OUTLINE, sw=2)
    for dx in (-40, 40):
        s.path("M%s %s h36 l-6 20 h-24 Z" % (f(ex + dx - 18), f(ey + 10)), "#c8d4e6", stroke=OUTLINE, sw=1.5)
    # table and chairs
    soft_shadow(s, 960, 1000, 220, 18, 0.5)
    s.ellipse(960, 900, 200, 40, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid="tblt"), stroke=OUTLINE, sw=3)
    s.rect(950, 930, 20, 80, "#2a1a10")
    spot_lamp(s, MIRROR[0], 60, "mirs")
    vignette(s, style="storage")
    out(s, "staff_lounge.svg")
    lounge_sprites()


def dripper(s, cx, cy):
    metal = s.lg([(0, "#c0c8d4"), (0.5, "#7a8494"), (1, "#3a404c")], "0%", "0%", "100%", "0%", gid="drm")
    s.rect(cx - 70, cy + 30, 140, 12, "#2a2a2a", stroke=OUTLINE, sw=2)   # base plate on the counter
    s.rect(cx + 50, cy - 150, 16, 180, metal, stroke=OUTLINE, sw=2)       # the stand
    s.rect(cx - 50, cy - 160, 116, 14, metal, stroke=OUTLINE, sw=2)
    s.path("M%s %s h100 l-30 60 h-40 Z" % (f(cx - 50), f(cy - 146)), "#dfe9ff", fill_opacity=0.25, stroke=OUTLINE, sw=2.5)   # the glass funnel
    s.rect(cx - 10, cy - 86, 20, 20, "#dfe9ff", fill_opacity=0.3, stroke=OUTLINE, sw=2)
    s.ellipse(cx, cy + 30, 40, 6, "#000", fill_opacity=0.4)   # where the cup stands


def manual_card(s, cx, cy):
    """The dripper's manual: a folded card standing on the counter, the brewing order in four pictures
    (paper cup, filter, ground coffee, hot water), drawn to be read at x6."""
    w, h = 150, 100
    x, y = cx - w / 2, cy - h / 2
    s.poly([(x, y + h), (x + 8, y), (x + w - 8, y), (x + w, y + h)], "#efe6cf", stroke=OUTLINE, sw=2)
    ink = "#3a2a1a"
    for i in range(4):
        px = x + 24 + i * 34
        py = y + 40
        for k in range(i + 1):   # one to four dots: the step
            s.circle(px - 6 + k * 4, y + 16, 1.6, ink)
        if i == 0:
            s.path("M%s %s h16 l-3 22 h-10 Z" % (f(px - 8), f(py - 8)), "none", stroke=ink, sw=1.6)
        elif i == 1:
            s.path("M%s %s h20 l-6 18 h-8 Z" % (f(px - 10), f(py - 6)), "none", stroke=ink, sw=1.6)
            for k in range(3):
                s.line(px - 5 + k * 5, py - 4, px - 3 + k * 3, py + 10, ink, 0.8)
        elif i == 2:
            s.path("M%s %s h20 l-6 18 h-8 Z" % (f(px - 10), f(py - 6)), "none", stroke=ink, sw=1.6)
            s.ellipse(px, py - 4, 9, 3.5, "#5a3010")
        else:
            s.path("M%s %s q0 -14 12 -14 q12 0 12 14 Z M%s %s l8 -6" % (f(px - 12), f(py + 12), f(px + 10), f(py + 2)), "none", stroke=ink, sw=1.6)
            s.path("M%s %s q-3 -5 0 -10 M%s %s q3 -5 0 -10" % (f(px - 3), f(py - 6), f(px + 3), f(py - 6)), "none", stroke=ink, sw=1)
        if i < 3:
            s.path("M%s %s h6 l-2 -2 m2 2 l-2 2" % (f(px + 12), f(py + 2)), "none", stroke=ink, sw=1)
    K.glyph_row(s, x + 16, y + h - 18, w - 32, 7, ink, seed=91, sw=1.2)


def lounge_sprites():
    s = Svg(120, 70)
    s.circle(30, 35, 16, "none", stroke=K.PAL["brass"], sw=6)
    s.path("M46 35 h60 v14 m-16 -14 v10", "none", stroke=K.PAL["brass"], sw=7)
    out(s, "staff_key.svg")
    s = Svg(70, 80)
    s.path("M8 8 h54 l-8 66 h-38 Z", "#f4efe2", stroke=OUTLINE, sw=2)
    s.rect(10, 30, 50, 14, "#c03a3a", fill_opacity=0.8)
    out(s, "paper_cup.svg")
    s = Svg(70, 100)   # the cup with 20 units of room above it for the steam
    s.g("translate(0 20)")
    s.path("M8 8 h54 l-8 66 h-38 Z", "#f4efe2", stroke=OUTLINE, sw=2)
    s.rect(10, 30, 50, 14, "#c03a3a", fill_opacity=0.8)
    s.ellipse(35, 12, 26, 5, "#3a1e0a")
    s.path("M30 4 q-6 -10 0 -20 M42 4 q6 -10 0 -20", "none", stroke="#fff", sw=2, stroke_opacity=0.5)
    s.end()
    out(s, "coffee.svg")
    s = Svg(120, 40)
    s.ellipse(22, 20, 18, 12, "#c0c8d4", stroke=OUTLINE, sw=2)
    s.path("M40 20 h74", "none", stroke="#9aa4b4", sw=6, stroke_linecap="round")
    out(s, "spoon.svg")
    s = Svg(100, 60)   # ground coffee heaped in the filter
    s.path("M10 10 h80 l-20 46 h-40 Z", "#f4efe2", stroke=OUTLINE, sw=2)
    s.ellipse(50, 14, 38, 10, "#3a1e0a")
    out(s, "ground_coffee_in_filter.svg")
    s = Svg(12, 80)
    s.rect(3, 0, 6, 80, "#3a1e0a", rx=3, fill_opacity=0.85)
    out(s, "coffee_stream.svg")
    # mirror states: fogged, broken (the reflection is mirror_glass.svg with its faces)
    for name in ("fogged", "broken"):
        s = Svg(260, 340)
        s.rect(0, 0, 260, 340, s.lg([(0, "#6a7a90"), (1, "#2a3244")], "0%", "0%", "100%", "100%", gid="mir" + name), rx=12)
        if name == "fogged":
            for i in range(9):
                s.circle(40 + (i * 83) % 200, 40 + (i * 61) % 280, 60, "#e8eef4", fill_opacity=0.22)
        else:
            s.ellipse(130, 150, 60, 76, "#3a4456")
            for a in range(9):
                ang = a * 0.7
                s.path("M130 170 l%s %s l%s %s" % (f(140 * math.cos(ang)), f(160 * math.sin(ang)), f(30 * math.cos(ang + 0.5)), f(30 * math.sin(ang + 0.5))), "none", stroke="#e8eef4", sw=2.5)
        s.line(30, 30, 90, 120, "#ffffff", 4, stroke_opacity=0.12)
        out(s, "mirror_%s.svg" % name)
    s = Svg(60, 70)
    s.ellipse(30, 38, 20, 26, s.rg([(0, "#ffffff"), (1, "#d8ccb0")], "35%", "30%", "80%", gid="eggw"), stroke=OUTLINE, sw=2)
    out(s, "egg_whole.svg")
    s = Svg(60, 70)   # the cracked egg: the crack lines carry the second clock melody as six notes
    s.ellipse(30, 38, 20, 26, s.rg([(0, "#ffffff"), (1, "#d8ccb0")], "35%", "30%", "80%", gid="eggc"), stroke=OUTLINE, sw=2)
    s.path("M12 34 l8 -6 l6 8 l8 -8 l6 8 l8 -6", "none", stroke="#3a2a1a", sw=1.6)
    out(s, "egg_cracked.svg")
    s = Svg(600, 420)   # its close-up overlay: the score of melody 2 on the shell
    melody_score(s, 300, 210, [5, 3, 4, 1, 2, 0], 520, 300, shell=True)
    out(s, "egg_score.svg")
    s = Svg(40, 90)
    s.path("M12 90 v-60 q0 -20 8 -26 q8 6 8 26 v60 Z", "#d8b8a0", stroke=OUTLINE, sw=2)
    s.path("M14 14 q6 -6 12 0", "none", stroke="#a08070", sw=2)
    out(s, "drain_finger.svg")
    s = Svg(120, 300)
    s.path("M44 300 q-10 -150 10 -210 q20 -20 40 0 q10 60 -10 210 Z", "#c8a890", stroke=OUTLINE, sw=2.5)
    for dx in (40, 54, 68, 82):
        s.rect(dx - 5, 40, 10, 50, "#c8a890", rx=5, stroke=OUTLINE, sw=1.5)
    s.circle(64, 70, 10, "none", stroke=K.PAL["brass"], sw=5)
    out(s, "drain_arm.svg")
    s = Svg(60, 60)
    gem(s, 30, 30, 22, ("#9ad0ff", "#2a5ac0", "#0a1a5a"), "sapph")
    out(s, "sapphire.svg")
    s = Svg(200, 280)
    s.path("M100 10 q80 -10 90 120 q-10 140 -90 140 q-80 0 -90 -140 q10 -130 90 -120 Z", "#f0f4f8", fill_opacity=0.75)
    s.circle(70, 110, 10, "#0a0a0a")
    s.circle(130, 110, 10, "#0a0a0a")
    s.ellipse(100, 170, 16, 24, "#0a0a0a")
    out(s, "mirror_ghost.svg")


def gem(s, cx, cy, r, cols, gid):
    pts = [(cx + r * math.cos(a), cy + r * 0.85 * math.sin(a)) for a in [i * math.pi / 4 + math.pi / 8 for i in range(8)]]
    s.poly(pts, s.lg([(0, cols[0]), (0.5, cols[1]), (1, cols[2])], "0%", "0%", "100%", "100%", gid=gid), stroke=OUTLINE, sw=2)
    s.circle(cx - r * 0.3, cy - r * 0.4, r * 0.12, "#fff", fill_opacity=0.9)


def melody_score(s, cx, cy, notes, w, h, shell=False):
    """A score of tube notes: six lines, line 0 (the longest, lowest tube) at the bottom."""
    x0, y0 = cx - w / 2, cy - h / 2
    ink = "#3a2a1a"
    if shell:
        s.ellipse(cx, cy, w / 2 + 20, h / 2 + 40, s.rg([(0, "#ffffff"), (1, "#d8ccb0")], "40%", "35%", "80%", gid="shell"), stroke=OUTLINE, sw=3)
    else:
        s.rect(x0 - 20, y0 - 20, w + 40, h + 40, "#efe6cf", stroke=OUTLINE, sw=2)
    for k in range(6):
        y = y0 + h * 0.1 + (5 - k) * h * 0.16
        s.line(x0 + 20, y, x0 + w - 20, y, ink, 2)
    # clef: a little tube pictogram
    s.rect(x0 + 30, y0 + h * 0.1, 12, h * 0.8, "none", stroke=ink, sw=3)
    step = (w - 110) / len(notes)
    for i, n in enumerate(notes):
        x = x0 + 80 + i * step + step / 2
        y = y0 + h * 0.1 + (5 - n) * h * 0.16
        s.ellipse(x, y, h * 0.06, h * 0.045, ink)
        s.line(x + h * 0.055, y, x + h * 0.055, y - h * 0.22, ink, 3)


# ---------------------------------------------------------------- the staff-only room
APO_TABLE = (820, 660)
TIME_HINT = (1180, 300)
SKELETON = (1480, 500)
STOVE = (440, 640)
WIRE = (270, 860)


def apo_room():
    s = Svg()
    hall(s, wallcol=("#161a22", "#20262f", "#191d25"), tiles=False)
    # work table with the loupe box
    spot_lamp(s, APO_TABLE[0], 70, "aps")
    spot_cone(s, "apc", APO_TABLE[0], 84, 40, APO_TABLE[0], 880, 520, alpha=0.13)
    tx, ty = APO_TABLE
    soft_shadow(s, tx + 8, ty + 220, 260, 16, 0.6)
    s.rect(tx - 240, ty + 30, 480, 24, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid="apt"), stroke=OUTLINE, sw=3)
    for lx in (tx - 220, tx + 200):
        s.rect(lx, ty + 54, 20, 170, "#2a1a10", stroke=OUTLINE, sw=2)
    # the loupe box, closed, on the table (its opened form is first/loupe_box_open_small.svg)
    s.rect(tx - 100, ty - 40, 200, 70, s.lg([(0, "#7a5432"), (1, "#3c2816")], gid="lbsm"), rx=6, stroke=OUTLINE, sw=3)
    s.circle(tx, ty - 44, 10, "none", stroke=gold(s), sw=3)
    # tape roll and towel are sprites; a toolbox
    s.rect(tx + 120, ty - 20, 90, 50, "#8a2a24", rx=4, stroke=OUTLINE, sw=2)
    # the clock time hint: a wall clock drawing pinned to a board (the hands show a quarter to five)
    hx, hy = TIME_HINT
    s.rect(hx - 120, hy - 130, 240, 260, "#c8b890", stroke="#4a3020", sw=6)
    s.rect(hx - 100, hy - 110, 200, 200, "#efe6cf", stroke=OUTLINE, sw=2)
    s.circle(hx, hy - 10, 80, "none", stroke="#2a2620", sw=4)
    for i in range(12):
        a = i * math.pi / 6
        s.line(hx + 66 * math.sin(a), hy - 10 - 66 * math.cos(a), hx + 76 * math.sin(a), hy - 10 - 76 * math.cos(a), "#2a2620", 3)
    hour = math.radians(4.75 * 30)
    minute = math.radians(270)
    s.line(hx, hy - 10, hx + 42 * math.sin(hour), hy - 10 - 42 * math.cos(hour), "#2a2620", 7, stroke_linecap="round")
    s.line(hx, hy - 10, hx + 64 * math.sin(minute), hy - 10 - 64 * math.cos(minute), "#2a2620", 4, stroke_linecap="round")
    s.path("M%s %s h40 v-60 h-40 Z" % (f(hx + 60), f(hy + 110)), "none", stroke="#2a2620", sw=3)   # a tiny clock-case pictogram
    s.circle(hx + 80, hy + 70, 8, "none", stroke="#2a2620", sw=2)
    # the skeleton model on its stand, with the score behind its head
    sx, sy = SKELETON
    spot_lamp(s, sx, 60, "sks")
    spot_cone(s, "skc", sx, 74, 36, sx, 880, 360, alpha=0.13)
    s.rect(sx - 6, sy - 220, 12, 600, "#2a2a2a", stroke=OUTLINE, sw=2)
    s.rect(sx - 90, sy + 370, 180, 20, "#2a2a2a", stroke=OUTLINE, sw=2)
    skull_score(s, sx, sy - 215, [2, 4, 1, 3, 5, 0, 2, 1, 4])   # the score card behind the skull
    skeleton_body(s, sx, sy)
    # the electric stove and its wire to the wall socket
    cx, cy = STOVE
    s.rect(cx - 110, cy, 220, 180, s.lg([(0, "#e8e4da"), (1, "#8a867c")], gid="stv"), rx=8, stroke=OUTLINE, sw=3)
    s.ellipse(cx, cy - 4, 90, 16, "#2a2a2a", stroke=OUTLINE, sw=2)
    for r in (70, 50, 30):
        s.ellipse(cx, cy - 4, r, r * 0.18, "none", stroke="#5a5a5a", sw=3)
    s.circle(cx - 60, cy + 60, 14, "#3a3a3a", stroke=OUTLINE, sw=2)
    s.path("M%s %s q-60 40 -80 %s" % (f(cx - 100), f(cy + 150), f(WIRE[1] - cy - 150)), "none", stroke="#1a1a1a", sw=6)
    wx, wy = WIRE
    s.rect(wx - 40, wy - 50, 80, 70, "#d8d4cc", rx=8, stroke=OUTLINE, sw=2.5)   # the wall socket
    s.circle(wx - 12, wy - 16, 5, "#1a1a1a")
    s.circle(wx + 12, wy - 16, 5, "#1a1a1a")
    # shelf with boxes, a coat hook
    s.rect(900, 220, 200, 14, "#4a3526", stroke=OUTLINE, sw=2)
    s.rect(920, 160, 70, 60, "#6a5234", stroke=OUTLINE, sw=2)
    s.rect(1000, 180, 80, 40, "#5a4630", stroke=OUTLINE, sw=2)
    s.rect(880, 380, 60, 14, K.PAL["brass_lo"], stroke=OUTLINE, sw=2)
    vignette(s, style="storage")
    out(s, "apo_room.svg")
    apo_sprites()


def skull_score(s, cx, cy, notes):
    """Melody 1 on a card just larger than the skull that hides it: six lines, line k from the
    bottom is tube k; a little tube at the left as the clef; one note per tube to strike."""
    ink = "#3a2a1a"
    w, h = 140, 112
    x0, y0 = cx - w / 2, cy - h / 2
    s.rect(x0, y0, w, h, "#efe6cf", stroke=OUTLINE, sw=1.5)
    gap = 15
    ybot = y0 + h - 18
    for k in range(6):
        s.line(x0 + 8, ybot - k * gap, x0 + w - 6, ybot - k * gap, ink, 1.5)
    s.rect(x0 + 10, ybot - 5 * gap - 4, 6, 5 * gap + 8, "none", stroke=ink, sw=2)
    step = (w - 34) / len(notes)
    for i, n in enumerate(notes):
        x = x0 + 26 + i * step + step / 2
        y = ybot - n * gap
        s.ellipse(x, y, 5.5, 4.2, ink)
        s.line(x + 5, y, x + 5, y - 17, ink, 1.8)


def skeleton_body(s, cx, cy):
    bone = "#e8e2d0"
    for i in range(6):
        y = cy - 120 + i * 26
        s.path("M%s %s q60 -6 70 20 M%s %s q-60 -6 -70 20" % (f(cx), f(y), f(cx), f(y)), "none", stroke=bone, sw=7, stroke_linecap="round")
    s.line(cx, cy - 150, cx, cy + 60, bone, 10)
    s.path("M%s %s q50 -20 70 10 q-30 40 -70 30 q-40 10 -70 -30 q20 -30 70 -10 Z" % (f(cx), f(cy + 60)), bone, stroke=OUTLINE, sw=2)
    for d in (-1, 1):
        s.path("M%s %s l%s 10 l%s 120 l%s 100" % (f(cx + d * 30), f(cy - 140), f(d * 40), f(d * 10), f(d * -10)), "none", stroke=bone, sw=8, stroke_linecap="round")
        s.path("M%s %s l%s 150 l%s 150" % (f(cx + d * 30), f(cy + 90), f(d * 10), f(d * -4)), "none", stroke=bone, sw=9, stroke_linecap="round")
    # the chest pocket: a little cloth pouch hung on the ribs (the planchette in it is a sprite)
    s.rect(cx + 18, cy - 100, 44, 50, "#5a3a6a", rx=6, stroke=OUTLINE, sw=2)


def apo_sprites():
    s = Svg(110, 120)   # the skull (slides aside)
    s.ellipse(55, 50, 46, 46, "#e8e2d0", stroke=OUTLINE, sw=2.5)
    s.rect(30, 80, 50, 30, "#e8e2d0", rx=8, stroke=OUTLINE, sw=2)
    s.ellipse(38, 54, 12, 14, "#1a1a1a")
    s.ellipse(72, 54, 12, 14, "#1a1a1a")
    s.path("M55 66 l-6 12 h12 Z", "#1a1a1a")
    for x in range(36, 76, 8):
        s.line(x, 92, x, 108, "#3a3630", 2)
    out(s, "skeleton_skull.svg")
    s = Svg(70, 60)
    s.path("M35 56 C8 40 2 20 12 10 C22 0 35 6 35 12 C35 6 48 0 58 10 C68 20 62 40 35 56 Z", s.lg([(0, "#e8d8b8"), (1, "#a08a60")], gid="plsm"), stroke=OUTLINE, sw=2)
    s.circle(35, 26, 9, "#2a1a0c")
    out(s, "planchette_small.svg")
    s = Svg(44, 50)   # the chest pocket's front, drawn over the planchette tucked into it
    s.rect(1, 1, 42, 48, "#5a3a6a", rx=6, stroke=OUTLINE, sw=2)
    s.path("M4 10 h36", "none", stroke="#7a5a8a", sw=2)
    out(s, "skeleton_pocket.svg")
    s = Svg(90, 70)
    s.circle(45, 35, 28, "#2a2a2a", stroke=OUTLINE, sw=2)
    s.circle(45, 35, 12, "#d8d4cc")
    out(s, "electrical_tape.svg")
    s = Svg(110, 140)
    s.path("M10 10 h90 v110 q-45 20 -90 0 Z", s.lg([(0, "#e8f0f4"), (1, "#9aa8b4")], gid="towel"), stroke=OUTLINE, sw=2)
    s.rect(10, 90, 90, 10, "#4a8ab0")
    out(s, "towel.svg")
    s = Svg(220, 60)   # the stove's glowing ring when lit
    for r, a in ((100, 0.35), (80, 0.6), (60, 0.8)):
        s.ellipse(110, 30, r, r * 0.2, "none", stroke="#ff5a2a", sw=6, stroke_opacity=a)
    out(s, "stove_lit.svg")
    # The pot standing on the stove, with and without water: 20 units of room above it for the steam.
    for name, water in (("stove_pot.svg", False), ("stove_pot_water.svg", True)):
        s = Svg(200, 130)
        s.g("translate(0 20)")
        s.path("M30 20 h140 v60 q0 20 -20 20 h-100 q-20 0 -20 -20 Z", s.lg([(0, "#b0b8c4"), (0.5, "#6a7282"), (1, "#3a404c")], "0%", "0%", "100%", "0%", gid="spot"), stroke=OUTLINE, sw=2)
        s.ellipse(100, 20, 70, 10, "#4a8ad0" if water else "#1e2228", stroke=OUTLINE, sw=2)
        if water:
            s.path("M80 8 q-6 -10 0 -20 M110 6 q6 -10 0 -20", "none", stroke="#fff", sw=3, stroke_opacity=0.5)
        s.rect(168, 26, 30, 8, "#2a2a2a", rx=3)
        s.end()
        out(s, name)
    s = Svg(200, 70)
    s.rect(4, 4, 192, 62, s.lg([(0, "#5a3b24"), (1, "#2c1c12")], gid="lbsmo"), rx=6, stroke=OUTLINE, sw=3)
    s.rect(14, 10, 172, 46, "#5a0a14")
    out(s, "loupe_box_open_small.svg")


# ---------------------------------------------------------------- lounge and stove exhibit pieces
def crop(name_in, name_out, x, y, w, h):
    """A piece of a drawn picture, cut out by its view box: laid over sprites that must
    seem to pass behind that part of the picture (the basin's front, the drain)."""
    text = open(os.path.join(HERE, name_in)).read()
    head_end = text.index(">", text.index("<svg")) + 1
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">' % (
        f(w), f(h), f(x), f(y), f(w), f(h))
    with open(os.path.join(HERE, name_out), "w") as fh:
        fh.write(head + text[head_end:])


def mirror_face(s, kind):
    """A face in the washbasin mirror (260 x 340, the glass): the player's dark reflection,
    then a pale woman behind it, then the same face up close with hollow eyes."""
    if kind == "reflection":
        s.ellipse(130, 150, 58, 74, "#2e3848", stroke="#161b24", sw=2)
        s.path("M52 340 q14 -118 78 -118 q64 0 78 118 Z", "#2e3848")
        s.path("M86 118 q44 -40 88 0", "none", stroke="#3c485a", sw=3)
        return
    close = kind == "last"
    rx, ry, cy = (86, 110, 160) if close else (56, 72, 150)
    hair = "#0a0a0e"
    # long straight hair: a curtain behind the face down to the glass's foot
    top = cy - ry - 18
    s.path("M%s 340 V%s q0 %s %s %s q%s 0 %s %s V340 Z" % (f(130 - rx - 22), f(cy), f(-(cy - top)), f(rx + 22),
                                                         f(-(cy - top)), f(rx + 22), f(rx + 22), f(cy - top)), hair)
    s.ellipse(130, cy, rx, ry, s.rg([(0, "#e6ecef"), (0.7, "#b8c4cc"), (1, "#7a8894")], "45%", "40%", "70%", gid="mf" + kind),
              stroke="#1a1e24", sw=2)
    # the fringe over the forehead, parted in the middle
    s.path("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s Z" % (
        f(130 - rx - 2), f(cy - ry * 0.15), f(0), f(-ry * 0.9), f(rx + 2), f(-ry * 0.9), f(rx + 2), f(0), f(rx + 2),
        f(ry * 0.9), f(-rx * 0.5), f(-ry * 0.55), f(-rx - 2), f(-ry * 0.6), f(-rx * 0.5), f(ry * 0.05), f(-rx - 2),
        f(ry * 0.6)), hair)
    ey = cy - ry * 0.05
    for dx in (-0.38, 0.38):
        if close:
            s.ellipse(130 + dx * rx, ey, rx * 0.2, ry * 0.17, "#050506")
        else:
            s.ellipse(130 + dx * rx, ey, rx * 0.2, ry * 0.1, "#f4f6f8", stroke="#1a1e24", sw=1.5)
            s.circle(130 + dx * rx, ey, ry * 0.07, "#101216")
    if close:
        s.ellipse(130, cy + ry * 0.5, rx * 0.24, ry * 0.28, "#050506")
        for dx in (-0.38, 0.38):
            s.path("M%s %s q%s %s %s %s" % (f(130 + dx * rx), f(ey + ry * 0.17), f(-3), f(ry * 0.3), f(2), f(ry * 0.55)),
                   "none", stroke="#5a0a10", sw=3)
    else:
        s.path("M%s %s q%s %s %s 0" % (f(130 - rx * 0.22), f(cy + ry * 0.5), f(rx * 0.22), f(ry * 0.08), f(rx * 0.44)),
               "none", stroke="#5a2a30", sw=3)


def lounge_exhibit_sprites():
    # the mirror's glass while the scene plays: clear, the faces drawn over it
    s = Svg(260, 340)
    s.rect(0, 0, 260, 340, s.lg([(0, "#6a7a90"), (1, "#2a3244")], "0%", "0%", "100%", "100%", gid="mirglass"), rx=12)
    s.rect(40, 250, 180, 90, "#222a38", fill_opacity=0.6)
    s.line(30, 30, 90, 120, "#ffffff", 4, stroke_opacity=0.12)
    s.line(200, 40, 230, 90, "#ffffff", 3, stroke_opacity=0.1)
    out(s, "mirror_glass.svg")
    for kind in ("reflection", "other", "last"):
        s = Svg(260, 340)
        mirror_face(s, kind)
        out(s, "mirror_face_%s.svg" % kind)
    # the basin's front and the drain, laid over the finger and the arm
    crop("staff_lounge.svg", "washbasin_front.svg", 1240, 616, 180, 464)
    # the tap: closed (lever up) and running (lever across, water falling into the basin)
    for name, running in (("tap_closed.svg", False), ("tap_open.svg", True)):
        s = Svg(110, 80)
        if running:
            s.rect(77, 40, 6, 36, s.lg([(0, "#cfe6ff"), (1, "#7ab0e0")], gid="tapw"), rx=3, fill_opacity=0.85)
            s.ellipse(80, 76, 12, 3.5, "#e8f4ff", fill_opacity=0.8)
            s.path("M70 74 q-4 -4 -8 -2 M90 74 q4 -4 8 -2", "none", stroke="#e8f4ff", sw=1.5)
            s.rect(20, 19, 26, 7, "#d8e0ea", rx=3, stroke=OUTLINE, sw=1.5)
        else:
            s.rect(16.5, 6, 7, 26, "#d8e0ea", rx=3, stroke=OUTLINE, sw=1.5)
        s.circle(20, 22, 6, "#8a96a8", stroke=OUTLINE, sw=1.5)
        out(s, name)
    # the ring as the finger takes it down
    s = Svg(30, 14)
    s.ellipse(15, 7, 13, 5, "none", stroke=K.PAL["brass"], sw=3.5)
    s.circle(15, 3, 2.5, "#9ad0ff")
    out(s, "drain_ring.svg")
    # the second frame of the pour
    s = Svg(12, 80)
    s.rect(4, 0, 5, 66, "#3a1e0a", rx=2.5, fill_opacity=0.85)
    s.circle(6.5, 74, 3, "#3a1e0a", fill_opacity=0.85)
    out(s, "coffee_stream_b.svg")


def stove_sprites():
    # the stove cord's end lying by the socket: bare copper, no plug
    s = Svg(40, 30)
    for x, y in ((10, 20), (15, 25), (7, 13)):
        s.path("M28 9 L%s %s" % (f(x), f(y)), "none", stroke="#e0903a", sw=2, stroke_linecap="round")
    s.circle(29, 8, 5, "#1a1a1a")
    out(s, "stove_wire_bare.svg")
    # the power plug pushed into the wall socket, its cable joined to the stove's cord
    s = Svg(110, 80)
    s.path("M60 40 q14 -8 28 -30", "none", stroke="#1a1a1a", sw=6, stroke_linecap="round")
    s.rect(14, 24, 50, 40, "#2a2a2a", rx=8, stroke=OUTLINE, sw=2)
    s.rect(22, 30, 12, 8, "#444", rx=2)
    out(s, "power_plug_socket.svg")
    # the plug switched on: its pilot lamp lit
    s = Svg(40, 40)
    s.circle(20, 20, 16, s.rg([(0, "#ff8a4a", 0.7), (1, "#ff3a1a", 0)], gid="plamp"))
    s.rect(14, 16, 12, 8, "#ff5a2a", rx=2, stroke=OUTLINE, sw=1)
    out(s, "power_plug_lamp.svg")
    # the stove's knob: off, and on with its red pilot lamp
    for name, on in (("stove_knob_off.svg", False), ("stove_knob_on.svg", True)):
        s = Svg(80, 50)
        if on:
            s.circle(64, 12, 9, s.rg([(0, "#ff6a3a", 0.9), (1, "#ff3a1a", 0)], gid="klamp"))
            s.circle(64, 12, 4, "#ff4a1a", stroke=OUTLINE, sw=1)
        else:
            s.circle(64, 12, 4, "#4a2020", stroke=OUTLINE, sw=1)
        s.circle(20, 25, 14, "#3a3a3a", stroke=OUTLINE, sw=2)
        a = math.radians(60 if on else -30)
        s.line(20, 25, 20 + 11 * math.sin(a), 25 - 11 * math.cos(a), "#e8e4da", 3, stroke_linecap="round")
        out(s, name)
    # steam over the pot once the water is hot
    s = Svg(160, 90)
    for x, k in ((50, 0), (80, 1), (110, 2)):
        s.path("M%s 88 q-12 -18 0 -36 q12 -18 0 -40" % f(x + 6 * (k - 1)), "none", stroke="#ffffff", sw=5, stroke_opacity=0.45, stroke_linecap="round")
    out(s, "stove_steam.svg")


def build():
    hall1()
    hall2()
    staff_lounge()
    apo_room()
    lounge_exhibit_sprites()
    stove_sprites()
