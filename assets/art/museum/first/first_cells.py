"""The first floor's close-up cells: the floor guide map, the dress painting, the Bacchus
signpost and the loupe box."""
import artkit as K
from artkit import bolt, f, frame, glow, OUTLINE, spot_lamp, Svg, vignette
from first_shell import F, face_icon, gold, hall, out, pigeon, scissors, thing_icon, tile_motif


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
    F.view("Dress Painting", "dress_painting.svg")
    F.hot("the canvas", cx, cy, 600, 800, "DressPainting (the Feather)", name="Canvas")
    F.point("Colour", cx, cy)            # dress_painting_colour.svg, the lady in colour
    F.point("Plume", cx + 115, cy - 335)  # in her hat
    F.point("Painted Pigeon", cx - 220, cy + 300)        # in the lower corner
    F.point("Painted Pigeon Moved", cx + 170, cy - 20)   # on her fan
    F.point("Spider", cx + 310, cy - 220)                # on its thread from the frame
    F.point("Spider At The Top", cx + 310, cy - 410)
    F.point("Spider Thread", cx + 310, cy - 349)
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
    F.answer("loupe picture", [[targets.get((c, r), -1) for c in range(5)] for r in range(2)],
             "the loupe box's corner plate: the block (tile number) each cell of the board's two lower rows must hold, "
             "bottom row first, left to right; -1 any block or none. The box opens when the board shows it")
    for (c, r), n in targets.items():
        tile_motif(s, n, px + 32 + c * 44, py + 56 - r * 34, 12, "#3a2716")
    for bx, by in ((cx - 500, cy - 360), (cx + 500, cy - 360), (cx - 500, cy + 400), (cx + 500, cy + 400)):
        bolt(s, bx, by, 8)
    vignette(s, 0.55, style="storage")
    out(s, "loupe_box.svg")
    F.view("Loupe Box", "loupe_box.svg")
    F.point("Lens Ring", cx, cy - 335)
    for c in range(5):
        for r in range(3):
            F.point("Board Cell %d %d" % (c, 2 - r), cx - 360 + c * 180, cy - 180 + r * 180)   # row 0 the bottom
    F.point("Loupe Box Opened", cx, cy + 20)   # loupe_box_open.svg covers the whole box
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
