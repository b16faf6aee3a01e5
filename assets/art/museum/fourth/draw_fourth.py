"""Fourth floor: four main views, the desk documents and the two ending
cells. Run: python3 draw_fourth.py"""
import math
import os
import sys
sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit import (  # noqa: E402
    DOCS, f, Floor, glyph_plate, GOLD, moon_beam, room, SAVE_BOX, save_book, save_dark, save_lamp, save_point,
    spot, Svg, table, vignette, wall_glow, WARM, window)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_lab  # noqa: E402

F = Floor("fourth", "Fourth floor",
          "The fourth floor (camera row 4, y 8640): the curator's laboratory. Deep blue-green walls, brass and glass, "
          "warm lamps on the work places; the ending cells lie on the same row.")

DROP, RECIPE = draw_lab.DROP, draw_lab.RECIPE   # the ingredients' drop colours, the elixir's order
FLOWERS = ["#e03a4a", "#f0a030", "#f0e040", "#3ab05a", "#3a8ae0", "#9a4ad8", "#f0f0f0"]   # seven kinds
ORDERS = [[2, 0, 1], [4, 1, 3, 0, 2], [6, 3, 0, 5, 2, 4, 1]]   # answer orders of the three levels, flower kinds left to right
# The starting row and the faint circles all lie on the board (560..1460 x 220..740),
# a magnet's width clear of its frame, and no magnet starts on a circle.
MAGNETS = [(620 + i * 90, 300) for i in range(7)]
MAGNET_ANSWER = [(640, 440), (700, 560), (840, 380), (980, 600), (1100, 440), (720, 680), (1300, 380)]
MAGNET_COL = ["#e03a4a", "#f0a030", "#f0e040", "#3ab05a", "#3a8ae0", "#9a4ad8", "#f0f0f0"]
FLOWER_X, FLOWER_STEP, FLOWER_BASE = 560, 77, 664   # the middle of the seven flower places, their step, the trough's top
TROUGH = (280, 610, 560, 70)                        # the brass trough of the flower places: x, y, w, h
FLASK = (1320, 600)                                 # the round-bellied flask: where the drops fall
SCREEN_HANDLE = (1010, 740)                         # the pull handle under the pulled-down screen
DESK_INSIDE = (180, 120, 1380, 840)                 # the desk top inside its gold border: x, y, w, h


def lab_room(s):
    room(s, "fourth")


def flower(s, cx, base, kind, k=1.0):
    s.line(cx, base, cx, base - 80 * k, "#3a8a4a", 4 * k, cap="round")
    s.path("M%s %s q%s %s %s %s" % (f(cx), f(base - 30 * k), f(-24 * k), f(-10 * k), f(-26 * k), f(-30 * k)), "#4a9a5a")
    for a in range(0, 360, 72):
        s.g("rotate(%d %s %s)" % (a, f(cx), f(base - 90 * k)))
        s.ellipse(cx, base - 104 * k, 9 * k, 15 * k, FLOWERS[kind], "#1a1410", 1)
        s.end()
    s.circle(cx, base - 90 * k, 7 * k, "#f8d030", "#6a5010", 1)


def slot0():
    F.view("4th floor, main view 0", "slot0.svg", "main view (slot 0, B4[0]); save and load slot of the row", "cell (0, 4), world (0, 8640)",
           "The top of the service stairs: the steel door back to the CCTV wing on the left, the visitor book on its "
           "lectern, and the curator's writing desk with a lamp and a spread of papers.")
    s = Svg(tag="b40")
    lab_room(s)
    s.rect(150, 250, 220, 570, "#1a2228", "#050707", 3)
    s.rect(170, 270, 180, 550, s.lg([(0, "#4a5a60"), (1, "#2a3234")], "0%", "0%", "100%", "0%"), "#0a0c0c", 2)
    s.rect(150, 210, 220, 30, "#c8a020", "#3a3008", 2)
    s.poly([(170, 820), (350, 820), (400, 860), (120, 860)], "#2a3032")
    s.line(720, 54, 720, 180, "#2a2c33", 3, cap="round")
    s.path("M660 220 L780 220 L750 180 L690 180 Z", "#2a4a4a", "#0c1414", 2)
    s.ellipse(720, 222, 60, 6, "#fff2cc", op=0.8)
    s.poly([(665, 222), (775, 222), (890, 870), (550, 870)], s.lg([(0, WARM, 0.16), (1, WARM, 0.02)]))
    save_point(s, 720, 880)
    # desk
    table(s, 1060, 640, 560, 200, wood=("#5a3d28", "#2c1c12"))
    s.rect(1080, 662, 520, 40, "#3a281a")
    for k in range(3):
        s.poly([(1150 + k * 70, 636), (1250 + k * 70, 630), (1256 + k * 70, 642), (1146 + k * 70, 648)], "#efe6cc", "#6a5a3a", 1.5)
    s.line(1500, 640, 1500, 500, GOLD[1], 5, cap="round")
    s.path("M1450 520 L1550 520 L1530 470 L1470 470 Z", "#2a6a4a", "#0c1a14", 2)
    s.poly([(1455, 520), (1545, 520), (1620, 640), (1380, 640)], s.lg([(0, WARM, 0.3), (1, WARM, 0.05)]))
    wall_glow(s, 1500, 560, 220, op=0.2)
    vignette(s)
    F.save_bg(s)
    F.hot("steel door to the CCTV wing", 260, 540, 220, 570, '"CCTV Room" (CameraMove 0, −1), proposed')
    F.zoom("4rd Floor Save", 720, 680, 280, 420, "visitor book (F4[0])")
    F.hot("the visitor book, inside the save zoom (`SaveData`)", *save_book(720, 880), name="Save Point")
    F.zoom("4th Floor Desk", 1340, 640, 560, 260, "the desk (F4[2])")
    F.hot("the papers, inside the desk zoom", 1250, 640, 260, 40, '"Desk Documents" (CameraMove 4, 0)')
    F.sprite("save_lamp", lambda s: save_lamp(s, 720, 880), SAVE_BOX(720, 880), "lit candle on the lectern")
    F.sprite("save_dark", lambda s: save_dark(s, 720, 880), SAVE_BOX(720, 880), "the save point's dark form", shown=False)


def slot1():
    F.view("4th floor, main view 1", "slot1.svg", "main view (slot 1, B4[1])", "cell (1, 4), world (3840, 8640)",
           "Left: the flower exhibit, a brass trough of seven flower places under a glass cloche with a strip of LEDs "
           "along its front. Right: the elixir compounding station, a locked cabinet of ingredient bottles above a bench "
           "with a big round-bellied flask.")
    s = Svg(tag="b41")
    lab_room(s)
    spot(s, 560, 62, 760, 420, op=0.15)
    table(s, 260, 680, 600, 140, wood=("#4a5560", "#2a3038"))
    s.rect(*TROUGH, s.lg([(0, GOLD[0]), (1, GOLD[2])]), "#2a1c08", 2, rx=6)
    s.rect(300, 620, 520, 24, "#3a2818")
    places = [(FLOWER_X + (i - 3) * FLOWER_STEP, FLOWER_BASE) for i in range(7)]
    for x, y in places:   # a flower's socket in the trough, under its place
        s.circle(x, y, 7, "#1a1a1a", "#0a0a0a", 1)
    glyph_plate(s, 560, 720, 130, 24, n=1, seed=31)
    # elixir station
    spot(s, 1320, 62, 820, 460, op=0.15)
    s.rect(1060, 200, 520, 300, s.lg([(0, "#4a3426"), (1, "#2a1d15")], "0%", "0%", "100%", "0%"), "#0c0806", 3)
    s.rect(1080, 220, 480, 260, "#140e0a")
    s.rect(1080, 340, 480, 10, "#5a3d28")
    table(s, 1040, 680, 560, 140)
    s.circle(FLASK[0], FLASK[1], 70, s.lg([(0, "#dff0ff", 0.35), (1, "#9fc0e8", 0.2)], "0%", "0%", "100%", "100%"), "#cfe4ff", 3)
    s.rect(1298, 490, 44, 70, "#cfe4ff", "#cfe4ff", 2, op=0.3)
    s.ellipse(1320, 646, 50, 12, "#9fc0e8", op=0.25)
    vignette(s)
    F.save_bg(s)
    F.zoom("4th Floor Flower Pot", 560, 600, 620, 220, "the flower trough (F4[5])")
    F.hot("the opened trough, inside the flower zoom: the Flower starts the puzzle (`FlowerSortPuzzleStart`)",
          TROUGH[0] + TROUGH[2] / 2, 630, TROUGH[2], 120, "—", name="Flower Start")
    F.zoom("Elixir Compounding Station", 1320, 470, 560, 480, "the cabinet and the flask (F4[9])")
    for i, (x, y) in enumerate(places):
        F.point("Flower Place %d" % i, x, y)
    F.point("Flask", *FLASK)
    F.note("Flower places: seven slots %d px apart centred on x %d (x %d..%d), flowers stand on y %d. In the game's own numbers the slots are 99 local units apart; scale the flowers' parent by %d/99 ≈ 0.78 px per unit."
           % (FLOWER_STEP, FLOWER_X, FLOWER_X - 3 * FLOWER_STEP, FLOWER_X + 3 * FLOWER_STEP, FLOWER_BASE, FLOWER_STEP))

    def cloche(s, opened):
        if not opened:
            s.path("M290 660 L290 460 Q560 300 830 460 L830 660 Z", "#bcd8ff", op=0.08)
            s.path("M290 660 L290 460 Q560 300 830 460 L830 660", None, "#cfe4ff", 3, op=0.5)
            s.circle(560, 380, 14, GOLD[1], "#2a1c08", 2)
            s.rect(540, 640, 40, 30, GOLD[1], "#2a1c08", 2, rx=4)
            s.circle(560, 652, 5, "#1a1008")
            s.line(340, 470, 380, 430, "#ffffff", 4, op=0.25, cap="round")
        else:
            s.path("M290 420 L290 300 Q560 160 830 300 L830 420 Z", "#bcd8ff", op=0.08)
            s.path("M290 420 L290 300 Q560 160 830 300 L830 420", None, "#cfe4ff", 3, op=0.5)
            s.line(560, 54, 560, 230, "#2a2c33", 3, cap="round")
    F.sprite("cloche_closed", lambda s: cloche(s, False), (284, 360, 552, 314), "the glass cloche, locked (a `LockDoorHandle`-style use of Cloche key)")
    F.sprite("cloche_open", lambda s: cloche(s, True), (284, 54, 552, 372), "the cloche raised on its chain", shown=False)
    for k in range(7):
        F.sprite("flower_%d" % k, lambda s, k=k: flower(s, FLOWER_X, FLOWER_BASE, k), (FLOWER_X - 40, FLOWER_BASE - 120, 80, 124),
                 "flower kind %d (%s); one object per level and place, centred on its slot" % (k, ["red", "orange", "yellow", "green", "blue", "violet", "white"][k]), shown=False)

    def led(s, col, on=True):
        s.circle(560, 700, 16, s.rg([(0, col, 0.7 if on else 0.0), (1, col, 0)], 560, 700, 16, user=True))
        s.circle(560, 700, 6, col if on else "#2a2a2a", "#0a0a0a", 1)
    F.sprite("led_on", lambda s: led(s, "#7affa0"), (544, 684, 32, 32), "a lit progress LED (`ledLights1..3`); one copy over a socket of the strip, under its place", shown=False)
    F.answer("elixir recipe", RECIPE, "the five clear LEDs left to right (and the elixir cards' drops): the ingredient bottles 0..7 "
             "to drop into the flask, in order")
    for i, ing in enumerate(RECIPE):
        F.sprite("led_clear_%d" % i, lambda s, ing=ing: led(s, DROP[ing]), (544, 684, 32, 32),
                 "clear LED %d (`clearLedLights[%d]`), colour of ingredient %d — the recipe order" % (i, i, ing), shown=False)

    def cabinet(s, opened):
        if not opened:
            s.rect(1080, 220, 240, 260, s.lg([(0, "#5a3d28"), (1, "#3a281a")]), "#0c0806", 2)
            s.rect(1320, 220, 240, 260, s.lg([(0, "#5a3d28"), (1, "#3a281a")]), "#0c0806", 2)
            for x in (1100, 1340):
                s.rect(x, 240, 200, 220, None, "#7a5a40", 2, op=0.6)
            s.rect(1306, 330, 28, 40, GOLD[1], "#2a1c08", 2, rx=4)
        else:
            s.poly([(1080, 220), (1020, 240), (1020, 460), (1080, 480)], "#4a3426", "#0c0806", 2)
            s.poly([(1560, 220), (1620, 240), (1620, 460), (1560, 480)], "#4a3426", "#0c0806", 2)
    F.sprite("cabinet_closed", lambda s: cabinet(s, False), (1078, 218, 484, 264), "the ingredient cabinet, locked (Cabinet key)")
    F.sprite("cabinet_open", lambda s: cabinet(s, True), (1018, 218, 604, 264), "the cabinet doors swung open", shown=False)
    for n in range(8):
        bx = 1120 + (n % 4) * 110
        by = 330 if n < 4 else 470

        def bottle(s, n=n, bx=bx, by=by):
            s.rect(bx - 22, by - 70, 44, 70, s.lg([(0, DROP[n]), (1, "#1a1a1a")], "0%", "0%", "100%", "0%"), "#0a0a0a", 2, rx=8, op=0.95)
            s.rect(bx - 8, by - 94, 16, 26, "#cfe4ff", "#0a0a0a", 1.5, rx=3, op=0.8)
            s.rect(bx - 10, by - 102, 20, 10, "#5a3d28", rx=2)
            s.rect(bx - 16, by - 50, 32, 20, "#efe6cc", op=0.85, rx=2)
        F.sprite("ingredient_%d" % n, bottle, (bx - 24, by - 104, 48, 106), "ingredient bottle %d (`ingredientNumber` %d, drop colour %s)" % (n, n, DROP[n]), shown=False)

    def drop(s):
        s.path("M1320 500 q-14 20 -14 30 a14 14 0 0 0 28 0 q0 -10 -14 -30 z", "#ffffff")
    F.sprite("elixir_drop", drop, (1304, 496, 32, 50), "`dropWater`: white drop, tinted by the game with the ingredient's colour", shown=False)

    def elixir(s, made):
        if made:
            s.circle(1320, 600, 64, s.rg([(0, "#fff6ff"), (0.5, "#ff8ad8"), (1, "#8a2ab0")], 1300, 580, 80, user=True), op=0.9)
            s.circle(1320, 600, 110, s.rg([(0, "#ff8ad8", 0.35), (1, "#ff8ad8", 0)], 1320, 600, 110, user=True))
        else:
            s.ellipse(1320, 640, 56, 18, "#9fc0e8", op=0.3)
    F.sprite("elixir_empty", lambda s: elixir(s, False), (1262, 620, 116, 40), "`elixirs[0]`: the empty flask's glint")
    F.sprite("elixir_done", lambda s: elixir(s, True), (1210, 490, 220, 220), "`elixirs[1]`: the finished elixir glowing; click to drink", shown=False)


def slot2():
    F.view("4th floor, main view 2", "slot2.svg", "main view (slot 2, B4[2])", "cell (2, 4), world (7680, 8640)",
           "Left: an investigation board of cork with pinned photographs and red string. Right: a whiteboard with a row of "
           "seven coloured magnets along its top and a roll-down projection screen rolled up in its case above it.")
    s = Svg(tag="b42")
    lab_room(s)
    spot(s, 300, 62, 760, 380, op=0.14)
    s.rect(120, 200, 360, 420, s.lg([(0, "#a8784a"), (1, "#7a5432")], "0%", "0%", "100%", "100%"), "#2a1a0a", 4)
    photos = [(160, 230, 110, 80), (310, 250, 130, 90), (180, 370, 100, 130), (320, 400, 120, 90), (200, 530, 120, 70)]
    for (x, y, w, h) in photos:
        s.rect(x, y, w, h, "#efe6cc", "#4a3a2a", 1.5)
        s.rect(x + 6, y + 6, w - 12, h - 22, "#2a3a4a")
        s.circle(x + w / 2, y + 4, 5, "#c8303a")
    s.path("M215 234 L375 254 L230 374 L380 404 L260 534", None, "#c8303a", 2.5)
    # whiteboard and screen case
    spot(s, 1000, 62, 760, 520, op=0.12)
    s.rect(560, 220, 900, 520, "#f0f2f4", "#8a9496", 8, rx=6)
    s.rect(560, 740, 900, 20, "#8a9496")
    s.rect(540, 150, 940, 50, s.lg([(0, "#5a6466"), (1, "#2a3032")]), "#0a0c0c", 2, rx=10)
    for (x, y) in MAGNET_ANSWER:
        s.circle(x, y, 26, None, "#b8c0c8", 2, op=0.5)
    s.path("M620 640 q80 -40 160 0 M900 320 q60 20 120 0", None, "#3a5a8a", 3, op=0.4)
    vignette(s)
    F.save_bg(s)
    F.zoom("Investigation Board", 300, 410, 380, 440, "the cork board (F4[6])")
    F.zoom("Whiteboard", 980, 450, 940, 620, "the whiteboard and its screen (F4[7])", scale=1.8)
    F.hot("the photograph to open, inside the board zoom (`InvestigationBoardZoom`)", 380, 445, 120, 90, "overlay investigation_picture",
          name="Investigation Photograph")
    for i, (x, y) in enumerate(MAGNETS):
        F.sprite("magnet_%d" % i, lambda s, x=x, y=y, i=i: (s.circle(x, y + 3, 26, "#000000", op=0.3), s.circle(x, y, 24, s.lg([(0, "#ffffff"), (1, MAGNET_COL[i])], "0%", "0%", "100%", "100%"), "#1a1a1a", 2)),
                 (x - 28, y - 28, 56, 60), "magnet %d at its start place" % i)

    def pic(s):
        s.rect(460, 120, 1000, 800, "#efe6cc", "#4a3a2a", 4)
        s.rect(500, 160, 920, 620, "#f0f2f4", "#8a9496", 6)
        for i, (x, y) in enumerate(MAGNET_ANSWER):
            px = 500 + (x - 560) * (920 / 900.0)
            py = 160 + (y - 220) * (620 / 520.0)
            s.circle(px, py, 26, MAGNET_COL[i], "#1a1a1a", 2)
        s.rect(500, 800, 400, 20, "#6a5a48", op=0.3)
    F.sprite("investigation_picture", pic, (456, 116, 1008, 808), "the photograph opened over the view: the whiteboard with the magnets at their answer places", shown=False)

    def screen(s, down):
        if down:
            s.rect(580, 200, 860, 520, "#e8e4dc", "#8a8a84", 2)
            s.rect(580, 700, 860, 20, "#5a6466")
            s.rect(SCREEN_HANDLE[0] - 15, SCREEN_HANDLE[1] - 20, 30, 40, "#5a6466", rx=6)
        else:
            s.rect(995, 200, 30, 36, "#5a6466", rx=6)
    F.sprite("screen_up", lambda s: screen(s, False), (990, 198, 40, 42), "the screen's pull handle while rolled up (`RollDownScreenDown` click area)")
    F.sprite("screen_down", lambda s: screen(s, True), (578, 198, 864, 564), "the screen pulled down over the board", shown=False)

    def keys(s):
        for k, (x, col) in enumerate(((760, GOLD[1]), (1180, "#b8c0c8"))):
            s.circle(x, 420, 26, None, col, 8)
            s.rect(x + 20, 414, 90, 12, col)
            s.rect(x + 90, 426, 10, 20, col); s.rect(x + 70, 426, 10, 14, col)
    F.sprite("key_cloche", lambda s: (s.circle(760, 420, 26, None, GOLD[1], 8), s.rect(780, 414, 90, 12, GOLD[1]), s.rect(850, 426, 10, 20, GOLD[1])),
             (726, 386, 150, 66), "`keys[0]`: the cloche key hung on the screen; pick-up Cloche key", shown=False)
    F.sprite("key_cabinet", lambda s: (s.circle(1180, 420, 26, None, "#b8c0c8", 8), s.rect(1200, 414, 90, 12, "#b8c0c8"), s.rect(1270, 426, 10, 20, "#b8c0c8")),
             (1146, 386, 150, 66), "`keys[1]`: the cabinet key; pick-up Cabinet key", shown=False)
    for h in range(2):
        def eh(s, h=h):
            x = 800 + h * 240
            s.rect(x, 520, 180, 130, "#efe6cc", "#6a5a3a", 2)
            if h == 0:
                for i, ing in enumerate(RECIPE):
                    s.circle(x + 26 + i * 32, 585, 11, DROP[ing], "#1a1a1a", 1)
            else:
                flower(s, x + 50, 640, 0, 0.6)
                # the arrow and the flask, whose sides bulge 8 px, stay inside the card's right edge
                s.path("M%d 590 l30 0 l-10 -8 M%d 590 l-10 8" % (x + 78, x + 108), None, "#3a3a3a", 3)
                s.path("M%d 560 q-16 30 0 60 l36 0 q16 -30 0 -60 z" % (x + 122), "#cfe4ff", "#3a3a3a", 2)
        F.sprite("elixir_hint_%d" % h, eh, (796 + h * 240, 516, 188, 138), "`elixirHints[%d]`: %s" % (h, "a card of coloured dots (opens a close-up)" if h == 0 else "a card: as the flowers light, pour into the flask"), shown=False)
    F.point("Screen Handle", *SCREEN_HANDLE)
    for i, (x, y) in enumerate(MAGNET_ANSWER):
        F.point("Magnet Answer %d" % i, x, y)
    F.note("Magnet answer places (design px, magnet 0..6): %s — faint circles on the board and the same on the investigation photograph." % MAGNET_ANSWER)


def slot3():
    F.view("4th floor, main view 3", "slot3.svg", "main view (slot 3, B4[3])", "cell (3, 4), world (11520, 8640)",
           "The far end of the laboratory: tall velvet curtains drawn across an alcove and a moonlit window. After the "
           "elixir the curtains are gone and a glass sleep capsule stands in the alcove with a figure floating in it.")
    s = Svg(tag="b43")
    lab_room(s)
    window(s, 1380, 150, 260, 400, moon=(0.5, 0.3))
    moon_beam(s, 1380, 150, 260, 400, lean=-200)
    s.rect(460, 120, 700, 700, "#0a0e12", "#000000", 3)
    s.path("M460 120 Q810 40 1160 120 Z", "#1a2228")
    s.rect(430, 820, 760, 20, "#2a3238")
    vignette(s)
    F.save_bg(s)

    def curtains(s):
        for k, x in enumerate((440, 810)):
            s.rect(x, 110, 370, 720, s.lg([(0, "#5a1a2a"), (0.3, "#8a2a3a"), (0.6, "#4a1020"), (1, "#7a2030")], "0%", "0%", "100%", "0%"), "#1a0408", 2)
            for j in range(5):
                s.line(x + 40 + j * 70, 120, x + 40 + j * 70, 820, "#2a0810", 4, op=0.6, cap="round")
        s.rect(420, 100, 780, 20, GOLD[1])
    F.sprite("alcove_curtains", curtains, (420, 100, 780, 732), "the curtains over the alcove before the elixir (hidden by the dark museum)")

    def capsule(s):
        s.ellipse(810, 830, 240, 30, "#000000", op=0.5)
        s.rect(640, 760, 340, 60, s.lg([(0, "#5a6466"), (1, "#2a3032")]), "#0a0c0c", 2, rx=10)
        s.rect(660, 200, 300, 560, s.lg([(0, "#9fd0ff", 0.25), (0.5, "#dff0ff", 0.15), (1, "#6aa0d0", 0.3)], "0%", "0%", "100%", "0%"), "#cfe4ff", 3, rx=150)
        s.rect(640, 170, 340, 50, s.lg([(0, "#5a6466"), (1, "#2a3032")]), "#0a0c0c", 2, rx=10)
        for i in range(6):
            s.circle(700 + i * 44, 740 - (i * 67) % 400, 5 + i % 3, "#dff0ff", op=0.5)
        s.circle(810, 480, 300, s.rg([(0, "#7ad8ff", 0.18), (1, "#7ad8ff", 0)], 810, 480, 300, user=True))
        s.circle(700, 790, 6, "#7affa0"); s.circle(730, 790, 6, "#7affa0")
    F.sprite("capsule", capsule, (510, 170, 600, 690), "the sleep capsule revealed in the dark museum (the `CapsuleEnding` click area)", shown=False)

    def human(s):
        s.circle(810, 330, 36, "#c8d8e0", op=0.9)
        s.path("M770 370 Q810 360 850 370 L860 560 L836 700 L784 700 L760 560 Z", "#a8c0cc", op=0.9)
        s.path("M770 380 L740 520 M850 380 L880 520", None, "#a8c0cc", 14, op=0.9)
    F.sprite("capsule_human", human, (730, 290, 160, 416), "`CapsuleHuman`: the figure floating in the capsule (moves up and down)", shown=False)
    F.hot("the capsule (after the elixir)", 810, 515, 340, 620, "the ending sequence", name="Capsule")


def documents():
    F.view("Desk Documents", "desk_documents.svg", "cell", "(4, 4), world (15360, 8640); Back (−4, 0) to \"4th Floor Desk\"",
           "The desk top seen from above: green leather, an inkwell and pen, and three loose documents, each with a row "
           "of drawn flowers — three, five and seven of them.")
    s = Svg(tag="b4d")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#3a281a"), (1, "#1a1008")]))
    s.rect(160, 100, 1420, 880, s.lg([(0, "#1a4a3a"), (1, "#0e2a20")], "0%", "0%", "100%", "100%"), "#0a1a12", 4, rx=8)
    s.rect(*DESK_INSIDE, None, GOLD[1], 2, rx=6, op=0.6)
    s.circle(1420, 220, 50, "#1a1a24", GOLD[1], 3)
    s.line(1380, 300, 1480, 180, "#2a2a2a", 6, cap="round")
    wall_glow(s, 860, 520, 760, op=0.14)
    vignette(s, 0.6)
    F.save_bg(s)
    F.answer("flower orders", ORDERS, "the three desk documents' flowers left to right (kinds 0..6 = red, orange, yellow, green, "
             "blue, violet, white): the flower pot's rows of 3, 5 and 7")
    rects = [(260, 200, 480, 340), (700, 330, 560, 380), (360, 560, 760, 360)]
    for d, (x, y, w, h) in enumerate(rects):
        def doc(s, d=d, x=x, y=y, w=w, h=h):
            s.rect(x + 8, y + 10, w, h, "#000000", op=0.35)
            s.rect(x, y, w, h, s.lg([(0, "#f4ecd4"), (1, "#d8ccac")], "0%", "0%", "100%", "100%"), "#6a5a3a", 2)
            glyph_plate(s, x + w / 2, y + 40, w * 0.6, 22, n=1, seed=40 + d, bg="#efe4c8", color="#6a5a48")
            n = len(ORDERS[d])
            for i, kind in enumerate(ORDERS[d]):
                flower(s, x + (i + 0.5) * w / n, y + h - 40, kind, 1.4 if n < 7 else 1.0)
        F.sprite("document_%d" % d, doc, (x, y, w + 10, h + 12), "document %d (`DocumentDrag`): the order of level %d, %d flowers" % (d, d + 1, len(ORDERS[d])))
    F.note("Flower orders drawn (kinds 0..6 = red, orange, yellow, green, blue, violet, white): level 1 %s, level 2 %s, level 3 %s. They are the flower puzzle's answer arrays." % tuple(ORDERS))
    x, y, w, h = DESK_INSIDE
    F.point("Desk Top Left", x, y)
    F.point("Desk Bottom Right", x + w, y + h)
    F.note("Drag limits for the documents: keep them inside x %d..%d, y %d..%d." % (x, x + w, y, y + h))


def ending():
    F.view("(ending scene)", "ending_scene.svg", "cell, no view name", "(5, 4), world (19200, 8640), proposed",
           "What the waking eyes see: a pale hospital ceiling at dawn, a drip stand, a window of soft morning light and "
           "the blurred shape of someone leaning over the bed.")
    s = Svg(tag="b4e")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#e8ecf0"), (1, "#b8c4cc")]))
    s.rect(1200, 120, 520, 600, s.lg([(0, "#fff4dc"), (1, "#ffd8a8")]), "#8a9496", 6)
    s.line(1460, 120, 1460, 720, "#8a9496", 6, cap="round"); s.line(1200, 420, 1720, 420, "#8a9496", 6, cap="round")
    s.poly([(1200, 720), (1720, 720), (1500, 1080), (700, 1080)], "#fff0d0", op=0.35)
    for x in range(0, 1920, 240):
        s.line(x, 0, x, 80, "#a8b4bc", 3, cap="round")
    s.rect(0, 0, 1920, 80, "#d8e0e6")
    s.line(300, 0, 300, 700, "#8a9496", 8, cap="round")
    s.rect(250, 120, 100, 160, "#dff0ff", "#8a9496", 3, rx=30, op=0.9)
    s.circle(760, 520, 260, "#6a7a8a", op=0.35)
    s.ellipse(760, 980, 420, 260, "#6a7a8a", op=0.3)
    s.rect(0, 0, 1920, 1080, s.rg([(0, "#ffffff", 0), (0.7, "#ffffff", 0.0), (1, "#ffffff", 0.35)], 960, 540, 1100, user=True))
    F.save_bg(s)

    def cover(s):
        s.rect(0, 0, 1920, 1080, "#000000")
    F.sprite("eye_cover", cover, (0, 0, 1920, 1080), "the eye effect's cover (black); the game's eyelid masks cut the openings", shown=False)


def final_picture():
    F.view("(final picture)", "final_picture.svg", "cell, no view name", "(6, 4), world (23040, 8640), proposed",
           "The last picture: the museum seen from the street at sunrise, its windows dark, a bird on the roof and the "
           "sky turning gold; a free band at the bottom for the clear text.")
    s = Svg(tag="b4f")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#2a3a6a"), (0.45, "#e8a070"), (0.7, "#ffd8a0"), (1, "#ffe8c0")]))
    s.circle(1500, 640, 180, s.rg([(0, "#fff8e0", 0.9), (1, "#fff8e0", 0)], 1500, 640, 180, user=True))
    s.circle(1500, 640, 70, "#fff4d0")
    s.poly([(400, 360), (960, 180), (1520, 360)], "#2a2230")
    s.rect(440, 360, 1040, 460, "#3a3040")
    for i in range(6):
        s.rect(480 + i * 168, 380, 40, 420, "#4a4050")
    for i in range(5):
        s.rect(540 + i * 168, 420, 80, 140, "#1a1620", "#2a2230", 3, rx=40)
    s.rect(860, 600, 200, 220, "#1a1620", "#2a2230", 3, rx=100)
    s.rect(380, 820, 1160, 40, "#2a2230")
    s.rect(0, 860, 1920, 220, "#1a1620")
    s.path("M958 176 q10 -18 24 -10 q-8 4 -10 12 z", "#1a1620")
    s.rect(0, 900, 1920, 180, "#000000", op=0.35)
    F.save_bg(s)
    F.note("The clear text (`clearTexts`) fits the dark band y 900..1080.")


def main():
    slot0(); slot1(); slot2(); slot3(); documents(); ending(); final_picture()
    draw_lab.draw(F)
    F.write_doc(os.path.join(DOCS, "fourth.md"),
                "## Answers drawn here\n\n- Flower orders: the three documents (see Desk Documents).\n"
                "- Recipe: the clear LEDs and elixir_hint_0 show ingredients %s in order (blue, yellow, red, pink, green).\n"
                "- Magnets: the answer places on the investigation photograph.\n\n"
                "Written by `assets/art/museum/fourth/draw_fourth.py` from the same data as `fourth/layout.json`, which the scenes read. Regenerate everything: `python3 tools/regenerate.py`.\n" % RECIPE, numbers=False)
    return F.preview()


if __name__ == "__main__":
    for p in main():
        print(p)
