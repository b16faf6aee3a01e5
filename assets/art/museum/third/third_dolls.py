"""The dolls: the doll-shelf signpost, the doll hall (3rd Exhibition Hall 1) with its shelf and the plush
doll, and the haunted doll room behind the taped door."""
from artkit import GOLD, Svg, case, digit, f, glyph_plate, room, spot, vignette
from third_shell import F, TEAR_DIGITS


# --------------------------------------------------------------- signpost
def doll_face(s, cx, cy, k, eye, body="#e8b0c0"):
    s.circle(cx, cy, 24 * k, "#f8e8dc", "#4a3a3a", 1.5)
    s.path("M%s %s q%s %s %s 0" % (f(cx - 24 * k), f(cy - 4 * k), f(24 * k), f(-40 * k), f(48 * k)), body, "#4a3a3a", 1.2)
    for dx in (-9, 9):
        ex, ey = cx + dx * k, cy + 2 * k
        if eye == 1:
            s.circle(ex, ey, 4 * k, "#1a1a2a")
        elif eye == 2:
            s.line(ex - 5 * k, ey - 4 * k, ex + 5 * k, ey + 4 * k, "#1a1a2a", 2 * k, cap="round"); s.line(ex - 5 * k, ey + 4 * k, ex + 5 * k, ey - 4 * k, "#1a1a2a", 2 * k, cap="round")
        elif eye == 3:
            s.circle(ex, ey, 5 * k, None, "#1a1a2a", 2 * k)
        else:
            s.path("M%s %s q%s %s %s 0" % (f(ex - 5 * k), f(ey + 2 * k), f(5 * k), f(-8 * k), f(10 * k)), None, "#1a1a2a", 2 * k)
    s.path("M%s %s q%s %s %s 0" % (f(cx - 5 * k), f(cy + 12 * k), f(5 * k), f(4 * k), f(10 * k)), None, "#a83a4a", 1.5 * k)


EYE_SOLUTION = [[1, 2, 3, 4], [3, 4, 1, 2], [2, 1, 4, 3], [4, 3, 2, 1]]   # the signpost's example
SHELF_SOLUTION = [[2, 1, 4, 3], [4, 3, 2, 1], [1, 4, 3, 2], [3, 2, 1, 4]]
SHELF_START = [[2, 3, 1, 4], [4, 2, 3, 1], [None, 4, 2, 3], [3, 4, 1, 2]]   # None: the teddy's place
SHELF_LOCKED = [(0, 0), (1, 3), (3, 2), (2, 1)]
TEDDY = (2, 0)


def signpost():
    F.view("Doll Sorting Signpost", "doll_signpost.svg", "cell", "(8, 2), world (30720, 4320); Back (−8, −6) to \"3rd Exhibition Hall 1\"",
           "The signboard of the doll shelf, read close: a 4 × 4 grid drawn in four colours of ink showing four kinds of "
           "doll eyes, each row, each column and each corner square holding every kind once, and the four eye kinds in "
           "a legend below.")
    s = Svg(tag="b3sp")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#17152a"), (1, "#28253f")]))
    s.rect(330, 60, 1060, 960, "#000000", op=0.4, rx=18)
    s.rect(310, 40, 1060, 960, s.lg([(0, "#5a4030"), (1, "#3a281a")], "0%", "0%", "100%", "100%"), "#140d08", 4, rx=18)
    s.rect(350, 80, 980, 880, s.lg([(0, "#efe6cc"), (1, "#d0c4a0")]), "#6a5a3a", 2, rx=8)
    gx, gy, c = 560, 150, 140
    for r in range(4):
        for col in range(4):
            s.rect(gx + col * c, gy + r * c, c, c, "#fffaf0" if (r // 2 + col // 2) % 2 == 0 else "#f0e4c8", "#8a7a5a", 1.5)
            doll_face(s, gx + col * c + c / 2, gy + r * c + c / 2 + 10, 1.8, EYE_SOLUTION[r][col])
    s.rect(gx, gy, 4 * c, 4 * c, None, "#3a2a1a", 5)
    s.line(gx + 2 * c, gy, gx + 2 * c, gy + 4 * c, "#3a2a1a", 5, cap="round")
    s.line(gx, gy + 2 * c, gx + 4 * c, gy + 2 * c, "#3a2a1a", 5, cap="round")
    for k in range(4):
        doll_face(s, 560 + k * 150 + 60, 820, 1.6, k + 1)
    s.rect(520, 750, 640, 150, None, "#8a7a5a", 2, rx=10)
    spot(s, 840, 0, 40, 900, op=0.08, pool=False)
    vignette(s, 0.6)
    F.save_bg(s)
    F.note("The example grid is a valid arrangement but not the shelf's start; the shelf's locked givens must leave exactly one solution.")


# --------------------------------------------------------------- halls
SHELF = (400, 300, 1020, 560)   # x, y, w, h of the 4x4 grid area inside the case


def hall1():
    F.view("3rd Exhibition Hall 1", "hall1.svg", "cell, picture B3[4]", "(0, −4), world (0, −8640); Back (1, 6) to \"3rd Corridor\"",
           "The doll hall: a great glass-fronted cabinet of sixteen dolls in a 4 × 4 grid with a brass lock, a plush "
           "doll sitting on top of it, and a signboard on a stand to the left.")
    s = Svg(tag="b3h1")
    room(s, "third")
    spot(s, 910, 62, 880, 900, op=0.1)
    x, y, w, h = SHELF
    s.rect(x - 40, y - 40, w + 80, h + 90, s.lg([(0, "#5a3a2a"), (1, "#2a1a12")], "0%", "0%", "100%", "100%"), "#0c0806", 4, rx=6)
    s.rect(x - 60, y - 70, w + 120, 36, "#4a3020", "#0c0806", 3)
    s.rect(x - 50, y + h + 50, w + 100, 40, "#3a281a", "#0c0806", 3)
    cw, ch = w / 4.0, h / 4.0
    for r in range(4):
        for c in range(4):
            s.rect(x + c * cw + 6, y + r * ch + 6, cw - 12, ch - 12, s.lg([(0, "#2a1a22"), (1, "#140c10")]), "#0a0608", 2)
        s.rect(x, y + (r + 1) * ch - 8, w, 10, "#5a3a2a")
    s.line(x + w / 2, y - 40, x + w / 2, y + h + 50, "#1a0f0a", 6, cap="round")
    s.line(x - 40, y + h / 2, x + w + 40, y + h / 2, "#1a0f0a", 6, cap="round")
    # the teddy's empty place (row 2, column 0): a small rug
    s.ellipse(x + (TEDDY[1] + 0.5) * cw, y + (TEDDY[0] + 0.9) * ch, 60, 10, "#6a4a8a", op=0.6)
    for (r, c) in SHELF_LOCKED:   # brass studs: these places keep their doll
        s.circle(x + c * cw + 24, y + r * ch + 24, 11, s.lg([(0, GOLD[0]), (1, GOLD[2])]), "#2a1c08", 2)
        s.circle(x + c * cw + 21, y + r * ch + 21, 3.5, "#fff4c8", op=0.8)
    # signboard on a stand
    s.rect(120, 470, 200, 150, "#5a4030", "#140d08", 3, rx=6)
    s.rect(134, 484, 172, 122, "#efe6cc")
    for r in range(3):
        for c in range(3):
            s.rect(150 + c * 48, 494 + r * 36, 40, 30, None, "#8a7a5a", 1.5)
            s.circle(170 + c * 48, 509 + r * 36, 8, "#f8e8dc", "#4a3a3a", 1)
    s.line(220, 620, 220, 820, "#3a281a", 10, cap="round")
    s.ellipse(220, 822, 60, 10, "#000000", op=0.4)
    vignette(s)
    F.save_bg(s)
    F.zoom("Doll Sorting Shelf", 840, 590, 1100, 620, "the doll cabinet (F3[11]; fixed framing ×1.7 at (167.5, 119))", scale=1.7)
    F.hot("signboard", 220, 545, 210, 160, '"Doll Sorting Signpost" (CameraMove 8, 6)')
    for r in range(4):
        for c in range(4):
            F.hot("shelf slot r%d c%d (`ShelfSlot`), inside the shelf zoom" % (r, c), x + c * cw + cw / 2, y + r * ch + ch / 2, cw - 12, ch - 12, "—",
                  name="Shelf Slot %d%d" % (r, c))
    for r in range(4):
        for c in range(4):
            k = SHELF_START[r][c]
            if k is None:
                continue

            def dl(s, k=k, r=r, c=c):
                cx, cy = x + c * cw + cw / 2, y + r * ch + ch / 2 - 14
                s.path("M%d %d q-44 0 -48 80 l96 0 q-4 -80 -48 -80 z" % (cx, cy + 22), ["#c83a5a", "#3a6ad8", "#3aa86a", "#d8a83a"][k - 1], "#2a1a1a", 2)
                doll_face(s, cx, cy, 1.5, k)
            F.sprite("shelf_doll_%d%d" % (r, c), dl, (x + c * cw + cw / 2 - 52, y + r * ch + ch / 2 - 60, 104, 124),
                     "doll at row %d, column %d at the start, eye type %d%s" % (r, c, k, " (locked)" if (r, c) in SHELF_LOCKED else ""))

    def teddy(s):
        cx, cy = x + (TEDDY[1] + 0.5) * cw, y + (TEDDY[0] + 0.5) * ch + 10
        s.circle(cx - 26, cy - 40, 14, "#a8784a", "#3a2410", 2); s.circle(cx + 26, cy - 40, 14, "#a8784a", "#3a2410", 2)
        s.ellipse(cx, cy + 20, 36, 30, "#a8784a", "#3a2410", 2)
        s.circle(cx, cy - 20, 30, "#b8885a", "#3a2410", 2)
        s.circle(cx - 10, cy - 24, 4, "#1a1010"); s.circle(cx + 10, cy - 24, 4, "#1a1010")
        s.ellipse(cx, cy - 12, 8, 6, "#3a2410")
    F.sprite("teddy_bear", teddy, (x + (TEDDY[1] + 0.5) * cw - 46, y + (TEDDY[0] + 0.5) * ch - 70, 92, 130), "the teddy bear set in its place (row 2, column 0); it counts as eye type 1", shown=False)

    def glass(s, opened):
        if not opened:
            case(s, x - 30, y - 30, w + 60, h + 70)
            s.rect(x + w / 2 - 22, y + h / 2 - 28, 44, 56, s.lg([(0, GOLD[0]), (1, GOLD[2])]), "#2a1c08", 2, rx=6)
            s.circle(x + w / 2, y + h / 2 - 4, 7, "#1a1008")
        else:
            s.poly([(x - 30, y - 30), (x + 40, y - 10), (x + 40, y + h + 20), (x - 30, y + h + 40)], "#bcd8ff", "#cfe4ff", 2, op=0.25)
            s.poly([(x + w + 30, y - 30), (x + w - 40, y - 10), (x + w - 40, y + h + 20), (x + w + 30, y + h + 40)], "#bcd8ff", "#cfe4ff", 2, op=0.25)
    F.sprite("shelf_glass_closed", lambda s: glass(s, False), (x - 32, y - 32, w + 64, h + 74), "the locked glass front")
    F.sprite("shelf_glass_open", lambda s: glass(s, True), (x - 32, y - 32, w + 64, h + 74), "the glass front swung open (solved)", shown=False)

    # the unique plush doll sits on top of the cabinet
    px, py = 1300, 200

    def plush(s):
        s.ellipse(px, py + 30, 40, 36, "#8a9ad8", "#2a2a5a", 2)
        s.circle(px, py - 20, 34, "#9aaae8", "#2a2a5a", 2)
        s.circle(px - 26, py - 48, 12, "#9aaae8", "#2a2a5a", 2); s.circle(px + 26, py - 48, 12, "#9aaae8", "#2a2a5a", 2)
        s.circle(px - 12, py - 24, 5, "#1a1a2a"); s.line(px + 6, py - 28, px + 18, py - 20, "#1a1a2a", 3, cap="round"); s.line(px + 6, py - 20, px + 18, py - 28, "#1a1a2a", 3, cap="round")
    F.sprite("plush_doll", plush, (px - 50, py - 66, 100, 136), "the unique plush doll on the cabinet")

    def stitches(s):
        s.line(px - 20, py + 30, px + 20, py + 30, "#3a2a1a", 2, cap="round")
        for i in range(6):
            s.line(px - 18 + i * 7, py + 24, px - 16 + i * 7, py + 36, "#f0e8d0", 2, cap="round")
    F.sprite("plush_stitches", stitches, (px - 24, py + 20, 48, 20), "`DollStitchMarks`: the stitched seam on the plush doll's belly")

    F.answer("tear marks", [int(d) for d in TEAR_DIGITS],
             "the four digits in the plush doll's opened seam: the CCTV room's laptop password")

    def tears(s):
        s.ellipse(px, py + 32, 30, 20, "#1a1010")
        for j, ch_ in enumerate(TEAR_DIGITS):
            digit(s, ch_, px - 24 + j * 12, py + 24, 16, "#f0e8d0", 1.8, w=9, font="hall")
    F.sprite("plush_tear_marks", tears, (px - 32, py + 12, 64, 40), "`tearMarks`: the opened seam showing four digits %s in stuffing (the laptop password)" % TEAR_DIGITS, shown=False)
    # its way in is the doll's feet, where they hang into the shelf close-up; framed on the doll
    F.zoom("Unique Plush Doll", px, py + 90, 140, 60, "the plush doll's feet (F3[12], the `doolZoom`, shown after the shelf is solved)",
           scale=4, focus_y=py)
    F.note("Tear-mark digits drawn: %s — the laptop's `answer`." % TEAR_DIGITS)
    F.note("Eye types: 1 dot eyes (red dress), 2 cross-stitched eyes (blue), 3 ring eyes (green), 4 sleeping eyes (yellow). Signpost example: %s." % EYE_SOLUTION)
    F.note("Shelf: answer %s; start %s (None = the teddy's empty place at row 2, column 0, kind 1); studded (locked) places %s. The studs leave exactly this one answer (the scene generator checks it)." % (SHELF_SOLUTION, SHELF_START, SHELF_LOCKED))
    F.note("In the scene: `Third Floor/Hall 1/Picture/Shelf Slot RC` (`ShelfSlot`, its doll a child `Doll`, the teddy `Shelf Slot 20/Teddy Bear`), `Shelf Glass` / `Shelf Glass Open` (saved), the gated way `Unique Plush Doll`, `Plush Stitches` and `Plush Tear Marks` (saved). A continued game with the glass open puts the dolls in the answer.")


def doll_room():
    F.view("Haunted Doll Room", "haunted_doll_room.svg", "cell, picture B3[8]; long fade; fixed", "(4, −4), world (15360, −8640); Back (−2, 6) to 3rd-floor slot 2",
           "A small red-papered room behind the forbidden door. In the middle a tall glass case on a black base holds an "
           "antique porcelain doll; three empty jewel sockets are set in the base. On the right wall the brass door of "
           "the service elevator.")
    s = Svg(tag="b3hd")
    s.rect(0, 0, 1920, 820, s.lg([(0, "#1a0a10"), (0.6, "#3a141e"), (1, "#1a0a10")]))
    for x in range(0, 1920, 60):
        s.path("M%d 60 q14 30 0 60 q-14 30 0 60 q14 30 0 60 q-14 30 0 60 q14 30 0 60 q-14 30 0 60 q14 30 0 60 q-14 30 0 60 q14 30 0 60" % x, None, "#5a2a30", 2, op=0.35)
    s.rect(0, 0, 1920, 54, "#0a0406")
    s.rect(0, 820, 1920, 260, s.lg([(0, "#140a0a"), (1, "#2a1616")]))
    s.rect(0, 812, 1920, 14, "#0a0404")
    spot(s, 840, 54, 900, 560, color="#ffc8a0", op=0.16)
    # case: doll at (840, 636) for the fixed ×2 framing
    s.rect(660, 800, 360, 110, s.lg([(0, "#1a1418"), (1, "#0a0608")]), "#000000", 3)
    s.rect(650, 790, 380, 20, "#2a2026", "#000000", 2)
    s.rect(650, 300, 380, 18, "#2a2026", "#000000", 2)
    s.rect(670, 318, 340, 472, s.lg([(0, "#2a1a22"), (1, "#140a10")]))
    for i, (col) in enumerate(("#8a1a1a", "#1a2a8a", "#d8d8e8")):
        cx = 760 + i * 80
        s.circle(cx, 858, 22, "#050304", "#6a5a40", 3)
        s.circle(cx, 858, 12, col, op=0.25)
    glyph_plate(s, 840, 930, 140, 26, n=1, seed=21)
    # elevator door on the right wall
    s.rect(1400, 240, 340, 580, s.lg([(0, GOLD[2]), (0.5, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"), "#2a1c08", 3)
    s.rect(1430, 280, 140, 540, "#8a7a6a", "#2a2018", 2); s.rect(1570, 280, 140, 540, "#8a7a6a", "#2a2018", 2)
    s.circle(1570, 200, 30, "#2a1c10", GOLD[1], 4)
    s.line(1570, 200, 1548, 184, "#b8202a", 4, cap="round")
    s.rect(1760, 480, 50, 80, "#1a1a22", "#050508", 2, rx=6)
    vignette(s, 0.7)
    F.save_bg(s)
    F.zoom("Haunted Doll", 840, 636, 400, 420, "the doll in its case (fixed framing ×2 at (240, 574), the jewel sockets above "
           "the Back arrow; reached by the jewels, later F3[8])", scale=2, focus_y=696)
    F.zoom("Haunted Doll Jewel", 840, 858, 300, 90, "the three jewel sockets (F3[9])")
    F.hot("elevator doors", 1570, 540, 340, 580, '"Elevator" (CameraMove 2, 6)')
    for i in range(3):
        F.hot("jewel socket %d (`HauntedDollJewel`; red, blue, white ring)" % i, 760 + i * 80, 858, 50, 50, "—", name="Socket %d" % i)

    def doll(s, k):
        cx, cy = 840, 636
        dress = ["#e8d8e0", "#e8d8e0", "#3a0a14"][k]
        s.path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 40, cy - 40, cx + 40, cy - 40, cx + 90, cy + 150, cx - 90, cy + 150), dress, "#2a1a20", 2)
        s.path("M%d %d q90 30 180 0" % (cx - 90, cy + 150), None, "#f8f0f4", 6)
        s.circle(cx, cy - 80, 44, "#f8ece4" if k < 2 else "#d8c8c0", "#4a3a3a", 2)
        s.path("M%d %d q44 -80 88 0 q10 30 0 90 l-10 -70 q-34 -40 -68 0 l-10 70 q-10 -60 0 -90 z" % (cx - 44, cy - 90), "#3a1a10" if k < 2 else "#0a0404")
        s.circle(cx - 15, cy - 82, 8, "#ffffff"); s.circle(cx + 15, cy - 82, 8, "#ffffff")
        if k == 2:
            s.circle(cx - 15, cy - 82, 9, "#000000"); s.circle(cx + 15, cy - 82, 9, "#000000")
            s.path("M%d %d q20 14 40 0" % (cx - 20, cy - 56), None, "#8a0a0a", 4)
            s.path("M%d %d l4 30 M%d %d l-3 26" % (cx - 15, cy - 74, cx + 15, cy - 74), None, "#8a0a0a", 3)
        else:
            s.path("M%d %d q8 4 16 0" % (cx - 8, cy - 60), None, "#c86a7a", 2.5)
        s.ellipse(cx - 26, cy - 66, 8, 5, "#f0b0b8", op=0.6); s.ellipse(cx + 26, cy - 66, 8, 5, "#f0b0b8", op=0.6)
    for k in range(3):
        F.sprite("doll_%d" % k, lambda s, k=k: doll(s, k), (740, 500, 200, 300), "`dolls[%d]`: %s" % (k, ["the doll at rest", "the doll during the scene", "the changed doll"][k]), shown=(k == 0))
    for k in range(2):
        def pup(s, k=k):
            for dx in (-15, 15):
                s.circle(840 + dx + (3 if k == 0 else 0), 554 + (0 if k == 0 else 2), 4, "#2a4a8a" if k == 0 else "#8a0a0a")
        F.sprite("doll_pupil_%d" % k, pup, (818, 542, 44, 22), "`pupil[%d]`: %s" % (k, "the moving pupils (slide them sideways)" if k == 0 else "the pupils after the dark"), shown=(k == 0))

    def glass(s, opened):
        if not opened:
            case(s, 670, 318, 340, 472)
        else:
            s.poly([(670, 318), (560, 360), (560, 760), (670, 790)], "#bcd8ff", "#cfe4ff", 2, op=0.2)
    F.sprite("case_glass_closed", lambda s: glass(s, False), (666, 314, 348, 480), "`caseFrontGlass[0]`: the closed front glass")
    F.sprite("case_glass_open", lambda s: glass(s, True), (556, 314, 118, 480), "`caseFrontGlass[1]`: the glass swung open on its left hinge", shown=False)
    for i, col in enumerate(("#e02030", "#2050e0", "#f0f0ff")):
        def jewel(s, i=i, col=col):
            cx = 760 + i * 80
            s.poly([(cx - 12, 858), (cx, 842), (cx + 12, 858), (cx, 874)], s.lg([(0, "#ffffff"), (0.4, col), (1, col)], "0%", "0%", "100%", "100%"), "#1a1010", 1.5)
        F.sprite("jewel_%d" % i, jewel, (744 + i * 80, 840, 32, 36), "a jewel set in socket %d (%s); one object per socket and jewel item, as `jewels`" % (i, ["ruby", "sapphire", "moonstone"][i]), shown=False)

    def prints(s, k):
        for j in range(3):
            x = 1000 + k * 150 + j * 30
            y = 960 - k * 40 - (j % 2) * 18
            s.ellipse(x, y, 9, 15, "#6a0a0a", op=0.7, transform="rotate(70 %d %d)" % (x, y))
    for k in range(3):
        F.sprite("footprint_%d" % k, lambda s, k=k: prints(s, k), (970 + k * 150, 880 - k * 40, 110, 110), "`footprints[%d]`: small bloody footprints leading to the elevator" % k, shown=False)
    F.sprite("case_plaque", lambda s: glyph_plate(s, 840, 930, 140, 26, n=1, seed=22, bg="#2a1c1c"), (768, 915, 144, 30), "`caseFrontGlassText`: the plaque on the glass, hidden when the case opens")
    F.note("Saved objects other exhibits read (paths under `Third Floor/`): the doll's scene is done when `Haunted Doll Room/Picture/Doll` (the doll at rest) is hidden and `Haunted Doll Room/Picture/Footprint 0`..`2` are shown; the owl in the throat is `Sheep's Mouth/Picture/Sheep Mouth Hint`; the carving knife in the coat is `Hall 2/Picture/Wax Knife`. All are shown or hidden only by the scene, and kept in the save slot.")
    F.note("In the scene: `Jewel 0`..`2` (saved) over the click areas `Socket 0`..`2` (`HauntedDollJewel`, behind the close-up's way in), `Jewel Sockets` (`HauntedDollJewelManager`), `Case Glass` / `Case Glass Open` / `Case Plaque` (saved), `Doll`, `Doll Scene` (with the pupils `Pupils` and `Pupils After` as children, so they never outlive it) and `Doll Changed` (saved), and the doll's click area `Doll Click` (`HauntedDoll`).")
