"""Third floor: four main views, the moon painting, the elevator and its card
reader, the doll-shelf signpost, the sheep's mouth and the five rooms.
Run: python3 draw_third.py"""
import math
import os
import sys
sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit import *  # noqa: F401,F403

F = Floor("third", "Third floor",
          "The third floor (camera row 2, y 4320), its rooms on row −4, the elevator cells and the sheep's mouth "
          "(a third-floor exhibit whose cell lies on row 1). A violet night palette: this is the floor of the moon.")

# crater centres of the "Moon" view; index = `craters` entry. 0..6 is the carrier's route, 12 the shallow mortar.
CRATERS = [(300, 640), (600, 545), (900, 640), (1180, 560), (1060, 790), (720, 790), (380, 860),
           (840, 930), (1260, 920), (520, 700), (1000, 480), (160, 770), (1480, 780)]
TRUE_CRATER = 9
WAX_POSES = [("up", "down"), ("ext", "ext"), ("down", "up"), ("up", "ext")]   # (left arm, right arm) per figure
TEAR_DIGITS = "2719"


def ghost(s, cx, cy, k=1.0, op=0.8):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s l%s %s l%s %s l%s %s l%s %s l%s %s l%s %s Z" % (
        f(cx - 50 * k), f(cy + 70 * k), f(cx - 60 * k), f(cy - 60 * k), f(cx), f(cy - 80 * k), f(cx + 60 * k), f(cy - 60 * k),
        f(cx + 50 * k), f(cy + 70 * k), f(-16 * k), f(-14 * k), f(-17 * k), f(14 * k), f(-17 * k), f(-14 * k), f(-17 * k), f(14 * k),
        f(-17 * k), f(-14 * k), f(-16 * k), f(14 * k)), s.lg([(0, "#eef2ff", op), (1, "#c8d0f0", op * 0.3)]))
    s.ellipse(cx - 18 * k, cy - 30 * k, 8 * k, 12 * k, "#0a0c18")
    s.ellipse(cx + 18 * k, cy - 30 * k, 8 * k, 12 * k, "#0a0c18")
    s.ellipse(cx, cy + 4 * k, 9 * k, 13 * k, "#0a0c18", op=0.8)


def slot_ghost(name, cx, cy, what, shown=True):
    F.sprite(name, lambda s: ghost(s, cx, cy), (cx - 70, cy - 90, 140, 170), what, shown)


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
    slot_ghost("ghost_0", 640, 420, "first ghost of the chain (`GhostEvent`, shown from the start); clicking fades it and shows ghost_1 in slot 1")
    F.hot("ghost 0 (`GhostEvent` + `GhostWave`)", 640, 420, 140, 170, "shows ghost_1 in slot 1")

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
    slot_ghost("ghost_1", 1060, 520, "second ghost of the chain (hidden until ghost_0 is clicked)", False)
    F.hot("ghost 1 (`GhostEvent`)", 1060, 520, 140, 170, "shows ghost_last in slot 2")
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
    slot_ghost("ghost_last", 1050, 470, "last ghost (`GhostLastEvent`, hidden until ghost_1 is clicked)", False)

    def jump(s):
        ghost(s, 960, 560, 6.2, 0.97)
        s.ellipse(850, 380, 20, 26, "#ff2a1a", op=0.8); s.ellipse(1070, 380, 20, 26, "#ff2a1a", op=0.8)
    F.sprite("ghost_jump", jump, (560, 40, 800, 1040), "the last ghost jumping at the player (behind the red flash)", shown=False)
    F.hot("last ghost (`GhostLastEvent`)", 1050, 470, 140, 170, "jump scare, then door_open")
    F.note("In the scene: the ways in `Do Not Enter` and `Haunted Doll Room` wear door_closed and door_open as their child `Door`, so a door and its click area go together; the last ghost is `Last Ghost` (the click area, `GhostLastEvent`) with its picture `Last Ghost/Rest`, and `Ghost Jump`; all saved. The dark form is `Third Floor/Slot 2/Picture/Door Dark` (saved, hidden): shown, it lies over both ways in and takes their clicks; the museum's dark state shows it and needs to hide nothing.")


# --------------------------------------------------------------- slot 3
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
    s.g("rotate(-24 1340 620)")
    s.rect(1180, 596, 360, 52, s.lg([(0, GOLD[0]), (0.5, GOLD[1]), (1, GOLD[2])]), "#2a1c08", 2.5, rx=6)
    s.rect(1500, 586, 70, 72, s.lg([(0, GOLD[0]), (1, GOLD[2])]), "#2a1c08", 2.5, rx=6)
    s.rect(1210, 590, 40, 64, "#3a2a1a", "#140d08", 2)
    s.rect(1150, 606, 34, 32, "#2a2a2a", "#0a0a0a", 2, rx=3)
    s.ellipse(1500, 622, 12, 30, "#0a0a12")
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
    F.sprite("butterfly_flying", lambda s: bfly(s, 482, 540, 12), (462, 524, 40, 34), "`butterflys[0]`: the butterfly in flight (moves to the rest pose)", shown=False)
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
        s.g("rotate(-24 1340 620)")
        s.ellipse(1500, 622, 12, 30, s.lg([(0, "#ffffff"), (1, "#8ab0e0")]), "#2a3a50", 2)
        s.end()
    F.sprite("telescope_mirror", mirror, (1447, 507, 80, 100), "the mirror shard set into the telescope", shown=False)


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
    F.hot("the empty sky (`MoonRabbitPainting`: use Full moon, get Moonstone)", x + 700, y + 170, 200, 200, "—")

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


# --------------------------------------------------------------- sheep's mouth
def _up(x):
    u = (x - 180) / 1560.0
    return 250 - 340 * u * (1 - u) + 62


def _down(x):
    u = (x - 200) / 1520.0
    return 850 + 300 * u * (1 - u) - 62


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
    s.path("M600 900 Q960 560 1320 900 Q960 1000 600 900 Z", s.lg([(0, "#e8788a"), (1, "#a8485a")]), "#6a2a3a", 3)
    s.path("M960 700 L960 930", None, "#a8485a", 4)
    s.rect(0, 960, 1920, 120, "#120a0e", op=0.9)
    s.rect(200, 990, 1340, 60, "#000000", op=0.6, rx=10)
    s.path("M180 250 Q960 80 1740 250 L1740 0 L180 0 Z", "#f4f0f4")
    s.path("M180 250 Q960 80 1740 250", None, "#c8a0a8", 8)
    s.path("M200 850 Q960 1000 1720 850", None, "#c8a0a8", 8)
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
        F.hot("upper tooth %d (`TeethText`; its letter is a game label on the tooth)" % i, cx, cy + 10, 92, 140, "—")
    for i, (cx, cy) in enumerate(TEETH_DOWN):
        F.hot("lower tooth %d (`TeethText`)" % i, cx, cy - 10, 92, 140, "—")

    def uvula(s):
        s.path("M940 380 Q930 470 948 520 Q960 548 972 520 Q990 470 980 380 Z", s.lg([(0, "#f08898"), (1, "#b8485a")]), "#6a2a3a", 3)
    F.sprite("uvula", uvula, (926, 376, 68, 160), "`Uvula`: swings about its top (960, 380); clicking wipes the line")
    F.hot("uvula (`UvulaText`)", 960, 460, 80, 160, "—")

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
    F.note("Teeth letters: the game writes the letters on the teeth as labels. Proposed order, upper row left to right: A, B, L, U, E, O, W; lower row: S, I, N, G, space, E (a second E keeps the row even). Message line: the text label over the dark strip y 990..1050.")
    F.note("The hint shows no letters: a blue owl with music notes. The lead may also print the phrase with the game's font when the hint shows.")
    F.note("In the scene: the hint is the object `Third Floor/Sheep's Mouth/Picture/Owl Hint` (hidden and saved; the haunted doll's scene shows it). The solved marker is `.../Mouth Solved`. Each tooth and the uvula hang from their roots (the uvula from (960, 380)) so they wobble about them; the space tooth is labelled _. The typed text goes to the game's own message line.")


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
            F.hot("shelf slot r%d c%d (`ShelfSlot`), inside the shelf zoom" % (r, c), x + c * cw + cw / 2, y + r * ch + ch / 2, cw - 12, ch - 12, "—")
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


def wax_figure(s, cx, foot, k, coat, hair):
    s.ellipse(cx, foot, 80, 14, "#000000", op=0.4)
    s.rect(cx - 60, foot - 40, 120, 40, "#3a3040", "#0a080c", 2)
    s.rect(cx - 34, foot - 230, 28, 190, "#2a2430"); s.rect(cx + 6, foot - 230, 28, 190, "#2a2430")
    s.path("M%d %d L%d %d L%d %d L%d %d Z" % (cx - 60, foot - 220, cx - 50, foot - 440, cx + 50, foot - 440, cx + 60, foot - 220), coat, "#0a080c", 2)
    s.rect(cx - 14, foot - 470, 28, 34, "#e8d0b8")
    s.circle(cx, foot - 500, 44, s.lg([(0, "#f4e0c8"), (1, "#c8a888")], "0%", "0%", "100%", "100%"), "#4a3a2a", 2)
    s.path("M%d %d q44 -60 88 0 q-10 -20 -44 -24 q-34 4 -44 24 z" % (cx - 44, foot - 510), hair)
    s.circle(cx - 14, foot - 500, 4, "#1a1010"); s.circle(cx + 14, foot - 500, 4, "#1a1010")
    s.path("M%d %d q10 6 20 0" % (cx - 10, foot - 478), None, "#8a4a3a", 2)


FIG = [(420, 860, "#5a2a3a", "#2a1a10"), (760, 860, "#2a3a5a", "#d8c8a0"), (1100, 860, "#3a4a2a", "#1a1a1a"), (1440, 860, "#4a3a5a", "#8a4a20")]


def arm(s, sx, sy, side, pose):
    """An arm hanging from the shoulder (sx, sy); side -1 left (the viewer's left), +1 right."""
    ang = {"down": 8, "ext": 90, "up": 165}[pose]
    a = math.radians(90 - ang * side * -1) if False else None
    # angle measured from straight down, swinging outward
    th = math.radians(ang)
    ex, ey = sx + side * 170 * math.sin(th), sy + 170 * math.cos(th)
    s.line(sx, sy, ex, ey, "#0a080c", 30, cap="round")
    s.line(sx, sy, ex, ey, "#6a5a6a", 24, cap="round")
    s.circle(ex, ey, 16, "#e8d0b8", "#4a3a2a", 2)


def hall2():
    F.view("3rd Exhibition Hall 2", "hall2.svg", "cell, picture B3[5]", "(1, −4), world (3840, −8640); Back (0, 6) to \"3rd Corridor\"",
           "The wax-figure hall: four wax figures on low platforms under spotlights, a framed photograph of the four "
           "in their proper poses on the back wall, and a floor socket waiting for a cord at the right.")
    s = Svg(tag="b3h2")
    room(s, "third")
    for (cx, foot, coat, hair) in FIG:
        spot(s, cx, 62, foot, 300, op=0.12)
    x, y, w, h = frame(s, 1600, 150, 150, 120, border=10, inner="#d8d0bc")
    for i in range(4):
        fx = x + 18 + i * 32
        s.circle(fx, y + 36, 7, "#3a3040")
        s.rect(fx - 6, y + 44, 12, 36, "#3a3040")
        for side, pose in zip((-1, 1), WAX_POSES[i]):
            th = math.radians({"down": 8, "ext": 90, "up": 165}[pose])
            s.line(fx + side * 5, y + 48, fx + side * 5 + side * 18 * math.sin(th), y + 48 + 18 * math.cos(th), "#3a3040", 4, cap="round")
    for (cx, foot, coat, hair) in FIG:
        wax_figure(s, cx, foot, 1, coat, hair)
    s.rect(1600, 820, 60, 40, "#d8d4c8", "#4a4a44", 2, rx=4)
    s.circle(1618, 838, 4, "#1a1a1a"); s.circle(1642, 838, 4, "#1a1a1a")
    vignette(s)
    F.save_bg(s)
    F.zoom("Wax Figure Body Knife", 1100, 560, 200, 200, "the third figure's coat (F3[13]; the knife appears there after the haunted doll)")
    F.zoom("Wax Figure Monocle", 760, 420, 200, 200, "the second figure's face and the monocle (F3[15])")
    F.hot("the photo of the four poses (a hint; optional close-up)", 1675, 210, 150, 120, "—")
    F.hot("floor socket (`UseItem` Extension cord shows `electricWire`)", 1630, 840, 90, 60, "—")
    names = []
    for i, (cx, foot, coat, hair) in enumerate(FIG):
        for side, sname in ((-1, "l"), (1, "r")):
            sx, sy = cx + side * 58, foot - 420
            F.hot("figure %d %s arm (`WaxFigure`)" % (i, "left" if side < 0 else "right"), sx + side * 60, sy + 60, 140, 220, "—")
    for i, (cx, foot, coat, hair) in enumerate(FIG):
        for side, sname in ((-1, "l"), (1, "r")):
            for pose in ("down", "ext", "up"):
                sx, sy = cx + side * 58, foot - 420
                th = math.radians({"down": 8, "ext": 90, "up": 165}[pose])
                ex, ey = sx + side * 170 * math.sin(th), sy + 170 * math.cos(th)
                x0, x1 = min(sx, ex) - 32, max(sx, ex) + 32
                y0, y1 = min(sy, ey) - 32, max(sy, ey) + 32
                F.sprite("wax_%d_%s_%s" % (i, sname, pose), lambda s, sx=sx, sy=sy, side=side, pose=pose: arm(s, sx, sy, side, pose),
                         (x0, y0, x1 - x0, y1 - y0), "figure %d, %s arm %s" % (i, "left" if side < 0 else "right", pose), shown=(pose == "down"))
    def cord(s):
        s.path("M1630 840 Q1500 900 1300 880 Q1100 870 1100 860", None, "#1a1a1a", 7)
        s.rect(1614, 826, 32, 26, "#f0efe8", "#5a5a54", 2, rx=4)
    F.sprite("wax_cord", cord, (1090, 820, 560, 80), "`electricWire`: the extension cord plugged into the socket and run to the platforms", shown=False)

    def monocle(s, falling=False):
        cx, cy = 774, 360
        s.circle(cx, cy, 14, "#bcd8ff", GOLD[1], 3, op=0.9)
        s.path("M%d %d q20 40 -10 80" % (cx + 12, cy + 8), None, GOLD[1], 1.5)
    F.sprite("monocle_on", monocle, (756, 342, 40, 100), "`monocles[0]` / `monocleImage`: the monocle in the second figure's eye")

    def monocle_swing(s):
        s.line(800, 420, 800, 500, GOLD[1], 1.5, cap="round")
        s.circle(800, 514, 14, "#bcd8ff", GOLD[1], 3, op=0.9)
    F.sprite("monocle_hanging", monocle_swing, (780, 416, 40, 116), "`monocles[1]`: the monocle hanging from its chain (rotate about (800, 420)); pick-up Monocle", shown=False)

    def knife(s):
        s.path("M1090 560 L1150 520 L1156 530 L1098 570 Z", "#d8dce8", "#2a3038", 2)
        s.rect(1140, 502, 40, 16, "#3a2418", "#120a06", 2, rx=5, transform="rotate(-34 1160 510)")
    F.sprite("wax_knife", knife, (1086, 494, 100, 80), "`waxFigureKnife`: a carving knife stuck in the third figure's coat; pick-up Carving knife", shown=False)
    F.note("Required poses (left arm, right arm) per figure, left to right: %s; drawn the same way on the photo." % WAX_POSES)
    F.note("In the scene: `Third Floor/Hall 2/Picture/Wax N S pose` (N 0–3, S L or R, pose down, ext, up; saved), the click areas `Wax N S Arm` (behind the close-ups' ways in), `Cord` and `Floor Socket` (saved), `Monocle In Eye`, `Monocle Swing` (the pendulum, turning about the chain's top) with its pick-up `Monocle Swing/Monocle`, and `Wax Knife` (the carving knife in the coat, shown by the haunted doll; saved).")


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
        F.hot("crater %d%s (`CraterPuzzleCrater` for the monocle; drop zone of the carrier)" % (i, " (shallow mortar)" if i == 12 else (" (true crater)" if i == TRUE_CRATER else "")), cx, cy, 156 if i != 12 else 120, 52, "—")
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

    def rabbit_pestle(s):
        rx_, ry_ = CRATERS[12][0] + 150, CRATERS[12][1] - 10
        s.line(rx_ - 30, ry_ - 20, CRATERS[12][0] + 10, CRATERS[12][1] - 70, "#8a6a4a", 14, cap="round")
        s.ellipse(CRATERS[12][0] + 6, CRATERS[12][1] - 60, 22, 30, "#a8886a", "#3a2410", 2)
        s.circle(rx_ - 30, ry_ - 20, 14, "#f4f2f8", "#4a4860", 2)
    F.sprite("rabbit_pestle", rabbit_pestle, (CRATERS[12][0] - 24, CRATERS[12][1] - 100, 190, 100), "the rabbit's arms with the pestle (rotate about the paw at (1600, 750) to pound)")

    mx, my = CRATERS[12]

    def plug(s, k):
        px, py = (mx - 130, my + 40) if k == 0 else (mx - 200, my + 120)
        s.path("M%d %d Q%d %d %d %d" % (mx - 60, my + 50, px + 20, py - 30, px + 20, py), None, "#1a1a1a", 6)
        s.rect(px, py, 40, 28, "#e8e4dc", "#4a4a44", 2, rx=4)
        s.rect(px + 8, py + 28, 6, 14, GOLD[1]); s.rect(px + 26, py + 28, 6, 14, GOLD[1])
    F.sprite("power_plug_0", lambda s: plug(s, 0), (mx - 140, my + 10, 100, 80), "`powerPlugs[0]`: the plug tucked by the mortar")
    F.sprite("power_plug_1", lambda s: plug(s, 1), (mx - 210, my + 10, 170, 160), "`powerPlugs[1]`: the plug slid out onto the ground; pick-up Power plug", shown=False)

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
        cx, cy = (mx - 250 + shx, my - 70 + shy) if not out else (mx - 250 + shx, my + 110 + shy)
        s.rect(cx - 40, cy - 26, 80, 52, s.lg([(0, "#e8f0ff"), (1, "#8aa0c8")], "0%", "0%", "100%", "100%"), "#2a3a5a", 2, rx=6)
        s.rect(cx - 30, cy - 14, 24, 18, GOLD[1], rx=3)
        s.rect(cx + 4, cy + 8, 28, 5, "#2a3a5a", op=0.6)
    F.sprite("key_card_0", lambda s: card(s, False), (mx - 292 + shx, my - 98 + shy, 84, 56), "`keyCards[0]`: the card's edge showing in the sheep's wool", shown=False)
    F.sprite("key_card_1", lambda s: card(s, True), (mx - 292 + shx, my + 82 + shy, 84, 56), "`keyCards[1]`: the card slid out on the ground; pick-up Key card", shown=False)
    F.hot("the mortar (`MoonMortarRabbit`), inside the Rabbit Mortar zoom", mx, my + 20, 150, 100, "—")
    F.hot("the sheep (`MoonMortarSheep`), inside the Rabbit Mortar zoom", mx - 250 + shx, my - 30 + shy, 200, 160, "—")
    F.hot("the rabbit's mouth, inside the Rabbit Mortar zoom", mx + 100, my - 60, 120, 120, '"Sheep\'s Mouth" (CameraMove 4, 5)')
    F.note("Crater centres (index: x, y): " + ", ".join("%d: (%d, %d)" % (i, c[0], c[1]) for i, c in enumerate(CRATERS)) + ". Route 0→6 as the chart's digits 1→7; crater %d is true; 12 is the shallow mortar. A drop range of about 70 px keeps the zones apart." % TRUE_CRATER)
    F.note("The way into \"Sheep's Mouth\" is at the rabbit's head (it closes when the mouth is solved); the sheep only rises afterwards, so it cannot be the way in.")
    F.note("In the scene: a crater's mask is a copy of this picture cut to the 180 x 110 strip below the crater's centre, so it matches the ground exactly (`crater_mask*.svg` are not used). The sheep, its card edge and the card out are drawn at 0.6 about the sheep's centre (1330, 700), inside the mortar's close-up; coming up, the sheep is cut off at the plain's edge y 752. The pestle swings about the paw (1600, 750) by 12 degrees. `moonstone.svg` of the painting is not placed: the painting gives the stone into the inventory.")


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
        F.hot("jewel socket %d (`HauntedDollJewel`; red, blue, white ring)" % i, 760 + i * 80, 858, 50, 50, "—")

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


def main():
    slot0(); slot1(); slot2(); slot3(); moon_painting(); elevator(); card_reader(); signpost(); sheep_mouth()
    hall1(); hall2(); night_sky(); moon(); doll_room()
    F.write_doc(os.path.join(DOCS, "third.md"),
                "## Hints and answers drawn here\n\n"
                "- Crater route and true crater: the Moon view's crater list above and the chart of \"Moon Number Hint\" (digits 1–7 and a ring).\n"
                "- Wax-figure poses: the photo in hall 2 (see its note).\n"
                "- Tear marks of the plush doll: digits %s (laptop password).\n"
                "- Doll shelf rule: the signpost; eye types 1–4 as listed.\n"
                "- Jewel sockets: red, blue, white rings for Ruby, Sapphire, Moonstone.\n\n"
                "Written by `assets/art/museum/third/draw_third.py` from the same data as `third/layout.json`, which the scenes read. Regenerate everything: `python3 tools/regenerate.py`.\n" % TEAR_DIGITS)
    return F.preview()


if __name__ == "__main__":
    for p in main():
        print(p)
