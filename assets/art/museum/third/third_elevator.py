"""The service elevator behind the haunted doll room and its security card reader."""
import math

from artkit import GOLD, PALETTES, Svg, WARM, room, vignette
from third_shell import F


# --------------------------------------------------------------- elevator and card reader
ELEV_CX, ELEV_TOP, ELEV_BOT = 900, 220, 900   # door opening: x 565..1235 (two leaves of 335)


def elevator():
    F.view("Elevator", "elevator.svg", "cell, fixed", "(6, 2), world (23040, 4320); Back (−2, −6) to \"Haunted Doll Room\"",
           "The service elevator: an art-deco brass frame with a floor dial above, two sliding doors and behind them a "
           "folding cage door and the lit car. The card reader to its right leads to its own close-up.")
    s = Svg(tag="b3el")
    room(s, "third", wains=0)
    s.rect(0, 54, 1920, 770, s.lg([(0, "#1e1c2c"), (1, "#2a2638")]))
    for x in range(0, 1920, 160):
        s.rect(x, 54, 2, 770, "#000000", op=0.25)
    # the car behind everything (seen when the doors open)
    x0, x1 = ELEV_CX - 335, ELEV_CX + 335
    s.rect(x0, ELEV_TOP, 670, ELEV_BOT - ELEV_TOP, s.lg([(0, "#5a4a3a"), (1, "#2a2018")]))
    s.rect(x0 + 40, ELEV_TOP + 40, 590, 420, s.lg([(0, "#6a5a46"), (1, "#3a3024")], "0%", "0%", "100%", "0%"), "#1a140e", 2)
    for k in range(3):
        s.rect(x0 + 60 + k * 190, ELEV_TOP + 60, 170, 380, None, "#8a7456", 2, op=0.6)
    s.rect(x0 + 20, ELEV_TOP + 500, 630, 14, GOLD[1])
    s.poly([(x0, ELEV_BOT), (x1, ELEV_BOT), (x1 - 60, ELEV_BOT - 90), (x0 + 60, ELEV_BOT - 90)], "#3a2a1a")
    s.ellipse(ELEV_CX, ELEV_TOP + 20, 200, 16, "#fff0c8", op=0.7)
    s.poly([(ELEV_CX - 200, ELEV_TOP + 20), (ELEV_CX + 200, ELEV_TOP + 20), (x1, ELEV_BOT), (x0, ELEV_BOT)], s.lg([(0, WARM, 0.25), (1, WARM, 0.05)]))
    # the frame
    s.rect(x0 - 70, ELEV_TOP - 110, 810, 110, s.lg([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), "#2a1c08", 3)
    s.rect(x0 - 70, ELEV_TOP, 70, ELEV_BOT - ELEV_TOP, s.lg([(0, GOLD[2]), (0.5, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"), "#2a1c08", 3)
    s.rect(x1, ELEV_TOP, 70, ELEV_BOT - ELEV_TOP, s.lg([(0, GOLD[2]), (0.5, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"), "#2a1c08", 3)
    for i in range(7):
        a = math.radians(180 + i * 30)
        s.line(ELEV_CX, ELEV_TOP - 20, ELEV_CX + 90 * math.cos(a), ELEV_TOP - 20 + 90 * math.sin(a), "#3a2a10", 3, cap="round")
    s.path("M%d %d A90 90 0 0 1 %d %d" % (ELEV_CX - 90, ELEV_TOP - 20, ELEV_CX + 90, ELEV_TOP - 20), None, "#3a2a10", 4)
    for i, lx in enumerate((ELEV_CX - 160, ELEV_CX + 160)):
        s.circle(lx, ELEV_TOP - 55, 20, "#2a1c10", "#3a2a10", 3)   # floor lights (lit ones are sprites)
        for k in range(3 + i):
            s.rect(lx - 10 + (k % 2) * 12, ELEV_TOP - 65 + (k // 2) * 12, 8, 8, "#4a3a22")
    s.rect(0, ELEV_BOT, 1920, 180, s.lg([(0, "#1c1618"), (1, "#2e2426")]))
    s.rect(x0 - 90, ELEV_BOT - 6, 850, 16, "#4a3a26")
    # small reader beside the doors (the second pair of lights)
    s.rect(1360, 500, 90, 150, "#1a1a22", "#050508", 3, rx=8)
    s.rect(1374, 560, 62, 8, "#050508")
    s.circle(1390, 530, 9, "#3a1010"); s.circle(1420, 530, 9, "#103a10")
    vignette(s, 0.6)
    F.save_bg(s)
    F.hot("card reader beside the doors", 1405, 575, 110, 170, '"Elevator Security Card Reader" (CameraMove 1, 0)')

    def passenger(s):
        cx = ELEV_CX
        s.ellipse(cx, ELEV_BOT - 92, 90, 14, "#000000", op=0.4)
        s.path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (cx - 90, ELEV_BOT - 92, cx - 100, ELEV_TOP + 330, cx - 60, ELEV_TOP + 270, cx + 60, ELEV_TOP + 270, cx + 100, ELEV_TOP + 330, cx + 90, ELEV_BOT - 92), "#14141c")
        s.circle(cx, ELEV_TOP + 220, 56, "#14141c")
    F.sprite("elevator_character", passenger, (ELEV_CX - 110, ELEV_TOP + 160, 220, ELEV_BOT - ELEV_TOP - 230), "`character`: the passenger's silhouette in the car during the ride up", shown=False)
    def cage(s):
        for k in range(12):
            xx = x0 + 10 + k * 56
            s.line(xx, ELEV_TOP + 20, xx, ELEV_BOT - 10, "#1a1410", 7, cap="round")
            s.line(xx, ELEV_TOP + 20, xx, ELEV_BOT - 10, GOLD[1], 3, cap="round")
        for k in range(11):
            xa = x0 + 10 + k * 56
            s.line(xa, ELEV_TOP + 40, xa + 56, ELEV_BOT - 30, GOLD[2], 2.5, op=0.8, cap="round")
            s.line(xa + 56, ELEV_TOP + 40, xa, ELEV_BOT - 30, GOLD[2], 2.5, op=0.8, cap="round")
        s.rect(x0, ELEV_TOP + 10, 670, 16, GOLD[1], "#2a1c08", 2)
        s.rect(x0, ELEV_BOT - 24, 670, 16, GOLD[1], "#2a1c08", 2)
    F.sprite("elevator_cage_door", cage, (x0, ELEV_TOP + 10, 670, ELEV_BOT - ELEV_TOP - 18), "`cageDoor`: the inner lattice door; closed here, it rises by 606 local units to open (draw elevator_header over it)")

    def header(s):
        s.rect(x0 - 70, 0, 810, ELEV_TOP, s.lg([(0, "#1e1c2c"), (1, "#2a2638")], 0, 54, 0, 824, user=True))
        s.rect(x0 - 70, 0, 810, 46, "#0c1017")
        s.rect(x0 - 70, 46, 810, 8, PALETTES["third"][6], op=0.8)
        s.rect(x0 - 70, 54, 810, 6, "#080a10")
        for xx in range(640, 1300, 160):
            s.rect(xx, 54, 2, ELEV_TOP - 54, "#000000", op=0.25)
        s.rect(x0 - 70, ELEV_TOP - 110, 810, 110, s.lg([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), "#2a1c08", 3)
        for i in range(7):
            a = math.radians(180 + i * 30)
            s.line(ELEV_CX, ELEV_TOP - 20, ELEV_CX + 90 * math.cos(a), ELEV_TOP - 20 + 90 * math.sin(a), "#3a2a10", 3, cap="round")
        s.path("M%d %d A90 90 0 0 1 %d %d" % (ELEV_CX - 90, ELEV_TOP - 20, ELEV_CX + 90, ELEV_TOP - 20), None, "#3a2a10", 4)
        for i, lx in enumerate((ELEV_CX - 160, ELEV_CX + 160)):
            s.circle(lx, ELEV_TOP - 55, 20, "#2a1c10", "#3a2a10", 3)
    F.sprite("elevator_header", header, (x0 - 70, 0, 810, ELEV_TOP), "the wall and brass lintel above the doorway, drawn over the cage door so it vanishes upward")

    def leaf(s, left):
        lx = x0 if left else ELEV_CX
        s.rect(lx, ELEV_TOP, 335, ELEV_BOT - ELEV_TOP, s.lg([(0, "#8a7a6a"), (0.5, "#c8b8a0"), (1, "#6a5a4a")], "0%", "0%", "100%", "0%"), "#2a2018", 3)
        s.rect(lx + 30, ELEV_TOP + 40, 275, ELEV_BOT - ELEV_TOP - 80, None, "#4a3a2a", 3)
        s.path("M%d %d l80 120 l-80 120 l-80 -120 z" % (lx + 167, ELEV_TOP + 220), None, "#5a4a34", 4)
        s.line(lx + (330 if left else 5), ELEV_TOP, lx + (330 if left else 5), ELEV_BOT, "#1a1410", 3, cap="round")
    F.sprite("elevator_door_left", lambda s: leaf(s, True), (x0, ELEV_TOP, 335, ELEV_BOT - ELEV_TOP), "`elevatorDoors[0]`: left sliding door; closed when centred at (732.5, 560), i.e. local −167.5 from the doorway centre (900, 560)")
    F.sprite("elevator_door_right", lambda s: leaf(s, False), (ELEV_CX, ELEV_TOP, 335, ELEV_BOT - ELEV_TOP), "`elevatorDoors[1]`: right sliding door; closed at (1067.5, 560)")

    def needle(s):
        s.line(ELEV_CX, ELEV_TOP - 20, ELEV_CX - 70, ELEV_TOP - 60, "#b8202a", 5, cap="round")
        s.circle(ELEV_CX, ELEV_TOP - 20, 10, GOLD[0], "#2a1c08", 2)
    F.sprite("elevator_dial_needle", needle, (ELEV_CX - 80, ELEV_TOP - 70, 100, 64), "floor dial needle; rotate about (900, 200) (left = 3rd floor, right = 4th floor)")
    for i, lx in enumerate((ELEV_CX - 160, ELEV_CX + 160)):
        def lit(s, lx=lx):
            s.circle(lx, ELEV_TOP - 55, 40, s.rg([(0, WARM, 0.7), (1, WARM, 0)], lx, ELEV_TOP - 55, 40, user=True))
            s.circle(lx, ELEV_TOP - 55, 17, "#ffe8a0")
        F.sprite("elevator_light_%d" % (3 + i), lit, (lx - 40, ELEV_TOP - 95, 80, 80), "floor light %s lit (%s)" % (3 + i, "this floor" if i == 0 else "the floor above"), shown=(i == 0))

    for k, col in ((0, "#ff3a2a"), (1, "#3aff6a")):
        def small(s, col=col, k=k):
            x = 1390 + k * 30
            s.circle(x, 530, 18, s.rg([(0, col, 0.6), (1, col, 0)], x, 530, 18, user=True))
            s.circle(x, 530, 8, col)
        F.sprite("elevator_reader_%s" % ("red" if k == 0 else "green"), small, (1372 + k * 30, 512, 36, 36),
                 "`cardReaderlights[%d]`: the small reader's %s light" % (2 + k, "red" if k == 0 else "green"), shown=(k == 0))
    F.note("Door geometry in design pixels: doorway x 565..1235, y 220..900, centre (900, 560); each leaf 335 × 680. With the doors' parent at the doorway centre and scaled so one local unit is one design pixel, the closed poses ±167.5 and the travel `elevatorDoorMoveX` 335 of the elevator match this art. The cage door rises out of sight behind `elevator_header` (606 px travel from −4 to 602 local, y up).")
    F.note("Draw order: background, elevator_character, elevator_cage_door, elevator_header, door leaves, lights and needle.")


def card_reader():
    F.view("Elevator Security Card Reader", "card_reader.svg", "cell, fixed", "(7, 2), world (26880, 4320); Back (−1, 0) to \"Elevator\"",
           "Close-up of the security card reader on the brass panel: a card slot, a keypad grille and two lamps.")
    s = Svg(tag="b3cr")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#1e1c2c"), (1, "#2a2638")]))
    s.rect(0, 0, 300, 1080, s.lg([(0, GOLD[2]), (0.5, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"), "#2a1c08", 3)
    s.rect(560, 160, 600, 780, "#000000", op=0.4, rx=30)
    s.rect(540, 140, 600, 780, s.lg([(0, "#2a2a36"), (1, "#121218")], "0%", "0%", "100%", "100%"), "#050508", 4, rx=30)
    s.rect(560, 160, 560, 740, None, "#4a4a5a", 2, rx=22, op=0.6)
    s.rect(620, 520, 440, 40, "#050508", "#3a3a4a", 3, rx=8)
    s.rect(640, 532, 400, 16, "#000000")
    s.poly([(780, 600), (900, 600), (840, 650)], "#6a6a7a")
    for r in range(3):
        for c in range(5):
            s.circle(700 + c * 70, 720 + r * 50, 12, "#0a0a10", "#3a3a4a", 2)
    for k in range(2):
        s.circle(740 + k * 200, 300, 60, "#0a0a10", "#3a3a4a", 4)
        s.circle(740 + k * 200, 300, 40, "#3a1010" if k == 0 else "#103a10")
    s.circle(840, 420, 30, None, "#6a6a7a", 3)
    s.path("M826 420 q14 -18 28 0 M820 410 q20 -30 40 0", None, "#6a6a7a", 3)
    vignette(s, 0.6)
    F.save_bg(s)
    F.hot("card slot (`ElevatorManager`: use Key card)", 840, 540, 460, 120, 'ride up to "CCTV Room"')
    for k, col in ((0, "#ff3a2a"), (1, "#3aff6a")):
        def lamp(s, col=col, k=k):
            x = 740 + k * 200
            s.circle(x, 300, 90, s.rg([(0, col, 0.55), (1, col, 0)], x, 300, 90, user=True))
            s.circle(x, 300, 40, col)
            s.circle(x - 12, 288, 10, "#ffffff", op=0.6)
        F.sprite("reader_%s" % ("red" if k == 0 else "green"), lamp, (650 + k * 200, 210, 180, 180),
                 "`cardReaderlights[%d]`: %s lamp" % (k, "red (idle, shown at start)" if k == 0 else "green (card accepted)"), shown=(k == 0))
