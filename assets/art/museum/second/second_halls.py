"""The second floor's two exhibition halls: the shadow hall (the lamp and its broken cord, the
wall of shadows, the movable light, the easy mode's card, button and give-up picture) and the
garden hall (the glass lily, the butterfly and the Mirror shard)."""
import math

from artkit import frame, glyph_plate, GOLD, plinth, room, spot, Svg, symbol, table, vignette, WARM
from second_shell import F


# --------------------------------------------------------------- hall 1
SHADOW_SYMBOLS = [("moon", 400, 300), ("star", 760, 540), ("fish", 1120, 260), ("heart", 1460, 560)]
WALL = (120, 86, 1520, 690)     # the shadow wall: x, y, w, h
LIGHT_START = (880, 430)        # the lamp's pool of light on the wall when the close-up opens
LAMP_CORD = (436, 952, 170, 90)  # the cord's click area inside its close-up: centre, size


def shadow_symbol(s, kind, cx, cy, color="#0a0a10", op=0.78, size=1.0):
    """The doll-cupboard symbols (the kit's, as on the storage room's dials), as cast shadows."""
    symbol(s, kind, cx, cy, 80 * size, color, op=op)


def hall1():
    F.view("2nd Exhibition Hall 1", "hall1.svg", "cell, picture B2[4]", "(0, −3), world (0, −6480); Back (1, 4) to \"2nd Corridor\"",
           "The shadow hall: a wide pale wall for shadow play, a low table of paper cut-outs in front of it and an old "
           "floor lamp on the left whose cord runs along the floor to the wall socket; the cord is broken half way.")
    s = Svg(tag="b2h1")
    room(s, "second", wains=0, horizon=800)
    # the shadow wall: spans the whole range the light can sweep (x 146..1613, y 110..746)
    s.rect(*WALL, s.lg([(0, "#3a4250"), (0.5, "#4a5260"), (1, "#2e3440")]), "#0c1016", 4)
    s.rect(132, 98, 1496, 666, None, "#6a7280", 2, op=0.4)
    for i in range(9):
        s.line(120 + i * 190, 86, 120 + i * 190, 776, "#000000", 1, op=0.12, cap="round")
    s.rect(100, 776, 1560, 26, "#1c2028", "#0a0c10", 2)
    # cut-out table
    table(s, 640, 800, 520, 180, wood=("#3a3f48", "#22262c"))
    for i, ((kind, _, _), off) in enumerate(zip(SHADOW_SYMBOLS, (700, 820, 940, 1070))):
        s.rect(off - 4, 770, 8, 32, "#2a2a2a")
        shadow_symbol(s, kind, off, 746, color="#e8e0cc", op=0.95, size=0.3)
    # floor lamp (the lamp itself is a sprite); socket and cord in the background
    s.rect(62, 870, 40, 56, "#d8d4c8", "#4a4a44", 2, rx=5)
    s.circle(74, 890, 3.5, "#2a2a2a"); s.circle(90, 890, 3.5, "#2a2a2a")
    s.path("M96 900 Q160 980 300 962 L400 952", None, "#1a1a1a", 7)
    s.path("M96 900 Q160 980 300 962 L400 952", None, "#4a4a4a", 2, op=0.6)
    s.path("M470 950 Q560 944 600 930 Q640 910 700 924 L760 930", None, "#1a1a1a", 7)
    s.path("M470 950 Q560 944 600 930", None, "#4a4a4a", 2, op=0.6)
    spot(s, 1500, 62, 820, 260, op=0.06, pool=False)
    glyph_plate(s, 1380, 820, 150, 30, n=1, seed=8)
    vignette(s, 0.65)
    F.save_bg(s)
    F.zoom("Lamp Eletric Wire", 436, 955, 200, 100, "the break in the lamp cord (F2[6])")
    F.hot("the cord, inside its close-up (`ElectricWire`)", *LAMP_CORD, "shocks; mended with Electrical tape",
          name="Lamp Cord")
    # framed at the light's start on the wall, as the shadow exhibit's own zoom does
    F.zoom("Shadow Exhibit1", 900, 840, 560, 180, "shadow exhibit: the cut-out table (`ZoomShadowExhibit1`, F2[7])",
           scale=3, focus_x=LIGHT_START[0], focus_y=LIGHT_START[1])

    def lamp(s):
        s.ellipse(250, 960, 70, 14, "#000000", op=0.4)
        s.ellipse(250, 952, 52, 12, "#2a2420", "#0c0806", 2)
        s.rect(244, 560, 12, 392, s.lg([(0, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"))
        s.path("M180 600 L320 600 L290 500 L210 500 Z", s.lg([(0, "#e8d8b0"), (1, "#a89868")]), "#3a3020", 2)
        s.line(300, 950, 400, 952, "#1a1a1a", 7, cap="round")
    F.sprite("hall1_lamp", lamp, (170, 490, 240, 490), "`lamp`: the dark floor lamp seen from afar (hidden in the close-up)")

    def lamp_beam(s):
        s.poly([(210, 510), (290, 510), (1650, 100), (1650, 780)], s.lg([(0, WARM, 0.22), (1, WARM, 0.02)], "0%", "0%", "100%", "0%"))
    F.sprite("hall1_lamp_on", lamp_beam, (200, 90, 1460, 700), "the lamp's beam across the wall once the cord is mended (optional mood, shown with `electricWire[1]`)", shown=False)

    def wire(s, mended):
        if mended:
            s.path("M396 952 L474 950", None, "#1a1a1a", 7)
            s.rect(418, 940, 40, 22, "#1a1a20", "#000000", 1.5, rx=3)
            for i in range(4):
                s.line(422 + i * 9, 941, 422 + i * 9, 961, "#3a3a44", 2, cap="round")
        else:
            s.path("M396 952 Q420 944 426 934", None, "#1a1a1a", 7)
            s.path("M474 950 Q450 958 446 966", None, "#1a1a1a", 7)
            for (x, y) in ((426, 934), (446, 966)):
                s.line(x, y, x + 6, y - 6, "#d88a3a", 2, cap="round"); s.line(x, y, x + 8, y, "#d88a3a", 2, cap="round")
    F.sprite("wire_bare", lambda s: wire(s, False), (390, 922, 90, 54), "`electricWire[0]`: the cord broken, copper showing")
    F.sprite("wire_mended", lambda s: wire(s, True), (390, 922, 90, 54), "`electricWire[1]`: the break wrapped in black tape", shown=False)
    for i in range(4):
        def spark(s, i=i):
            cx, cy = 436, 950
            for k in range(6 + i):
                a = k * (6.283 / (6 + i)) + i * 0.5
                r = 20 + i * 10
                s.line(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), "#bfe4ff", 3 - i * 0.4, cap="round")
            s.circle(cx, cy, 30 + i * 8, s.rg([(0, "#e0f4ff", 0.7 - i * 0.12), (1, "#9fd0ff", 0)], cx, cy, 30 + i * 8, user=True))
        F.sprite("wire_shock_%d" % i, spark, (386, 900, 100, 100), "`electric[%d]`: shock frame" % i, shown=False)

    lx, ly = LIGHT_START

    def light(s):
        s.circle(lx, ly, 330, s.rg([(0, WARM, 0.55), (0.6, WARM, 0.25), (1, WARM, 0)], lx, ly, 330, user=True))
    F.sprite("shadow_light", light, (lx - 330, ly - 330, 660, 660), "`exhibitLight`: the movable pool of lamp light on the wall (moved by the drag; start at the wall's centre)", shown=False)

    F.answer("shadow order", [kind for kind, _, _ in SHADOW_SYMBOLS],
             "the four shadows on the shadow hall's wall, left to right (and the easy mode's card): the storage doll cupboard's dials 0..3")

    def shadows(s):
        for kind, cx, cy in SHADOW_SYMBOLS:
            shadow_symbol(s, kind, cx, cy)
    F.sprite("shadow_symbols", shadows, (300, 150, 1260, 480), "`exhibitZoomShadows`: the four shadows on the wall, left to right moon, star, fish, heart", shown=False)

    def hint(s):
        s.rect(1490, 100, 150, 110, "#efe4c8", "#5a4a2a", 2, rx=6)
        for i, (kind, _, _) in enumerate(SHADOW_SYMBOLS):
            shadow_symbol(s, kind, 1512 + i * 36, 154, op=0.9, size=0.18)
    F.sprite("shadow_hint", hint, (1488, 98, 154, 114), "`shadow` of the easy mode: a card with the four shadows in order (the hint picture)", shown=False)

    def giveup(s):
        s.circle(1570, 260, 44, s.lg([(0, "#3a4a5a"), (1, "#1a2430")]), "#c8963f", 3)
        s.circle(1570, 260, 34, None, "#f0d08a", 1.5, op=0.6)
        s.path("M1556 246 q14 -20 28 0 q0 12 -14 16 l0 10", None, "#f0d08a", 5)
        s.circle(1570, 284, 4, "#f0d08a")
    F.sprite("shadow_giveup_button", giveup, (1520, 210, 100, 100), "`giveUpButton`: the easy-mode button in the close-up (a question mark in a brass ring)", shown=False)
    lit_wall()
    F.note("Shadow close-up: the wall is drawn larger than all the picture the view can show while the light is "
           "dragged over its range (tools/scenes/exhibits/second_shadow.py), so no edge of it shows.")
    F.note("The shadows are four of the doll cupboard's six dial symbols (storage/dial_symbol_*.svg, same shapes): moon, star, fish, heart, read left to right = the cupboard's `answers` for dials 0..3. The easy-mode card shows the same order.")


def lit_wall():
    def lit(s):
        # The lamp's light spread over the whole wall ...
        s.rect(*WALL, s.lg([(0, WARM, 0.30), (0.5, WARM, 0.42), (1, WARM, 0.30)], "0%", "0%", "100%", "0%"))
        # ... brightest around each shadow, which it throws crisp and dark.
        for kind, cx, cy in SHADOW_SYMBOLS:
            s.circle(cx, cy, 190, s.rg([(0, WARM, 0.55), (0.7, WARM, 0.18), (1, WARM, 0)], cx, cy, 190, user=True))
        for kind, cx, cy in SHADOW_SYMBOLS:
            shadow_symbol(s, kind, cx, cy, color="#05050a", op=0.92)
    F.sprite("shadow_lit", lit, WALL,
             "the easy mode's give-up: the whole wall lit and the four shadows sharp (shown instead of the movable light)",
             shown=False)
    F.note("In the game the close-up keeps the light at the zoom focus while the wall slides under it, inside the "
           "range that runs the view from the moon to the heart; the easy-mode button and its card (drawn twice its size) "
           "ride on the light in the view's upper right corner: their places above are where they are drawn. The "
           "give-up picture lies on the wall with the shadows, and the give-up hides the light's glow "
           "(tools/scenes/exhibits/second_shadow.py holds those numbers).")


# --------------------------------------------------------------- hall 2
LILY = (1000, 500, 380, 380)      # the lily's click area inside its close-up (with the pin): centre, size
BUTTERFLY_FLIGHT_END = (600, 180)  # off to the upper left, out of the close-up


def hall2():
    F.view("2nd Exhibition Hall 2", "hall2.svg", "cell, picture B2[5]", "(1, −3), world (3840, −6480); Back (0, 4) to \"2nd Corridor\"",
           "The garden hall: a great glass lily on a plinth in the middle of the room, under a skylight of moonlight, "
           "with cases of pinned butterflies on the side walls. One pin on the lily's leaf is empty.")
    s = Svg(tag="b2h2")
    room(s, "second")
    # skylight glow
    s.poly([(700, 54), (1220, 54), (1400, 860), (520, 860)], s.lg([(0, "#c8d8ff", 0.14), (1, "#c8d8ff", 0.02)]))
    s.rect(720, 40, 480, 14, "#9fb6e8", op=0.5)
    for (x0, seed) in ((140, 1), (1480, 3)):
        x, y, w, h = frame(s, x0, 220, 260, 300, border=14, inner="#e8e0cc")
        for r in range(3):
            for c in range(2):
                bx, by = x + 60 + c * 110, y + 50 + r * 85
                col = ["#3a6ab0", "#d8882a", "#8a3ab0", "#2a9a8a", "#c8303a", "#d8c82a"][(r * 2 + c + seed) % 6]
                s.path("M%d %d q-30 -26 -36 0 q6 22 36 4 q30 18 36 -4 q-6 -26 -36 0 z" % (bx, by), col, "#1a1410", 1.2)
                s.line(bx, by - 8, bx, by + 12, "#1a1410", 2, cap="round")
        spot(s, x0 + 130, 62, 600, 200, op=0.08, pool=False)
    plinth(s, 930, 700, 300, 200)
    # the lily
    s.path("M930 700 Q920 560 934 430", None, "#3a7a4a", 10)
    s.path("M930 640 Q840 600 780 640 Q850 660 930 650 Z", "#4a8a5a", "#1a3a22", 2)
    s.path("M936 600 Q1030 560 1090 600 Q1020 620 936 612 Z", "#4a8a5a", "#1a3a22", 2)
    for i, a in enumerate((-60, -30, 0, 30, 60)):
        s.g("rotate(%d 934 430)" % a)
        s.path("M934 430 Q900 340 934 250 Q968 340 934 430 Z", s.lg([(0, "#f4f8ff", 0.9), (1, "#a8c8f0", 0.7)]), "#6a8ab0", 2)
        s.end()
    s.circle(934, 420, 16, "#f0d08a", "#8a6a2a", 1.5)
    s.line(1070, 592, 1070, 570, "#c8c8c8", 2, cap="round")
    s.circle(1070, 568, 3, "#c8963f")
    spot(s, 930, 62, 900, 480, op=0.15)
    glyph_plate(s, 930, 790, 140, 30, n=1, seed=9)
    vignette(s)
    F.save_bg(s)
    F.zoom("Flower and Butterfly", 934, 520, 420, 420, "the glass lily (F2[10])")
    F.hot("the lily and its empty pin, inside the close-up (`FlowerAndButterfly`)", *LILY,
          "takes the Butterfly: the lily opens, the Mirror shard drops", name="Lily")

    def bfly(s, cx, cy, open_=True, col="#5a9ae0"):
        w = 40 if open_ else 14
        s.path("M%d %d q-%d -34 -%d -6 q4 24 %d 10 z" % (cx, cy, w, w + 6, w + 6), col, "#10141a", 1.5)
        s.path("M%d %d q%d -34 %d -6 q-4 24 -%d 10 z" % (cx, cy, w, w + 6, w + 6), col, "#10141a", 1.5)
        s.path("M%d %d q-%d 10 -%d 30 q%d 0 %d -26 z" % (cx, cy + 2, w * 0.6, w * 0.6, w * 0.3, w * 0.6), col, "#10141a", 1.2, op=0.9)
        s.path("M%d %d q%d 10 %d 30 q-%d 0 -%d -26 z" % (cx, cy + 2, w * 0.6, w * 0.6, w * 0.3, w * 0.6), col, "#10141a", 1.2, op=0.9)
        s.ellipse(cx, cy + 4, 4, 16, "#1a1410")
        s.path("M%d %d q-8 -16 -14 -20 M%d %d q8 -16 14 -20" % (cx - 2, cy - 10, cx + 2, cy - 10), None, "#1a1410", 1.5)
    F.sprite("butterfly_rest", lambda s: bfly(s, 1070, 560), (1020, 520, 100, 80), "`butterflys[0]`: the butterfly set on the empty pin", shown=False)

    def bud(s):
        s.path("M934 440 Q890 360 934 270 Q978 360 934 440 Z", s.lg([(0, "#e0ecff"), (1, "#8aa8d0")]), "#4a6a90", 2)
        s.path("M934 440 Q914 370 934 290", None, "#ffffff", 2, op=0.4)
    F.sprite("lily_closed", bud, (886, 260, 96, 190), "`butterflys[1]`: the lily's closed petals over its open heart; hidden when the butterfly flies off", shown=True)
    F.sprite("butterfly_flying", lambda s: bfly(s, 1070, 560, False), (1030, 530, 80, 60), "`butterflys[2]`: the butterfly with folded wings, moved to `butterflyTargetPos` (the point \"Butterfly Flight End\")", shown=False)
    F.point("Butterfly Flight End", *BUTTERFLY_FLIGHT_END)

    def shard(s):
        s.poly([(1056, 560), (1086, 548), (1094, 582), (1066, 598)], s.lg([(0, "#ffffff"), (0.5, "#a8c8f0"), (1, "#5a7aa0")], "0%", "0%", "100%", "100%"), "#2a3a50", 2)
        s.line(1062, 566, 1084, 556, "#ffffff", 2, op=0.8, cap="round")
    F.sprite("mirror_shard", shard, (1050, 544, 50, 60), "`mirrorShard`: drops from the butterfly's place and bounces; pick-up Mirror shard", shown=False)
    F.note("The lily is drawn open in the background; `lily_closed` lies over its centre until the flight, so the flower seems to open as the butterfly leaves.")
