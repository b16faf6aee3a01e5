"""The moon family: the painting at the corridor's end, the night sky through the telescope, the moon
with its craters, the rabbit's mortar and the sheep, and the inside of the sheep's mouth."""
import math

from artkit import GOLD, Svg, f, frame, glyph_plate, spot, vignette, wall_glow
from artkit.layout import MESSAGE_LINE_Y
from third_shell import CRATERS, F, TRUE_CRATER


# --------------------------------------------------------------- corridor-end painting
def moon_painting():
    F.view("Moon Painting", "moon_painting.svg", "cell", "(5, 2), world (19200, 4320); Back (−4, 0) to \"3rd Corridor\"",
           "The painting at the end of the 3rd corridor: a white rabbit with a mortar on a hill under a starry sky with "
           "a round empty space where the moon should be.")
    s = Svg(tag="b3mp")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#17152a"), (1, "#28253f")]))
    wall_glow(s, 860, 500, 800, op=0.14)
    x, y, w, h = frame(s, 360, 100, 1000, 800, border=46)
    s.rect(x, y, w, h, s.lg([(0, "#080a24"), (0.7, "#1e2458"), (1, "#2a2a50")]))
    for i in range(40):
        s.circle(x + (i * 263) % w, y + (i * 151) % (h * 0.6), 2 + (i % 3), "#ffffff", op=0.5 + (i % 4) * 0.1)
    s.circle(x + 700, y + 170, 90, None, "#8a90c0", 3, op=0.6, stroke_dasharray="10 10")
    s.path("M%d %d Q%d %d %d %d L%d %d Z" % (x, y + h, x + 300, y + 480, x + w, y + 560, x + w, y + h), "#2a3a2a")
    s.path("M%d %d Q%d %d %d %d" % (x, y + h, x + 300, y + 480, x + w, y + 560), None, "#4a6a4a", 4)
    # rabbit with mortar
    rx, ry = x + 380, y + 520
    s.ellipse(rx, ry, 70, 80, "#f4f2f8", "#4a4860", 3)
    s.circle(rx + 20, ry - 90, 46, "#f4f2f8", "#4a4860", 3)
    s.ellipse(rx + 4, ry - 170, 14, 50, "#f4f2f8", "#4a4860", 3, transform="rotate(-14 %d %d)" % (rx + 4, ry - 170))
    s.ellipse(rx + 40, ry - 170, 14, 50, "#f4f2f8", "#4a4860", 3, transform="rotate(12 %d %d)" % (rx + 40, ry - 170))
    s.circle(rx + 34, ry - 96, 6, "#b8202a")
    s.path("M%d %d L%d %d L%d %d L%d %d Z" % (rx + 110, ry + 20, rx + 240, ry + 20, rx + 220, ry + 100, rx + 130, ry + 100), "#6a4a30", "#1a0f08", 3)
    s.line(rx + 50, ry - 40, rx + 180, ry - 10, "#8a6a4a", 12, cap="round")
    s.ellipse(rx + 175, ry + 20, 65, 12, "#3a281a")
    spot(s, 860, 0, 120, 900, op=0.12, pool=False)
    glyph_plate(s, 860, 932, 260, 44, n=2, seed=17)   # above the Back arrow
    vignette(s, 0.6)
    F.save_bg(s)
    F.hot("the empty sky (`MoonRabbitPainting`: use Full moon, get Moonstone)", x + 700, y + 170, 200, 200, "—", name="Empty Sky")

    def pmoon(s):
        cx, cy = x + 700, y + 170
        s.circle(cx, cy, 150, s.rg([(0, "#fff8e0", 0.4), (1, "#fff8e0", 0)], cx, cy, 150, user=True))
        s.circle(cx, cy, 88, s.rg([(0, "#fffbea"), (1, "#d8d0b0")], cx - 30, cy - 30, 120, user=True))
        s.circle(cx - 20, cy + 10, 14, "#c8c0a0", op=0.6); s.circle(cx + 30, cy - 24, 9, "#c8c0a0", op=0.6)
    F.sprite("painted_moon", pmoon, (x + 550, y + 20, 300, 300), "`onObjects`: the moon painted into the sky after the trade", shown=False)

    def stone(s):
        cx, cy = x + 700, y + 170
        s.poly([(cx - 22, cy), (cx, cy - 28), (cx + 22, cy), (cx, cy + 28)], s.lg([(0, "#ffffff"), (1, "#b8c8f0")], "0%", "0%", "100%", "100%"), "#4a5a80", 2)
    F.sprite("moonstone", stone, (x + 670, y + 134, 60, 72), "the moonstone left in the painting's moon (optional pick-up place for Moonstone)", shown=False)


# --------------------------------------------------------------- sheep's mouth
def _up(x):
    u = (x - 180) / 1560.0
    return 250 - 340 * u * (1 - u) + 62


# The lower lip's line at its ends; the lip and the lower teeth stay above the message strip.
LOWER_LIP_Y = 770


def _down(x):
    u = (x - 200) / 1520.0
    return LOWER_LIP_Y + 300 * u * (1 - u) - 62


TEETH_UP = [(600 + i * 120, _up(600 + i * 120)) for i in range(7)]
TEETH_DOWN = [(660 + i * 120, _down(660 + i * 120)) for i in range(6)]


def sheep_mouth():
    F.view("Sheep's Mouth", "sheep_mouth.svg", "cell (on the 2nd-floor row)", "(7, 1), world (26880, 2160); Back (−4, −5) to \"Rabbit Mortar\"",
           "Inside the moon sheep's wide-open mouth: a row of upper and lower teeth, a pink tongue, the uvula hanging at "
           "the back of the throat; a dark strip at the bottom is the message line.")
    s = Svg(tag="b3sm")
    s.rect(0, 0, 1920, 1080, "#f4f0f4")
    s.ellipse(960, 540, 940, 560, "#e8dcd8")
    s.ellipse(960, 540, 780, 420, s.rg([(0, "#2a0a12"), (0.7, "#5a1a2a"), (1, "#8a3a4a")], 960, 540, 780, user=True), "#c8a0a8", 6)
    s.ellipse(960, 560, 260, 200, "#14040a")
    ly = LOWER_LIP_Y
    s.path("M600 %d Q960 %d 1320 %d Q960 %d 600 %d Z" % (ly + 50, ly - 290, ly + 50, ly + 150, ly + 50),
           s.lg([(0, "#e8788a"), (1, "#a8485a")]), "#6a2a3a", 3)
    s.path("M960 %d L960 %d" % (ly - 150, ly + 80), None, "#a8485a", 4)
    # The dark strip under the lip holds the message line, with the Back arrow below it.
    s.rect(0, MESSAGE_LINE_Y - 60, 1920, 1080 - (MESSAGE_LINE_Y - 60), "#120a0e", op=0.9)
    s.rect(200, MESSAGE_LINE_Y - 44, 1340, 88, "#000000", op=0.6, rx=10)
    s.path("M180 250 Q960 80 1740 250 L1740 0 L180 0 Z", "#f4f0f4")
    s.path("M180 250 Q960 80 1740 250", None, "#c8a0a8", 8)
    s.path("M200 %d Q960 %d 1720 %d" % (ly, ly + 150, ly), None, "#c8a0a8", 8)
    vignette(s, 0.4)
    F.save_bg(s)

    def tooth(s, cx, cy, up):
        d = 1 if up else -1
        s.path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (cx - 46, cy - 60 * d, cx - 42, cy + 40 * d, cx, cy + 80 * d, cx + 42, cy + 40 * d, cx + 46, cy - 60 * d),
               s.lg([(0, "#ffffff"), (1, "#e0d8c8")], "0%", "0%", "100%", "0%"), "#8a7a6a", 3)
        s.line(cx - 20, cy - 30 * d, cx - 18, cy + 30 * d, "#ffffff", 5, op=0.7, cap="round")
    for i, (cx, cy) in enumerate(TEETH_UP):
        F.sprite("tooth_upper_%d" % i, lambda s, cx=cx, cy=cy: tooth(s, cx, cy, True), (cx - 50, cy - 64, 100, 148), "upper tooth %d (wobbles about its root at the top edge)" % i)
    for i, (cx, cy) in enumerate(TEETH_DOWN):
        F.sprite("tooth_lower_%d" % i, lambda s, cx=cx, cy=cy: tooth(s, cx, cy, False), (cx - 50, cy - 84, 100, 148), "lower tooth %d (root at the bottom edge)" % i)
    for i, (cx, cy) in enumerate(TEETH_UP):
        F.hot("upper tooth %d (`TeethText`; its letter is a game label on the tooth)" % i, cx, cy + 10, 92, 140, "—",
              name="Tooth Upper %d" % i)
    for i, (cx, cy) in enumerate(TEETH_DOWN):
        F.hot("lower tooth %d (`TeethText`)" % i, cx, cy - 10, 92, 140, "—", name="Tooth Lower %d" % i)

    def uvula(s):
        s.path("M940 380 Q930 470 948 520 Q960 548 972 520 Q990 470 980 380 Z", s.lg([(0, "#f08898"), (1, "#b8485a")]), "#6a2a3a", 3)
    ux, uy, uw, uh = 926, 376, 68, 160
    F.sprite("uvula", uvula, (ux, uy, uw, uh), "`Uvula`: swings about its top (960, 380); clicking wipes the line")
    F.point("Uvula Top", 960, 380)
    F.hot("uvula (`UvulaText`)", ux + uw / 2, uy + uh / 2, 80, 160, "—", name="Uvula")

    def hint(s):
        s.circle(960, 600, 90, s.rg([(0, "#6ab0ff", 0.35), (1, "#6ab0ff", 0)], 960, 600, 90, user=True))
        s.ellipse(960, 620, 44, 56, "#3a6ad8", "#0a1a40", 2)
        s.circle(942, 596, 14, "#ffffff"); s.circle(978, 596, 14, "#ffffff")
        s.circle(942, 598, 6, "#0a0a10"); s.circle(978, 598, 6, "#0a0a10")
        s.poly([(954, 612), (966, 612), (960, 626)], "#f0b030")
        s.poly([(924, 572), (934, 552), (944, 574)], "#3a6ad8"); s.poly([(976, 574), (986, 552), (996, 572)], "#3a6ad8")
        for k, (nx, ny) in enumerate(((1040, 560), (1070, 520), (1010, 520))):
            s.ellipse(nx, ny, 9, 7, "#ffe27a"); s.line(nx + 8, ny, nx + 8, ny - 30, "#ffe27a", 3, cap="round")
    F.sprite("sheep_mouth_hint", hint, (880, 480, 210, 200), "`sheepMouthHint`: drawn in the throat — a blue owl singing (a picture of the phrase A BLUE OWL SINGS)", shown=False)
    F.note("Teeth letters: the game writes the letters on the teeth as labels. Proposed order, upper row left to right: A, B, L, U, E, O, W; lower row: S, I, N, G, space, E (a second E keeps the row even). Message line: the game's message line, over the dark strip below the lower lip (centred on y %d)." % MESSAGE_LINE_Y)
    F.note("The hint shows no letters: a blue owl with music notes. The lead may also print the phrase with the game's font when the hint shows.")
    F.note("In the scene: the hint is the object `Third Floor/Sheep's Mouth/Picture/Sheep Mouth Hint` (hidden and saved; the haunted doll's scene places and shows it). The solved marker is `.../Mouth Solved`. Each tooth and the uvula hang from their roots (the uvula from (960, 380)) so they wobble about them; the space tooth is labelled _. The typed text goes to the game's own message line.")


def night_sky():
    F.view("Night Sky", "night_sky.svg", "cell, picture B3[6]", "(2, −4), world (7680, −8640); Back (1, 6) to \"Telescope\"",
           "The view through the telescope: a round field of stars with the Milky Way and, right of centre, the full "
           "disc of the moon, ringed by the eyepiece's brass edge.")
    s = Svg(tag="b3ns")
    s.rect(0, 0, 1920, 1080, "#020208")
    s.circle(860, 540, 520, s.rg([(0, "#101a40"), (0.8, "#0a1030"), (1, "#050818")], 860, 540, 520, user=True))
    s.path("M400 900 Q860 500 1340 180", None, "#8a9ad8", 120, op=0.08)
    s.path("M420 880 Q860 520 1320 200", None, "#c8d0ff", 40, op=0.06)
    for i in range(160):
        a = i * 2.39996
        r = 500 * math.sqrt(((i * 37) % 160) / 160.0)
        s.circle(860 + r * math.cos(a), 540 + r * math.sin(a), 1 + (i % 4) * 0.6, "#ffffff", op=0.4 + (i % 5) * 0.12)
    mx, my = 1040, 420
    s.circle(mx, my, 200, s.rg([(0, "#dfe9ff", 0.35), (1, "#dfe9ff", 0)], mx, my, 200, user=True))
    s.circle(mx, my, 110, s.rg([(0, "#ffffff"), (1, "#c8ccd8")], mx - 30, my - 30, 150, user=True))
    for (dx, dy, r) in ((-30, -20, 18), (30, 20, 24), (-10, 40, 12), (40, -40, 10), (-50, 30, 9)):
        s.circle(mx + dx, my + dy, r, "#a8acbc", op=0.6)
    s.circle(860, 540, 520, None, "#020208", 60)
    s.circle(860, 540, 545, None, GOLD[2], 12)
    s.rect(0, 0, 1920, 1080, None, "#020208", 0)
    vignette(s, 0.5)
    F.save_bg(s)
    F.zoom("Night Sky Moon", mx, my, 240, 240, "the moon (F3[7])")
    F.hot("the moon, inside the Night Sky Moon zoom", mx, my, 220, 220, '"Moon" (CameraMove 1, 0)')


def moon():
    F.view("Moon", "moon.svg", "cell, picture B3[7]", "(3, −4), world (11520, −8640); Back (−1, 0) to \"Night Sky Moon\"",
           "On the moon: a grey cratered plain under a black starry sky with the blue earth low on the horizon. A white "
           "mechanical rabbit stands at its mortar on the right. Thirteen craters; a small dark new-moon token lies at "
           "the upper left, ready to be carried.")
    s = Svg(tag="b3mo")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#000004"), (1, "#0a0c1a")]))
    for i in range(120):
        s.circle((i * 397) % 1920, (i * 211) % 460, 1 + (i % 3) * 0.6, "#ffffff", op=0.3 + (i % 5) * 0.12)
    s.circle(1600, 300, 110, s.rg([(0, "#6ab0ff"), (0.6, "#2a5ab0"), (1, "#0a1a40")], 1570, 270, 140, user=True))
    s.path("M1540 250 q30 -30 60 0 q-20 30 10 60 q-40 10 -70 -20 z M1620 330 q30 -10 40 20 q-20 20 -40 0 z", "#3aa86a", op=0.8)
    s.path("M0 430 Q500 380 960 420 Q1500 460 1920 400 L1920 1080 L0 1080 Z", s.lg([(0, "#a8a8b4"), (0.4, "#7a7a88"), (1, "#4a4a58")]))
    for i in range(30):
        s.circle((i * 613) % 1920, 480 + (i * 173) % 560, 6 + (i % 5) * 3, "#5a5a68", op=0.4)
    for i, (cx, cy) in enumerate(CRATERS):
        rx = 78 if i != 12 else 60
        ry = 26 if i != 12 else 18
        s.ellipse(cx, cy + 4, rx + 10, ry + 6, "#c8c8d4", op=0.5)
        s.ellipse(cx, cy, rx, ry, s.lg([(0, "#2a2a36"), (1, "#5a5a68")]), "#3a3a48", 2)
    # rabbit and mortar at crater 12
    mx, my = CRATERS[12]
    s.path("M%d %d L%d %d L%d %d L%d %d Z" % (mx - 70, my - 10, mx + 70, my - 10, mx + 56, my + 70, mx - 56, my + 70), s.lg([(0, "#8a6a4a"), (1, "#4a3020")], "0%", "0%", "100%", "0%"), "#1a0f08", 3)
    s.ellipse(mx, my - 10, 70, 18, "#2a1a10", "#1a0f08", 2)
    s.ellipse(mx, my + 70, 60, 10, "#000000", op=0.4)
    rx_, ry_ = mx + 150, my - 10
    s.ellipse(rx_, ry_ + 20, 56, 74, "#f4f2f8", "#4a4860", 3)
    s.circle(rx_ - 10, ry_ - 80, 42, "#f4f2f8", "#4a4860", 3)
    s.ellipse(rx_ - 24, ry_ - 150, 12, 44, "#f4f2f8", "#4a4860", 3)
    s.ellipse(rx_ + 8, ry_ - 150, 12, 44, "#f4f2f8", "#4a4860", 3)
    s.circle(rx_ - 26, ry_ - 86, 6, "#b8202a")
    s.rect(rx_ - 30, ry_ - 30, 60, 20, "#8a8aa0", "#2a2a3a", 2, rx=4)   # clockwork plate
    s.circle(rx_, ry_ - 20, 6, GOLD[1])
    vignette(s, 0.5)
    F.save_bg(s)
    F.zoom("Rabbit Mortar", mx + 60, my - 40, 360, 320, "the rabbit and its mortar (F3[10]/F3[14])")
    for i, (cx, cy) in enumerate(CRATERS):
        F.hot("crater %d%s (`CraterPuzzleCrater` for the monocle; drop zone of the carrier)" % (i, " (shallow mortar)" if i == 12 else (" (true crater)" if i == TRUE_CRATER else "")), cx, cy, 156 if i != 12 else 120, 52, "—", name="Crater %d" % i)
    for st in range(8):
        def phase(s, st=st):
            cx, cy, r = 200, 500, 34
            s.circle(cx, cy, r + 10, s.rg([(0, "#fff8e0", 0.1 + st * 0.05), (1, "#fff8e0", 0)], cx, cy, r + 10, user=True))
            s.circle(cx, cy, r, "#1a1a24", "#5a5a6a", 1.5)
            if st > 0:
                t = st / 7.0
                if st == 7:
                    s.circle(cx, cy, r, s.rg([(0, "#fffbea"), (1, "#d8d0b0")], cx - 10, cy - 10, r * 1.3, user=True))
                else:
                    # the lit part grows from a thin crescent on the right to nearly full
                    k = math.cos(math.pi * t)
                    sweep = 0 if k > 0 else 1  # a crescent turns back through the lit side
                    s.path("M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 %d %s %s Z" % (
                        f(cx), f(cy - r), f(r), f(r), f(cx), f(cy + r), f(abs(k) * r + 0.01), f(r), sweep, f(cx), f(cy - r)), "#fffbea")
        F.sprite("carrier_stage_%d" % st, phase, (156, 456, 88, 88), "`objects[%d]` of the carrier: the moon token at phase %d of 7%s" % (st, st, " (full moon: pick-up Full moon)" if st == 7 else ""), shown=(st == 0))

    def mask(s, shallow=False):
        cx, cy = 960, 540
        rx, ry = (78, 26) if not shallow else (60, 18)
        s.path("M%s %s A%s %s 0 0 0 %s %s L%s %s L%s %s Z" % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy), f(cx + rx), f(cy + 160), f(cx - rx), f(cy + 160)), "#7a7a88")
        s.path("M%s %s A%s %s 0 0 0 %s %s" % (f(cx - rx), f(cy), f(rx), f(ry), f(cx + rx), f(cy)), None, "#c8c8d4", 4)
    F.sprite("crater_mask", lambda s: mask(s), (878, 536, 164, 168), "`masks[i]`: the near rim and ground of a crater, drawn over the dipping token; one copy per crater with its top edge centre on the crater centre (box centre is 80 px below it)", shown=False)
    F.sprite("crater_mask_shallow", lambda s: mask(s, True), (896, 536, 128, 168), "the mask of the shallow crater 12 (the mortar)", shown=False)

    def mono(s):
        s.circle(960, 480, 20, "#bcd8ff", GOLD[1], 4, op=0.95)
    F.sprite("crater_monocle", mono, (936, 456, 48, 48), "`glasses`: the monocle in the dipped group (comes back from a wrong crater)", shown=False)

    def ring(s):
        s.circle(960, 480, 18, None, GOLD[1], 7)
        s.circle(960, 462, 8, "#b8202a", "#4a0a0a", 2)
    F.sprite("crater_ring", ring, (936, 448, 48, 56), "`ring`: the ring the true crater gives; pick-up Ring", shown=False)

    paw = (rx_ - 30, ry_ - 20)   # the pestle swings about it

    def rabbit_pestle(s):
        s.line(paw[0], paw[1], CRATERS[12][0] + 10, CRATERS[12][1] - 70, "#8a6a4a", 14, cap="round")
        s.ellipse(CRATERS[12][0] + 6, CRATERS[12][1] - 60, 22, 30, "#a8886a", "#3a2410", 2)
        s.circle(paw[0], paw[1], 14, "#f4f2f8", "#4a4860", 2)
    F.sprite("rabbit_pestle", rabbit_pestle, (CRATERS[12][0] - 24, CRATERS[12][1] - 100, 190, 100), "the rabbit's arms with the pestle (rotate about the paw at (%d, %d) to pound)" % paw)
    F.point("Rabbit Paw", *paw)

    mx, my = CRATERS[12]

    # Slid out, the plug lies on the plain left of the mortar, well inside its close-up and above
    # the message line.
    plug_out = (mx - 210, my)

    def plug(s, k):
        px, py = (mx - 130, my + 40) if k == 0 else plug_out
        s.path("M%d %d Q%d %d %d %d" % (mx - 60, my + 50, px + 20, py - 30, px + 20, py), None, "#1a1a1a", 6)
        s.rect(px, py, 40, 28, "#e8e4dc", "#4a4a44", 2, rx=4)
        s.rect(px + 8, py + 28, 6, 14, GOLD[1]); s.rect(px + 26, py + 28, 6, 14, GOLD[1])
    F.sprite("power_plug_0", lambda s: plug(s, 0), (mx - 140, my + 10, 100, 80), "`powerPlugs[0]`: the plug tucked by the mortar")
    F.sprite("power_plug_1", lambda s: plug(s, 1), (mx - 216, my - 24, 180, 120), "`powerPlugs[1]`: the plug slid out onto the ground; pick-up Power plug", shown=False)
    F.hot("the slid-out plug (pick-up Power plug), inside the Rabbit Mortar zoom", plug_out[0] + 20, plug_out[1] + 20, 110, 90, "—",
          name="Plug Out")

    def bean(s):
        s.ellipse(mx, my - 14, 12, 8, "#5a341c", "#1a0c04", 1.5)
    F.sprite("mortar_bean", bean, (mx - 16, my - 26, 32, 24), "`coffees[0]`: the bean in the mortar", shown=False)

    def grounds(s, moving):
        yy = my - 30 if moving else my + 96
        xx = mx if moving else mx - 60
        s.ellipse(xx, yy, 40, 14, "#3a2010")
        for i in range(8):
            s.circle(xx - 30 + i * 8, yy - 4 + (i % 3) * 3, 3, "#5a341c")
        if not moving:
            s.ellipse(xx, yy + 6, 48, 12, "#e8e0d0", "#6a5a48", 1.5)
    F.sprite("mortar_grounds_moving", lambda s: grounds(s, True), (mx - 44, my - 48, 88, 34), "`coffees[1]`: ground coffee while it rises out of the mortar", shown=False)
    F.sprite("mortar_grounds", lambda s: grounds(s, False), (mx - 112, my + 76, 104, 46), "`coffees[2]`: ground coffee on a dish beside the mortar; pick-up Ground coffee", shown=False)

    # The sheep and its card stand left of the mortar, inside the mortar's close-up (the scene
    # draws them at 0.6 about the sheep's centre).
    shx, shy = 80, -75

    def sheep(s):
        sx, sy = mx - 250 + shx, my - 40 + shy
        for k in range(7):
            s.circle(sx - 50 + (k % 4) * 34, sy - 20 + (k // 4) * 30, 26, "#f8f6f0", "#8a8880", 2)
        s.ellipse(sx + 70, sy - 10, 26, 34, "#3a3440", "#0a080c", 2)
        s.circle(sx + 80, sy - 18, 5, "#ffffff")
        s.ellipse(sx + 60, sy - 40, 14, 7, "#3a3440")
        for lx in (-40, -10, 20, 50):
            s.rect(sx + lx, sy + 30, 10, 40, "#3a3440")
    F.sprite("moon_sheep", sheep, (mx - 330 + shx, my - 90 + shy, 200, 170), "`MoonMortarSheep`: the moon sheep risen out of the plain; clicking it releases the card", shown=False)

    def card(s, out):
        cx, cy = (mx - 250 + shx, my - 80 + shy) if not out else (mx - 250 + shx, my + 110 + shy)
        s.rect(cx - 40, cy - 26, 80, 52, s.lg([(0, "#e8f0ff"), (1, "#8aa0c8")], "0%", "0%", "100%", "100%"), "#2a3a5a", 2, rx=6)
        s.rect(cx - 30, cy - 14, 24, 18, GOLD[1], rx=3)
        s.rect(cx + 4, cy + 8, 28, 5, "#2a3a5a", op=0.6)
    F.sprite("key_card_0", lambda s: card(s, False), (mx - 292 + shx, my - 108 + shy, 84, 56), "`keyCards[0]`: the card's edge showing in the sheep's wool", shown=False)
    F.sprite("key_card_1", lambda s: card(s, True), (mx - 292 + shx, my + 82 + shy, 84, 56), "`keyCards[1]`: the card slid out on the ground; pick-up Key card", shown=False)
    F.hot("the mortar and the plug tucked beside it (`MoonMortarRabbit`), inside the Rabbit Mortar zoom", mx - 30, my + 30, 230, 130, "—",
          name="Mortar")
    F.hot("the sheep standing out (`MoonMortarSheep`), inside the Rabbit Mortar zoom", mx - 230 + shx, my - 20 + shy, 140, 150, "—",
          name="Sheep")
    F.hot("the rabbit's mouth, inside the Rabbit Mortar zoom", mx + 100, my - 60, 120, 120, '"Sheep\'s Mouth" (CameraMove 4, 5)')
    F.note("Craters 0 to 12 (their click areas are the ways `Crater 0`..`Crater 12`): the route is 0→6 as the chart's digits 1→7; crater %d is true; 12 is the shallow mortar. A drop range of about 70 px keeps the zones apart." % TRUE_CRATER)
    F.note("The way into \"Sheep's Mouth\" is at the rabbit's head (it closes when the mouth is solved); the sheep only rises afterwards, so it cannot be the way in.")
    F.note("In the scene: a crater's mask is a copy of this picture cut to the 180 x 110 strip below the crater's centre, so it matches the ground exactly (`crater_mask*.svg` are not used). The sheep, its card edge and the card out are drawn at 0.6 about the sheep's centre (%d, %d), inside the mortar's close-up; coming up, the sheep is cut off at the plain's edge y 752. The pestle swings about the paw (%d, %d) by 12 degrees. `moonstone.svg` of the painting is not placed: the painting gives the stone into the inventory." % ((mx - 230 + shx, my - 5 + shy) + paw))
