"""The diorama box's peephole and the little world inside the box, with its actors."""
import math
import random

import artkit as K
from artkit import bolt, f, glow, OUTLINE, soft_shadow, Svg, vignette
from storage_shell import F, out, wood_panel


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
    F.view("Box Hole", "box_hole.svg")
    F.hot("the peephole", 840, 540, 450, 450, '"World Inside The Box" (CameraMove 1, 0)')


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
ACORN_TWIG = (TREE[0] + 63.5, TREE[1] - 250)   # the end of the twig the acorn hangs from
WINDMILLS = (300, 1580)   # the towers' x; their sails (sprites) turn about the tower's top
WINDMILL_HUB = 460
SKY = (1960, 660, -140, -54)   # the day sky behind the landscape: size, top-left (world_sky_day.svg covers it)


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
    for wx in WINDMILLS:
        s.poly([(wx - 46, 800), (wx + 46, 800), (wx + 26, WINDMILL_HUB), (wx - 26, WINDMILL_HUB)], s.lg([(0, "#e8dcc0"), (1, "#a8987a")], "0%", "0%", "100%", "0%", gid="wmt"), stroke=OUTLINE, sw=3)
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
    s.line(ACORN_TWIG[0], ACORN_TWIG[1] - 40, ACORN_TWIG[0], ACORN_TWIG[1], "#4a2c16", 4)
    world_box_frame(s)


def world_inside_box_cell():
    s = Svg()
    s.rect(0, 0, 1920, 1080, "#140d08")
    painted_sky(s, True, *SKY, "skyday_bg")
    world_front(s)
    # the breadbasket post and the fox's hill are in the front; a stage light glow from the peephole
    glow(s, "stage", 960, 300, 900, K.PAL["warm"], 0.08)
    out(s, "world_box.svg")
    F.view("World Inside The Box", "world_box.svg")
    w, h, ox, oy = SKY
    F.point("Day Sky", ox + w / 2, oy + h / 2)
    for name, wx in (("Left Windmill", WINDMILLS[0]), ("Right Windmill", WINDMILLS[1])):
        F.point(name, wx, WINDMILL_HUB)
    F.point("Acorn Twig", *ACORN_TWIG)   # the hanging acorn's top; the squirrel stands under it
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
