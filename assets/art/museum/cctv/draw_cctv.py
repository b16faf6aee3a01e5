"""The CCTV wing on the fourth floor: the security room and its five close-up
cells. Run: python3 draw_cctv.py"""
import math
import os
import sys
sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit import digit, DOCS, drawn_answer, Floor, frame, GOLD, room, spot, Svg, vignette, wall_glow  # noqa: E402

F = Floor("cctv", "CCTV wing (fourth floor)",
          "The security wing the elevator opens into (camera row 3, y 6480): \"CCTV Room\" and its close-ups on the same "
          "row. A cold green-grey office under a flickering tube light, with warm desk light on the exhibits.")

BOOK_COLOURS = ["#c8303a", "#e0802a", "#e0c83a", "#3a9a4a", "#2a9a9a", "#2a5ac8", "#7a3ab0"]   # correct order, left to right
BOOK_START = [3, 0, 5, 1, 6, 2, 4]   # colour index standing in each place at the start
ROTOR_GOAL = drawn_answer("second", "rotor goal")   # first drawn in blood on the second floor's fish plaque
DIALS = [(640 + (i % 3) * 220, 360 + (i // 3) * 240) for i in range(6)]


def books_row(s, order, x0, base, heights=None):
    for i, ci in enumerate(order):
        h = 230 + (ci * 23) % 60
        x = x0 + i * 96
        s.rect(x, base - h, 84, h, s.lg([(0, BOOK_COLOURS[ci]), (1, "#1a1418")], "0%", "0%", "100%", "0%"), "#0a0808", 2, rx=3)
        s.rect(x + 10, base - h + 30, 64, 10, GOLD[1], op=0.8)
        s.rect(x + 10, base - 60, 64, 8, GOLD[1], op=0.6)


def tube_light(s, x, w):
    s.rect(x, 60, w, 16, "#e8fff8", "#4a5a58", 2, rx=6)
    s.poly([(x, 76), (x + w, 76), (x + w + 300, 700), (x - 300, 700)], s.lg([(0, "#d8fff4", 0.1), (1, "#d8fff4", 0.0)]))


def room_view():
    F.view("CCTV Room", "cctv_room.svg", "cell, fixed", "(0, 3), world (0, 6480); Back rides the elevator down",
           "The security room: a bank of monitors on a desk with one big CRT in the middle, a laptop beside it, a tall "
           "bookcase on the left, a framed engineering drawing on the wall and the steel maintenance door on the right.")
    s = Svg(tag="bcr")
    room(s, "cctv", wains=0, floor_boards=False, tiles=True)
    tube_light(s, 700, 420)
    # bookcase (left)
    s.rect(120, 200, 420, 620, s.lg([(0, "#4a3426"), (1, "#2a1d15")], "0%", "0%", "100%", "0%"), "#0c0806", 3)
    for k in range(3):
        s.rect(140, 230 + k * 190, 380, 170, "#140e0a")
        for i in range(7):
            h = 120 + ((i + k) * 29) % 40
            s.rect(150 + i * 52, 230 + k * 190 + 170 - h, 44, h, BOOK_COLOURS[(i * 3 + k) % 7], "#0a0808", 1.5, op=0.85)
    # the framed drawing
    x, y, w, h = frame(s, 640, 170, 250, 190, border=12, inner="#1a3050")
    for i in range(6):
        cx, cy = x + 40 + (i % 3) * 80, y + 50 + (i // 3) * 70
        s.circle(cx, cy, 24, None, "#cfe4ff", 2, op=0.7)
    # desk, monitors, laptop
    s.rect(620, 640, 900, 40, s.lg([(0, "#5a5a5a"), (1, "#2a2a2a")]), "#0a0a0a", 2)
    s.rect(640, 680, 860, 150, "#1e2224", "#0a0a0a", 2)
    for k in range(2):
        s.rect(660 + k * 620, 420, 180, 140, "#101414", "#050707", 3, rx=8)
        s.rect(676 + k * 620, 434, 148, 108, s.lg([(0, "#1a3a34"), (1, "#0a1a18")]))
        s.rect(730 + k * 620, 560, 40, 80, "#1a1e20")
    s.rect(880, 330, 380, 300, s.lg([(0, "#3a3e40"), (1, "#1a1e20")]), "#050707", 4, rx=20)
    s.rect(910, 358, 320, 240, "#0a1210", "#000000", 3, rx=16)
    s.rect(1040, 630, 60, 14, "#2a2e30")
    # laptop (closed lid glow)
    s.poly([(1300, 640), (1480, 640), (1500, 600), (1320, 600)], "#2a2e34", "#0a0a0a", 2)
    s.poly([(1320, 600), (1500, 600), (1490, 480), (1330, 480)], "#1a1e24", "#0a0a0a", 2)
    s.poly([(1334, 590), (1486, 590), (1478, 490), (1340, 490)], "#0a1830")
    wall_glow(s, 1070, 480, 360, color="#a9e0d8", op=0.12)
    # maintenance door frame (leaves are sprites)
    s.rect(1540, 230, 180, 590, "#1a1e20", "#050707", 3)
    s.rect(1560, 250, 140, 570, "#050707")
    s.rect(1560, 190, 140, 30, "#c8a020", "#3a3008", 2)
    for i in range(5):
        s.poly([(1570 + i * 28, 190), (1584 + i * 28, 190), (1574 + i * 28, 220), (1560 + i * 28, 220)], "#1a1a1a")
    vignette(s, 0.6)
    F.save_bg(s)
    F.hot("bookcase", 330, 510, 420, 620, '"Bookcase" (CameraMove 1, 0)')
    F.hot("laptop", 1410, 560, 200, 170, '"Laptop" (CameraMove 2, 0)')
    F.hot("the framed drawing", 765, 265, 250, 190, '"Pattern Rotor Hint" (CameraMove 3, 0)')
    F.hot("maintenance door, closed", 1630, 525, 180, 590, '"Maintenance Room Door" (CameraMove 4, 0)')
    F.hot("maintenance door, open (`doors[2]`)", 1630, 525, 180, 590, "4th floor slot 0 (CameraMove 0, 1); shown by `doors[2]`")
    F.hot("the big monitor (`CCTVScene`: each click shows the next picture)", 1070, 478, 320, 240, "—", name="CCTV Monitor")

    def pic(s, k):
        x, y, w, h = 910, 358, 320, 240
        s.rect(x, y, w, h, "#0a1a16", rx=16)
        g = "#7ad8b8"
        if k == 0:   # corridor with a door
            s.poly([(x + 40, y + h), (x + 140, y + 90), (x + 180, y + 90), (x + 280, y + h)], g, op=0.25)
            s.rect(x + 140, y + 60, 40, 30, g, op=0.4)
        elif k == 1:  # the bookcase in order
            for i in range(7):
                hh = 90 + (i * 23) % 60 * 0.4
                s.rect(x + 40 + i * 36, y + 190 - hh, 30, hh, BOOK_COLOURS[i], op=0.85)
            s.rect(x + 30, y + 190, 260, 8, g, op=0.5)
        elif k == 2:  # the elevator
            s.rect(x + 110, y + 50, 100, 150, None, g, 3, op=0.6)
            s.line(x + 160, y + 50, x + 160, y + 200, g, 3, op=0.6, cap="round")
        elif k == 3:  # the ghost
            s.path("M%d %d q-6 -110 40 -120 q46 10 40 120 l-14 -12 l-13 12 l-13 -12 l-13 12 l-13 -12 z" % (x + 120, y + 200), "#e8fff4", op=0.6)
            s.circle(x + 148, y + 120, 6, "#000000"); s.circle(x + 172, y + 120, 6, "#000000")
        elif k == 4:  # the blood picture
            s.path("M%d %d q-6 -110 40 -120 q46 10 40 120 l-14 -12 l-13 12 l-13 -12 l-13 12 l-13 -12 z" % (x + 120, y + 200), "#8a1010", op=0.8)
            for j in range(6):
                s.path("M%d %d q4 30 0 60" % (x + 60 + j * 40, y + 20), None, "#b81010", 6, op=0.8)
        for j in range(0, h, 6):
            s.rect(x, y + j, w, 2, "#000000", op=0.25)
        s.circle(x + 24, y + 24, 6, "#ff3a2a")
    names = ["corridor camera", "bookcase camera (the books in their right order)", "elevator camera", "the ghost (`CCTVBlood` replaces it with cctv_pic_blood)", "the bloody picture"]
    for k in range(5):
        F.sprite("cctv_pic_%s" % (["corridor", "bookcase", "elevator", "ghost", "blood"][k]), lambda s, k=k: pic(s, k), (910, 358, 320, 240),
                 "monitor picture: %s" % names[k], shown=(k == 0))

    def door(s, opened):
        if not opened:
            s.rect(1560, 250, 140, 570, s.lg([(0, "#5a6466"), (1, "#2a3032")], "0%", "0%", "100%", "0%"), "#0a0c0c", 2)
            for i in range(6):
                s.line(1570, 290 + i * 90, 1690, 290 + i * 90, "#1a1e20", 3, cap="round")
            s.rect(1580, 520, 16, 60, "#8a9496")
        else:
            s.rect(1560, 250, 140, 570, s.lg([(0, "#1a2a3a"), (1, "#3a5068")]))
            s.poly([(1580, 820), (1680, 820), (1660, 600), (1600, 600)], "#4a3a2a", op=0.6)
            s.rect(1560, 250, 24, 570, "#5a6466")
    F.sprite("cctv_door_closed", lambda s: door(s, False), (1558, 248, 144, 574), "`doors[1]`: the maintenance door closed")
    F.sprite("cctv_door_open", lambda s: door(s, True), (1558, 248, 144, 574), "`doors[2]`: the door open onto the 4th-floor stairs", shown=False)
    F.note("The monitor cycles corridor, bookcase, elevator and a fourth camera that holds the ghost and the blood "
           "(object `Fourth Floor/CCTV Room/Picture/CCTV Monitor/Fourth Camera`, children `Ghost` and `Blood`), so that "
           "the fish plaque's trigger (`FishTapePatternRotorHint` on the second floor) swaps them without upsetting "
           "the cycle. The trigger's fields: `cctvGhost` and `cctvBlood` those two children, `patternRotorGiveUpButton` "
           "`Fourth Floor/Pattern Rotor/Picture/Rotor Give Up`. The blood's `CCTVBlood.hint` names the trigger's "
           "object, agreed as `Second Floor/Slot 1/Picture/Fish Rotor Hint` (tools/scenes/exhibits/fourth_laptop.py, "
           "FISH_HINT). Only the ghost and the blood are saved, not which picture the monitor shows.")


def bookcase():
    F.view("Bookcase", "bookcase.svg", "cell", "(1, 3), world (3840, 6480); Back (−1, 0) to \"CCTV Room\"",
           "One shelf of the bookcase up close: seven tall books in seven colours out of order, a brass rail above and "
           "a plain panel behind them.")
    s = Svg(tag="bbk")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#2a1d15"), (1, "#140e0a")]))
    s.rect(300, 120, 1160, 840, s.lg([(0, "#4a3426"), (1, "#2a1d15")], "0%", "0%", "100%", "0%"), "#0c0806", 4)
    s.rect(340, 200, 1080, 560, "#120c08")
    s.rect(340, 760, 1080, 40, "#5a3d28", "#0c0806", 2)
    s.rect(340, 180, 1080, 20, GOLD[1])
    spot(s, 880, 0, 780, 700, op=0.12, pool=False)
    vignette(s, 0.6)
    F.save_bg(s)
    F.answer("book start", BOOK_START, "the bookcase's books at the start: the colour (0 red .. 6 violet, the place it belongs in) "
             "of the book standing in each place, left to right")
    for i in range(7):
        ci = BOOK_START[i]

        def b(s, ci=ci, i=i):
            books_row(s, [ci], 540 + i * 96, 760)
        F.sprite("book_%d" % i, b, (538 + i * 96, 440, 88, 322), "book in place %d at the start: colour %d (%s)" % (i, ci, BOOK_COLOURS[ci]))
        F.hot("book place %d (`BookcasePuzzle`)" % i, 582 + i * 96, 601, 88, 300, "—", name="Book %d" % i)

    def solved(s):
        s.rect(340, 200, 1080, 560, "#120c08")
        books_row(s, list(range(7)), 540, 760)
        s.rect(400, 560, 100, 90, "#0a0a0a", "#3a3a3a", 3, rx=6)
        s.rect(420, 590, 20, 30, "#8a9496"); s.rect(460, 590, 20, 30, "#8a9496")
    F.sprite("bookcase_solved", solved, (340, 200, 1080, 560), "`bookcases[1]`: the books in order and a power socket uncovered at the left (the laptop's power)", shown=False)
    F.note("Correct order, left to right: red, orange, yellow, green, teal, blue, violet (colour indices 0..6) — the CCTV bookcase picture shows it. Start order %s." % BOOK_START)


def laptop():
    F.view("Laptop", "laptop.svg", "cell", "(2, 3), world (7680, 6480); Back (−2, 0) to \"CCTV Room\"",
           "The laptop open on the desk: a dark lock screen with four digit wheels and an unlock key.")
    s = Svg(tag="blp")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#1e2224"), (1, "#0e1012")]))
    s.poly([(260, 980), (1460, 980), (1560, 1080), (160, 1080)], "#3a3e44", "#0a0a0a", 3)
    s.rect(340, 120, 1040, 760, "#1a1e24", "#050505", 6, rx=24)
    s.rect(380, 160, 960, 680, s.lg([(0, "#0a1830"), (1, "#04080e")]), "#000000", 3)
    s.poly([(340, 880), (1380, 880), (1460, 980), (260, 980)], "#2a2e34", "#0a0a0a", 3)
    for r in range(3):
        for c in range(12):
            s.rect(400 + c * 76 + r * 10, 894 + r * 26, 64, 20, "#1a1c20", rx=3)
    s.circle(860, 300, 50, None, "#5a7aa0", 4)
    s.rect(836, 300, 48, 44, "#5a7aa0", rx=6)
    for i in range(4):
        s.rect(560 + i * 160, 420, 120, 170, "#0e1a2e", "#3a5a80", 3, rx=12)
        s.poly([(600 + i * 160, 410), (640 + i * 160, 410), (620 + i * 160, 392)], "#5a7aa0")
    s.rect(740, 650, 240, 70, "#1a3a60", "#5a8ac0", 3, rx=14)
    s.poly([(900, 670), (930, 685), (900, 700)], "#cfe4ff")
    vignette(s, 0.5)
    F.save_bg(s)
    for i in range(4):
        F.hot("digit wheel %d (`LaptopPassword`)" % i, 620 + i * 160, 505, 120, 170, "—", name="Wheel %d" % i)
    F.hot("unlock key (`LaptopUnlockButton`)", 860, 685, 240, 70, "—", name="Unlock Key")
    for d in range(10):
        F.sprite("laptop_digit_%d" % d, lambda s, d=d: digit(s, str(d), 590, 455, 100, "#cfe4ff", 8, w=60, font="hall"), (580, 445, 80, 120),
                 "digit %d of a wheel; one copy on each wheel's click area (`Wheel 0..3`)" % d, shown=(d == 0))

    def wrong(s):
        s.rect(380, 160, 960, 680, "#3a0a10")
        s.circle(860, 440, 120, None, "#ff6a6a", 14)
        s.line(780, 360, 940, 520, "#ff6a6a", 14, cap="round"); s.line(940, 360, 780, 520, "#ff6a6a", 14, cap="round")
    F.sprite("laptop_wrong", wrong, (380, 160, 960, 680), "`WrongPassword`: the wrong-password screen (click it away)", shown=False)

    def welcome(s):
        s.rect(380, 160, 960, 680, s.lg([(0, "#1a4a6a"), (1, "#0a2030")]))
        s.circle(860, 400, 110, None, "#7ad8b8", 12)
        s.path("M800 400 l40 40 l80 -90", None, "#7ad8b8", 14)
        for k in range(6):
            cx, cy = 610 + (k % 3) * 60, 640 + (k // 3) * 60
            s.circle(cx, cy, 22, None, "#cfe4ff", 3, op=0.7)
        s.rect(860, 620, 260, 20, "#cfe4ff", op=0.4, rx=6); s.rect(860, 660, 200, 20, "#cfe4ff", op=0.3, rx=6)
    F.sprite("laptop_welcome", welcome, (380, 160, 960, 680), "`welcome`: unlocked desktop with a tick and the rotor icon (maintenance lock released)", shown=False)

    def off(s):
        s.rect(380, 160, 960, 680, "#030405")
        s.circle(860, 500, 40, None, "#2a2e34", 6)
        s.line(860, 450, 860, 500, "#2a2e34", 6, cap="round")
    F.sprite("laptop_no_power", off, (380, 160, 960, 680), "`Laptop No Power`: black, shown until the bookcase uncovers the socket; it takes the clicks and says so (message 440)")


def rotor_drawing(s, x, y, w, h, goal):
    s.rect(x, y, w, h, s.lg([(0, "#1a3a6a"), (1, "#0e2244")], "0%", "0%", "100%", "100%"))
    for i in range(0, int(w), 40):
        s.line(x + i, y, x + i, y + h, "#cfe4ff", 1, op=0.12, cap="round")
    for j in range(0, int(h), 40):
        s.line(x, y + j, x + w, y + j, "#cfe4ff", 1, op=0.12, cap="round")
    for i, g in enumerate(goal):
        cx = x + w * (0.22 + (i % 3) * 0.28)
        cy = y + h * (0.33 + (i // 3) * 0.38)
        r = min(w, h) * 0.12
        s.circle(cx, cy, r, None, "#e8f2ff", 3)
        for t in range(6):
            a = math.radians(-90 + 60 * t)
            s.line(cx + r * 0.85 * math.cos(a), cy + r * 0.85 * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), "#e8f2ff", 2, cap="round")
        a = math.radians(-90 + 60 * g)
        s.line(cx, cy, cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), "#ffe27a", 6, cap="round")
        s.circle(cx, cy, 6, "#ffe27a")


def rotor_hint():
    F.view("Pattern Rotor Hint", "pattern_rotor_hint.svg", "cell", "(3, 3), world (11520, 6480); Back (−3, 0) to \"CCTV Room\"",
           "The framed blueprint read close: six dials with their pointers drawn in yellow — the rotor's goal.")
    s = Svg(tag="bph")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#151b1c"), (1, "#202a2b")]))
    x, y, w, h = frame(s, 300, 110, 1140, 820, border=40)
    rotor_drawing(s, x, y, w, h, F.answer("rotor goal", ROTOR_GOAL, "the framed blueprint's six dials: the pattern rotor's goal, as on the second floor's fish plaque"))
    spot(s, 870, 0, 100, 900, op=0.1, pool=False)
    vignette(s, 0.6)
    F.save_bg(s)
    F.note("Goal drawn: spokes 0..5 (top row left to right, then bottom row) at positions %s; position p points 60° × p clockwise from straight up. Reachable from all zeros: button 1 once, 2 twice, 3 three times, 4 four times." % ROTOR_GOAL)


def door_view():
    F.view("Maintenance Room Door", "maintenance_door.svg", "cell", "(4, 3), world (15360, 6480); Back (−4, 0) to \"CCTV Room\"",
           "The maintenance door close: a heavy steel sliding door striped in yellow and black, and on the wall beside "
           "it a round lock panel of six dials.")
    s = Svg(tag="bmd")
    room(s, "cctv", wains=0, floor_boards=False, tiles=True)
    tube_light(s, 500, 300)
    s.rect(380, 160, 760, 680, "#0a0c0c", "#000000", 4)
    s.rect(350, 130, 820, 40, "#c8a020", "#3a3008", 2)
    for i in range(14):
        s.poly([(360 + i * 60, 130), (390 + i * 60, 130), (370 + i * 60, 170), (340 + i * 60, 170)], "#1a1a1a")
    s.rect(1280, 380, 260, 260, "#2a3032", "#050707", 4, rx=20)
    for i in range(6):
        cx, cy = 1330 + (i % 3) * 80, 470 + (i // 3) * 90
        s.circle(cx, cy, 28, "#1a1e20", "#8a9496", 2)
        F.point("Panel Dial %d" % i, cx, cy)   # the scene stands its pointer here
    wall_glow(s, 1410, 510, 260, color="#a9e0d8", op=0.12)
    vignette(s, 0.6)
    F.save_bg(s)
    F.hot("the lock panel", 1410, 510, 260, 260, '"Pattern Rotor" (CameraMove 1, 0)')

    def slide(s):
        s.rect(380, 160, 760, 680, s.lg([(0, "#5a6466"), (0.5, "#7a8486"), (1, "#3a4244")], "0%", "0%", "100%", "0%"), "#0a0c0c", 3)
        for i in range(7):
            s.line(400, 220 + i * 90, 1120, 220 + i * 90, "#2a3032", 4, cap="round")
        s.rect(1080, 440, 30, 120, "#2a3032", rx=6)
        s.rect(380, 160, 760, 30, "#c8a020", op=0.8)
    F.sprite("maintenance_door_slide", slide, (380, 160, 760, 680), "`doors[0]`: the sliding door, closed; slides up 607 px into the wall to open, clipped by its frame (it stays up once the lock is open)")


def rotor():
    F.view("Pattern Rotor", "pattern_rotor.svg", "cell", "(5, 3), world (19200, 6480); Back (−1, 0) to \"Maintenance Room Door\"",
           "The lock panel filling the view: six round dials, each with a pointer, in two rows, and under them four "
           "brass push buttons. A small red button in the corner is the give-up.")
    s = Svg(tag="bpr")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#151b1c"), (1, "#202a2b")]))
    s.rect(420, 160, 880, 820, "#000000", op=0.4, rx=40)
    s.rect(400, 140, 880, 820, s.lg([(0, "#3a4244"), (1, "#1a1e20")], "0%", "0%", "100%", "100%"), "#050707", 5, rx=40)
    for (cx, cy) in DIALS:
        s.circle(cx, cy, 92, "#0e1214", "#8a9496", 4)
        for t in range(6):
            a = math.radians(-90 + 60 * t)
            s.line(cx + 76 * math.cos(a), cy + 76 * math.sin(a), cx + 88 * math.cos(a), cy + 88 * math.sin(a), "#cfe4ff", 4, cap="round")
    for b in range(4):
        s.circle(580 + b * 170, 860, 50, "#1a1e20", "#050707", 3)
        for k in range(b + 1):
            s.circle(560 + b * 170 + k * 12 - b * 6 + 20, 790, 4, "#cfe4ff", op=0.7)
    vignette(s, 0.5)
    F.save_bg(s)
    for i, (cx, cy) in enumerate(DIALS):
        def sp(s, cx=cx, cy=cy):
            s.line(cx, cy, cx, cy - 70, "#0a0a0a", 20, cap="round")
            s.line(cx, cy, cx, cy - 70, "#ffe27a", 12, cap="round")
            s.circle(cx, cy, 20, GOLD[1], "#2a1c08", 3)
        F.sprite("rotor_spoke_%d" % i, sp, (cx - 80, cy - 80, 160, 160), "`spokes[%d]`: pointer at position 0 (up); rotates about its centre, the dial's" % i)
    for b in range(4):
        def btn(s, b=b, pressed=False):
            s.circle(580 + b * 170, 860, 44, s.lg([(0, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "100%"), "#2a1c08", 3)
            s.circle(580 + b * 170, 860, 30, None, "#fff0c0", 2, op=0.5)
        F.sprite("rotor_button_%d" % (b + 1), btn, (530 + b * 170, 810, 100, 100), "button %d (`PatternRotorButton`, buttonId %d)" % (b + 1, b + 1))
        F.hot("button %d" % (b + 1), 580 + b * 170, 860, 100, 100, "—", name="Button %d" % (b + 1))
    F.sprite("rotor_button_shadow", lambda s: s.circle(580, 862, 44, "#000000", op=0.45), (536, 818, 88, 88), "`shadow`: the pressed look, one copy over a pressed button", shown=False)

    def give(s, armed=False):
        s.circle(1200, 220, 34, "#8a1010" if not armed else "#ff3a2a", "#2a0404", 3)
        s.circle(1200, 220, 22, None, "#ffb0b0", 2, op=0.6)
    F.sprite("rotor_giveup", give, (1160, 180, 80, 80), "`giveUpButton` (object `Rotor Give Up`, shown by the fish plaque's trigger once its pattern has been seen)", shown=False)
    F.sprite("rotor_giveup_armed", lambda s: give(s, True), (1160, 180, 80, 80), "`shadow` of the give-up: armed", shown=False)
    F.hot("give-up button (`PatternRotorGiveUp`)", 1200, 220, 80, 80, "—")

    def opened(s):
        s.rect(400, 140, 880, 820, "#000000", op=0.35, rx=40)
        for (cx, cy) in DIALS:
            s.circle(cx, cy, 92, None, "#7ad8b8", 6)
        s.circle(840, 560, 60, s.rg([(0, "#7ad8b8", 0.6), (1, "#7ad8b8", 0)], 840, 560, 60, user=True))
    F.sprite("rotor_open", opened, (400, 140, 880, 820), "`patternRotors[1]`: the opened lock (dials glow green)", shown=False)
    F.note("Button groups (fixed by the game): 1 → spokes 2, 3, 4; 2 → 0, 2; 3 → 0, 1, 3; 4 → 1, 5. The dots above each button count its number.")


def main():
    room_view(); bookcase(); laptop(); rotor_hint(); door_view(); rotor()
    F.write_doc(os.path.join(DOCS, "cctv.md"),
                "## Answers drawn here\n\n- Bookcase order: rainbow, red to violet.\n- Pattern rotor goal: %s (also on second/fish_rotor_hint.svg).\n"
                "- Laptop password: the tear marks of the plush doll (third.md), 2719.\n\nWritten by `assets/art/museum/cctv/draw_cctv.py` from the same data as `cctv/layout.json`, which the scenes read. Regenerate everything: `python3 tools/regenerate.py`.\n" % ROTOR_GOAL, numbers=False)
    return F.preview()


if __name__ == "__main__":
    for p in main():
        print(p)
