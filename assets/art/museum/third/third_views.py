"""Slots 0 to 3, the floor's main views: the window and the first ghost, the corridor arch and the moon
chart, the stair landing with the taped door, the egg-cup table and the telescope."""
import math

from artkit import (GOLD, SAVE_BOX, Svg, WARM, arrow_icon, bench, digit, door, frame, glyph_plate, moon_beam,
    plinth, room, save_book, save_dark, save_lamp, save_point, sign, spot, stairs, stairs_icon, vignette,
    wall_glow, window)
from third_shell import CRATERS, F, TRUE_CRATER, ghost, slot_ghost


# --------------------------------------------------------------- slot 0
def slot0():
    F.view("3rd floor, main view 0", "slot0.svg", "main view (slot 0, B3[0])", "cell (0, 2), world (0, 4320)",
           "A tall arched window full of moon, a brass orrery on a plinth in a spotlight and a long bench. The first "
           "ghost of the ghost chain hovers by the window; a second ghost can drop past the glass (visibility scare).")
    s = Svg(tag="b30")
    room(s, "third")
    window(s, 220, 130, 320, 460, moon=(0.35, 0.3))
    s.path("M206 130 Q380 20 554 130 Z", "#3b2c22", "#0c0908", 3)
    s.path("M220 130 Q380 40 540 130 Z", "#1a2a56")
    moon_beam(s, 220, 130, 320, 460, lean=340, op=0.16)
    bench(s, 700, 760, 380)
    plinth(s, 1380, 600, 200, 220)
    s.circle(1380, 500, 54, s.lg([(0, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "100%"), "#2a1c08", 2)
    for r, a in ((90, 0.3), (120, 1.2), (150, 2.4)):
        s.ellipse(1380, 500, r, r * 0.28, None, GOLD[1], 2, op=0.8)
        s.circle(1380 + r * math.cos(a), 500 + r * 0.28 * math.sin(a), 10, "#8aa8e0", "#1a2440", 1.5)
    s.rect(1374, 554, 12, 46, GOLD[2])
    spot(s, 1380, 62, 820, 340, op=0.15)
    x, y, w, h = frame(s, 860, 200, 300, 220, border=16)
    s.rect(x, y, w, h, s.lg([(0, "#0e0e28"), (1, "#2a2050")]))
    for i in range(5):
        s.circle(x + 40 + i * 52, y + 70 + (i % 2) * 40, 12 + i * 3, "#e8e0c0", op=0.25 + i * 0.12)
    vignette(s)
    F.save_bg(s)
    slot_ghost("ghost_0", 640, 420, "first ghost of the chain (`GhostEvent`, shown from the start); clicking fades it and shows ghost_1 in slot 1",
               "ghost 0 (`GhostEvent` + `GhostWave`)", "shows ghost_1 in slot 1")

    def wghost(s):
        ghost(s, 380, 300, 0.9, 0.9)
    F.sprite("window_ghost", wghost, (310, 210, 140, 160), "`WindowGhost`: a ghost at the top of the window that drops past the glass the first time this view is really on screen, bounces, and rises out of sight", shown=True)
    F.note("In the scene: `Third Floor/Slot 0/Picture/Window Ghost` (saved; hidden when its scare has played, so it never plays twice) and `Ghost 0` (`GhostEvent` + `GhostWave`, saved).")


# --------------------------------------------------------------- slot 1
MOON_HINT = (1180, 200, 380, 360)


def moon_chart(s, x, y, w, h, digits=True, ring=True):
    """The crater map of the Moon view, shrunk into (x, y, w, h)."""
    s.rect(x, y, w, h, s.lg([(0, "#efe6cc"), (1, "#cbbf9c")], "0%", "0%", "100%", "100%"))
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.44
    s.circle(cx, cy, r, s.rg([(0, "#e0e0e8"), (1, "#8a8aa0")], cx - r * 0.3, cy - r * 0.3, r * 1.4, user=True), "#3a3a4a", 2)
    sx, sy = (2 * r * 0.9) / 1500.0, (2 * r * 0.7) / 560.0
    for i, (px, py) in enumerate(CRATERS):
        qx = cx - r * 0.9 + (px - 120) * sx
        qy = cy - r * 0.6 + (py - 450) * sy
        s.ellipse(qx, qy, 11 if i != 12 else 8, 5, "#5a5a6a", "#2a2a3a", 1)
        if digits and i <= 6:
            digit(s, str(i + 1), qx - 6, qy - 26, 18, "#7a1a14", 2.5, w=12, font="hall")
        if ring and i == TRUE_CRATER:
            s.circle(qx, qy, 15, None, "#b8202a", 2.5)
    s.rect(x, y, w, h, None, "#6a5a3a", 2)


def slot1():
    F.view("3rd floor, main view 1", "slot1.svg", "main view (slot 1, B3[1])", "cell (1, 2), world (3840, 4320)",
           "The arched entrance of the 3rd corridor (its far end shows the moon painting; a hall door on each side) and, "
           "on the right wall, a framed astronomer's chart of the moon with numbered craters.")
    s = Svg(tag="b31")
    room(s, "third")
    ax, aw, at, ab = 520, 420, 170, 820
    s.rect(ax - 34, at - 30, aw + 68, ab - at + 30, "#2e2a44", "#0a0a12", 3)
    s.path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (ax, ab, ax, at + 110, ax + aw / 2, at - 60, ax + aw, at + 110, ax + aw, ab), "#14121f")
    vx0, vx1, vy0, vy1 = 660, 800, 370, 600
    s.poly([(ax, ab), (vx0, vy1), (vx1, vy1), (ax + aw, ab)], s.lg([(0, "#1d1619"), (1, "#3a2a30")]))
    s.poly([(ax, at + 110), (vx0, vy0), (vx0, vy1), (ax, ab)], "#201c34")
    s.poly([(ax + aw, at + 110), (vx1, vy0), (vx1, vy1), (ax + aw, ab)], "#1c182e")
    s.poly([(ax, at + 110), (ax + aw / 2, at - 60), (ax + aw, at + 110), (vx1, vy0), (vx0, vy0)], "#100e1a")
    s.rect(vx0, vy0, vx1 - vx0, vy1 - vy0, "#2a2640")
    s.rect(696, 418, 68, 54, GOLD[1], "#2a1c08", 1.5)
    s.rect(702, 424, 56, 42, "#101a3a")
    s.path("M716 466 q6 -14 14 -10 q4 -10 8 0 l6 10 z", "#e8e8f0")
    spot(s, 730, 378, 470, 90, op=0.18, pool=False)
    for (pts, hx) in (([(564, 470), (628, 492), (628, 640), (564, 700)], 612), ([(896, 470), (832, 492), (832, 640), (896, 700)], 848)):
        s.poly(pts, "#3a2a30", "#0c0608", 2)
        s.circle(hx, 570, 4, GOLD[1])
    for i in range(4):
        t = i / 4.0
        s.ellipse(730, at + 40 + t * (vy0 - at - 40), 26 - 18 * t, 5 - 3 * t, "#fff0c8", op=0.7)
    s.path("M%d %d L%d %d Q%d %d %d %d L%d %d" % (ax, ab, ax, at + 110, ax + aw / 2, at - 60, ax + aw, at + 110, ax + aw, ab), None, "#5a5478", 6)
    sign(s, 730, 112, 200, 44, icon=arrow_icon(True), bg="#2a2640")
    # the moon chart
    x, y, w, h = frame(s, *MOON_HINT, border=20)
    moon_chart(s, x, y, w, h)
    spot(s, 1370, 62, 820, 480, op=0.13)
    glyph_plate(s, 1370, 600, 160, 30, n=1, seed=11)
    vignette(s)
    F.save_bg(s)
    F.zoom("3rd Corridor", 730, 480, 420, 600, "corridor arch (F3[0])")
    F.hot("left hall door, inside the corridor zoom", 596, 585, 64, 230, '"3rd Exhibition Hall 1" (CameraMove −1, −6)')
    F.hot("right hall door, inside the corridor zoom", 864, 585, 64, 230, '"3rd Exhibition Hall 2" (CameraMove 0, −6)')
    F.hot("painting at the corridor's end, inside the corridor zoom", 730, 445, 80, 66, '"Moon Painting" (CameraMove 4, 0)')
    F.zoom("Moon Number Hint", 1370, 380, 380, 360, "the crater chart (F3[1])")
    slot_ghost("ghost_1", 1060, 520, "second ghost of the chain (hidden until ghost_0 is clicked)",
               "ghost 1 (`GhostEvent`)", "shows ghost_last in slot 2", False)
    F.note("Moon chart: digits 1–7 mark craters `craters[0]`..`[6]` of the Moon view (the carrier's route); the red ring marks crater %d, the true crater for the monocle." % TRUE_CRATER)


# --------------------------------------------------------------- slot 2
DOOR = (1180, 250, 300, 570)


def slot2():
    F.view("3rd floor, main view 2", "slot2.svg", "main view (slot 2, B3[2]); the floor's save and load slot", "cell (2, 2), world (7680, 4320)",
           "The stair landing: stairs down on the left, the visitor book on its lectern (save point) under a lamp, and "
           "on the right a dark door crossed with barrier tape under a red no-entry sign: \"Do Not Enter\". The last "
           "ghost of the chain waits beside it.")
    s = Svg(tag="b32")
    room(s, "third")
    stairs(s, 200, 270, up=False)
    sign(s, 335, 240, 190, 52, icon=stairs_icon, bg="#2a2640")
    s.poly([(335 - 14, 262), (335 + 14, 262), (335, 280)], "#e8dcc0")
    s.line(760, 54, 760, 180, "#2a2c33", 3, cap="round")
    s.path("M700 220 L820 220 L790 180 L730 180 Z", "#3a3a5a", "#0c0c14", 2)
    s.ellipse(760, 222, 60, 6, "#fff2cc", op=0.8)
    s.poly([(705, 222), (815, 222), (930, 870), (590, 870)], s.lg([(0, WARM, 0.16), (1, WARM, 0.02)]))
    save_point(s, 760, 880)
    # door frame (the leaf is a sprite) and its sign
    x, y, w, h = DOOR
    s.rect(x - 22, y - 22, w + 44, h + 22, "#2a2030", "#0a0608", 3)
    s.rect(x, y, w, h, "#050407")
    s.circle(x + w / 2, y - 70, 40, "#8a1a1a", "#2a0606", 3)
    s.rect(x + w / 2 - 26, y - 78, 52, 16, "#f0e8e0")
    wall_glow(s, x + w / 2, y - 70, 120, color="#ff4040", op=0.12)
    s.poly([(x - 40, y + 520), (x + w + 40, y + 520), (x + w + 60, y + 580), (x - 60, y + 580)], "#000000", op=0.3)
    vignette(s)
    F.save_bg(s)
    F.hot("stairs down (StairTransition, moveY −1)", 335, 600, 240, 420, "2nd floor slot 2", name="Stairs Down")
    F.zoom("3rd Floor Save", 760, 680, 280, 420, "visitor book on the lectern (F3[2])")
    F.hot("the visitor book, inside the save zoom (`SaveData`)", *save_book(760, 880), name="Save Point")
    F.zoom("Do Not Enter", 1330, 530, 360, 620, "the taped door (F3[3])")
    F.hot("the opened door (after the ghosts)", 1330, 535, 300, 570, '"Haunted Doll Room" (CameraMove 2, −6, long fade)')
    F.sprite("save_lamp", lambda s: save_lamp(s, 760, 880), SAVE_BOX(760, 880), "lit candle on the lectern")
    F.sprite("save_dark", lambda s: save_dark(s, 760, 880), SAVE_BOX(760, 880), "the save point's dark form", shown=False)

    def closed(s, dark=False):
        c = ("#2e2436", "#1a1420") if not dark else ("#1a1620", "#0e0c12")
        door(s, x, y, w, h, color=c, handle="left")
        for k in (0, 1):
            yy = y + 200 + k * 140
            s.poly([(x - 30, yy), (x + w + 30, yy + 60), (x + w + 30, yy + 90), (x - 30, yy + 30)], "#e8c820", "#3a3008", 1.5)
            for j in range(6):
                t = j / 6.0
                s.poly([(x - 10 + t * (w + 40), yy + 2 + t * 60), (x + 20 + t * (w + 40), yy + 8 + t * 60),
                        (x + 10 + t * (w + 40), yy + 34 + t * 60), (x - 20 + t * (w + 40), yy + 28 + t * 60)], "#1a1a1a", op=0.9)
    F.sprite("door_closed", lambda s: closed(s), (x - 40, y - 20, w + 80, h + 20), "`doors[0]`: the closed door with barrier tape")

    def opened(s):
        s.poly([(x, y), (x + 60, y + 30), (x + 60, y + h - 10), (x, y + h)], "#2e2436", "#0a0608", 2)
        s.rect(x + 60, y + 30, w - 60, h - 30, s.lg([(0, "#2a1a2a"), (1, "#070508")], "0%", "0%", "100%", "0%"))
        s.path("M%d %d l-30 40 l20 6 z M%d %d l40 30 l-10 14 z" % (x + 40, y + 260, x + w - 20, y + 380), "#e8c820", op=0.9)
        s.ellipse(x + w / 2 + 30, y + h - 6, 90, 10, "#ff6040", op=0.15)
    F.sprite("door_open", opened, (x - 40, y - 20, w + 80, h + 20), "`doors[1]`: the door swung open into a dark room", shown=False)
    F.sprite("door_closed_dark", lambda s: closed(s, True), (x - 40, y - 20, w + 80, h + 20), "the door's dark form after the elixir (`roomDoors`)", shown=False)
    slot_ghost("ghost_last", 1050, 470, "last ghost (`GhostLastEvent`, hidden until ghost_1 is clicked)",
               "last ghost (`GhostLastEvent`)", "jump scare, then door_open", False)

    def jump(s):
        ghost(s, 960, 560, 6.2, 0.97)
        s.ellipse(850, 380, 20, 26, "#ff2a1a", op=0.8); s.ellipse(1070, 380, 20, 26, "#ff2a1a", op=0.8)
    F.sprite("ghost_jump", jump, (560, 40, 800, 1040), "the last ghost jumping at the player (behind the red flash)", shown=False)
    F.note("In the scene: the ways in `Do Not Enter` and `Haunted Doll Room` wear door_closed and door_open as their child `Door`, so a door and its click area go together; the last ghost is `Last Ghost` (the click area, `GhostLastEvent`) with its picture `Last Ghost/Rest`, and `Ghost Jump`; all saved. The dark form is `Third Floor/Slot 2/Picture/Door Dark` (saved, hidden): shown, it lies over both ways in and takes their clicks; the museum's dark state shows it and needs to hide nothing.")


# --------------------------------------------------------------- slot 3
TILT = (-24, 1340, 620)   # the telescope's tube is drawn turned about its mount


def turned(x, y):
    """A point of the tube as drawn before it is turned, where it shows."""
    a = math.radians(TILT[0])
    dx, dy = x - TILT[1], y - TILT[2]
    return TILT[1] + dx * math.cos(a) - dy * math.sin(a), TILT[2] + dx * math.sin(a) + dy * math.cos(a)


HOUSING = (1500, 622)   # the open mirror housing at the tube's far end, before the turn


def egg_cup_base(s):
    s.ellipse(470, 738, 60, 12, "#000000", op=0.35)
    s.ellipse(470, 734, 46, 10, "#e8e4f4", "#4a4660", 2)
    s.rect(462, 700, 16, 34, "#d8d4e8", "#4a4660", 1.5)
    s.path("M430 664 Q432 704 470 706 Q508 704 510 664 Z", s.lg([(0, "#f4f0ff"), (1, "#b8b0d8")], "0%", "0%", "100%", "0%"), "#4a4660", 2)
    s.ellipse(470, 664, 40, 8, "#2a2638", "#4a4660", 1.5)
    s.path("M440 680 q30 10 60 0", None, "#6a5aa0", 3, op=0.7)


def slot3():
    F.view("3rd floor, main view 3", "slot3.svg", "main view (slot 3, B3[3])", "cell (3, 2), world (11520, 4320)",
           "Left: a round table with a porcelain egg cup, a small bonsai tree and a dish. Right: a brass telescope on a "
           "tripod aimed at an open window and the moon; its mirror housing gapes open.")
    s = Svg(tag="b33")
    room(s, "third")
    window(s, 1240, 120, 340, 420, moon=(0.62, 0.28), bars=False)
    moon_beam(s, 1240, 120, 340, 420, lean=-300, op=0.12)
    # round table for the egg cup (framed by the fixed 3rd Table zoom at 470, 739)
    spot(s, 470, 62, 780, 420, op=0.16)
    s.ellipse(470, 800, 240, 30, "#000000", op=0.35)
    s.rect(455, 752, 30, 110, s.lg([(0, "#6a4a30"), (1, "#3a281a")], "0%", "0%", "100%", "0%"), "#140d08", 2)
    s.ellipse(470, 864, 110, 18, "#3a281a", "#140d08", 2)
    s.ellipse(470, 748, 250, 34, s.lg([(0, "#7a5638"), (1, "#3a281a")]), "#140d08", 2)
    s.ellipse(470, 742, 240, 28, "#5e4028")
    egg_cup_base(s)
    # bonsai and dish
    s.rect(600, 716, 80, 22, "#3a4a6a", "#141a2a", 2, rx=4)
    s.path("M640 716 q-10 -30 10 -50 q-20 -10 -40 4 q10 -30 50 -24 q30 -10 44 20 q-20 -4 -34 8 q10 20 -6 42", "#3a5a3a", "#142214", 2)
    s.ellipse(320, 736, 44, 9, "#c8c0e0", "#4a4660", 1.5)
    glyph_plate(s, 470, 790, 120, 24, n=1, seed=13)
    # telescope
    s.line(1280, 860, 1340, 640, "#5a4030", 8, cap="round"); s.line(1400, 860, 1340, 640, "#5a4030", 8, cap="round"); s.line(1340, 880, 1340, 640, "#5a4030", 8, cap="round")
    s.ellipse(1340, 880, 110, 14, "#000000", op=0.3)
    s.g("rotate(%d %d %d)" % TILT)
    s.rect(1180, 596, 360, 52, s.lg([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), "#2a1c08", 2.5, rx=6)
    s.rect(1500, 586, 70, 72, s.lg([(0, GOLD[0]), (1, GOLD[2])]), "#2a1c08", 2.5, rx=6)
    s.rect(1210, 590, 40, 64, "#3a2a1a", "#140d08", 2)
    s.rect(1150, 606, 34, 32, "#2a2a2a", "#0a0a0a", 2, rx=3)
    s.ellipse(HOUSING[0], HOUSING[1], 12, 30, "#0a0a12")
    s.end()
    s.rect(1290, 620, 100, 30, "#3a2a1a", "#140d08", 2)
    spot(s, 1340, 62, 860, 320, op=0.1)
    vignette(s)
    F.save_bg(s)
    F.zoom("3rd Table", 470, 739, 500, 300, "the egg cup on the round table (F3[4]; fixed framing ×2 at (1720, 746))", scale=2)
    F.zoom("Egg Cup", 470, 690, 120, 110, "the egg cup itself, inside the table zoom (F3[5]/F3[16]); framed low, "
           "so the label stays above the Back arrow", scale=4, focus_y=710)
    F.zoom("Telescope", 1340, 600, 460, 300, "the telescope (F3[6])")
    F.hot("telescope eyepiece, inside the telescope zoom (`UseItem` Mirror shard, then a `CameraMove`)", 1190, 690, 70, 60, '"Night Sky" (CameraMove −1, −6)')
    hx, hy = (round(v) for v in turned(*HOUSING))
    F.hot("the open mirror housing, inside the telescope zoom (`UseItem` Mirror shard)", hx, hy, 100, 100, name="Mirror Housing")
    F.hot("the egg cup, inside the Egg Cup zoom (`EggCup`: the Egg, then the Spoon)", 470, 660, 110, 120, name="Cup")
    F.point("Daffodil Sprout", 480, 660)   # the crack at the top of the shell in the cup

    def eggs(s, cracked):
        if not cracked:
            s.ellipse(470, 640, 30, 40, s.lg([(0, "#fffaf0"), (1, "#d8ccb0")], "0%", "0%", "100%", "100%"), "#6a5a40", 2)
            s.ellipse(460, 626, 8, 12, "#ffffff", op=0.6)
        else:
            s.path("M440 664 L440 642 l10 -8 l8 10 l10 -12 l10 12 l8 -10 l10 8 l4 22 Z", "#fffaf0", "#6a5a40", 2)
            s.path("M420 610 q16 -30 40 -26 l-8 10 l10 6 z", "#fffaf0", "#6a5a40", 1.5)
            s.ellipse(470, 660, 26, 6, "#f0c030")
    F.sprite("egg_whole", lambda s: eggs(s, False), (436, 596, 68, 76), "`eggs[0]`: the whole egg in the cup", shown=False)
    F.sprite("egg_cracked", lambda s: eggs(s, True), (414, 580, 100, 90), "`eggs[1]`: the cracked egg", shown=False)

    def daffodil(s):
        s.path("M477 662 Q474 610 480 560", None, "#3a8a3a", 5)
        s.path("M478 620 q-30 -10 -40 -40 q30 10 40 36", "#4a9a4a")
        for a in range(0, 360, 60):
            s.g("rotate(%d 480 550)" % a)
            s.ellipse(480, 530, 10, 20, "#ffe04a", "#a88a10", 1)
            s.end()
        s.circle(480, 550, 12, "#ff9a2a", "#a85a10", 1.5)
    F.sprite("daffodil", daffodil, (436, 500, 88, 166), "`daffodil`: grows from (7, 95.5) of its parent to this pose", shown=False)

    def bfly(s, cx, cy, w=22):
        s.path("M%d %d q-%d -20 -%d -2 q2 14 %d 6 z" % (cx, cy, w, w + 4, w + 4), "#6ab0ff", "#101a30", 1.2)
        s.path("M%d %d q%d -20 %d -2 q-2 14 -%d 6 z" % (cx, cy, w, w + 4, w + 4), "#6ab0ff", "#101a30", 1.2)
        s.ellipse(cx, cy + 2, 3, 9, "#101a30")
    F.sprite("butterfly_flying", lambda s: bfly(s, 482, 591, 12), (462, 575, 40, 34), "`butterflys[0]`: the butterfly in flight, on the head of the grown daffodil (which the scene draws at 0.62); it moves to the rest pose", shown=False)
    F.sprite("butterfly_rest", lambda s: bfly(s, 640, 652), (610, 630, 60, 40), "`butterflys[1]`: the butterfly resting on the bonsai; pick-up Butterfly", shown=False)
    for i in range(3):
        def tree(s, i=i):
            h = 30 + i * 25
            s.path("M640 716 L640 %d" % (716 - h), None, "#5a4030", 4)
            s.circle(640, 716 - h, 14 + i * 10, "#f0a8c8", op=0.85)
            if i == 2:
                for k in range(5):
                    s.circle(620 + k * 10, 716 - h - 10 + (k % 2) * 12, 5, "#ffffff", op=0.7)
        F.sprite("egg_tree_%d" % i, tree, (596, 586, 88, 134), "`EggTree` frame %d: the bonsai blossoms and the flip-book hides itself" % i, shown=False)

    def mirror(s):
        s.g("rotate(%d %d %d)" % TILT)
        s.ellipse(HOUSING[0], HOUSING[1], 12, 30, s.lg([(0, "#ffffff"), (1, "#8ab0e0")]), "#2a3a50", 2)
        s.end()
    F.sprite("telescope_mirror", mirror, (hx - 40, hy - 50, 80, 100), "the mirror shard set into the telescope's housing", shown=False)
