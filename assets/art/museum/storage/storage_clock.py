"""Slot 2, the grandfather clock and the keypad door: the clock, its chimes, face, hands and
drawer, the drawer door close-up and the door lock close-up."""
import math

import artkit as K
from artkit import bolt, f, glow, OUTLINE, soft_shadow, spot_cone, spot_lamp, Svg, symbol, vignette
from storage_shell import (
    box, concrete_room, crate, F, hanging_bulb, metal_shelf, out, steel_door_leaf,
    wood_panel)


# ---------------------------------------------------------------- slot 2: the clock, the pot shelf, the keypad door
CLK = 1140
FACE_Y = 330         # the face's centre: the hands turn about it
TUBE_TOP = 468       # the brass bar the chime tubes hang from
PIVOT_Y = TUBE_TOP + 10   # the pendulum hangs from under the bar
BOB_Y = 160          # the bob's centre below the pivot (pendulum.svg, pivot at its top centre)
DRAWER_Y = 846       # the drawer's recess, its centre
OPEN_FRONT = (17, 40)     # the drawer front's corner in the opened drawer's sprite (240 x 110)


def grandfather_clock(s):
    c = CLK
    wood = s.lg([(0, "#3a2312"), (0.35, "#6a4222"), (0.7, "#4a2c16"), (1, "#24140a")], "0%", "0%", "100%", "0%", gid="clkwood")
    soft_shadow(s, c + 10, 936, 190, 18, 0.7)
    # base with the drawer
    s.rect(c - 150, 790, 300, 140, wood, stroke=OUTLINE, sw=4)
    s.rect(c - 165, 915, 330, 20, "#2a180c", stroke=OUTLINE, sw=3)
    s.rect(c - 104, DRAWER_Y - 33, 208, 66, "#1c0f07", stroke=OUTLINE, sw=2)    # drawer recess (drawer sprite goes here)
    # trunk
    s.rect(c - 120, 440, 240, 352, wood, stroke=OUTLINE, sw=4)
    s.rect(c - 100, 458, 200, 316, "#120a05", stroke=OUTLINE, sw=3)     # the case window
    # chime tubes (6) hanging from a brass bar, longest on the left
    chime_tubes(s, c, TUBE_TOP)
    # (the pendulum, rod and bob, is a sprite: it swings)
    glow(s, "caseglow", c, 600, 150, K.PAL["warm"], 0.12)
    # hood with the face
    s.rect(c - 135, 175, 270, 270, wood, stroke=OUTLINE, sw=4)
    s.path("M%s 180 Q%s 100 %s 180 Z" % (f(c - 135), f(c), f(c + 135)), wood, stroke=OUTLINE, sw=4)
    s.circle(c, 140, 12, K.PAL["brass"], stroke=OUTLINE, sw=2)
    for px in (c - 125, c + 111):
        s.rect(px, 190, 14, 250, s.lg([(0, K.PAL["brass_lo"]), (0.5, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "0%", gid="clkcol"), stroke=OUTLINE, sw=1.5)
    clock_face(s, c, FACE_Y, 100)


def tube(c, top, i):
    """Chime tube i under the bar at y = top: its centre x, its top and its length."""
    return c - 75 + i * 30, top + 10, 170 - i * 18


def chime_tubes(s, c, top):
    """The brass bar at y = top and the six tubes under it, centred on x = c."""
    s.rect(c - 92, top, 184, 10, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="tubebar"), stroke=OUTLINE, sw=1.5)
    for i in range(6):
        tx, _, ln = tube(c, top, i)
        s.rect(tx - 8, top + 10, 16, ln, s.lg([(0, "#8a6a2a"), (0.3, "#fff0b0"), (0.6, "#d0a040"), (1, "#6a4a1a")], "0%", "0%", "100%", "0%", gid="tube"), rx=3, stroke=OUTLINE, sw=1.5)
        s.ellipse(tx, top + 10 + ln, 8, 3, "#3a2a0a")


def clock_face(s, cx, cy, r):
    s.circle(cx, cy, r + 12, s.lg([(0, K.PAL["brass_hi"]), (0.5, K.PAL["brass"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="bezel"), stroke=OUTLINE, sw=3)
    s.circle(cx, cy, r, s.rg([(0, "#f6efdc"), (1, "#cbbd98")], gid="dialface"), stroke="#5a4020", sw=2)
    s.circle(cx, cy, r * 0.78, "none", stroke="#8a7450", sw=1)
    for i in range(60):
        a = i * math.pi / 30
        r0 = r * (0.82 if i % 5 == 0 else 0.9)
        s.line(cx + r0 * math.sin(a), cy - r0 * math.cos(a), cx + r * 0.96 * math.sin(a), cy - r * 0.96 * math.cos(a), "#2a1c0c", 3.5 if i % 5 == 0 else 1.2)
    # hour marks as dots of three sizes instead of numerals
    for i in range(12):
        a = i * math.pi / 6
        rr = 6 if i % 3 == 0 else 3.5
        s.circle(cx + r * 0.66 * math.sin(a), cy - r * 0.66 * math.cos(a), rr, "#2a1c0c")
    # moon-phase window
    s.path("M%s %s A%s %s 0 0 1 %s %s Z" % (f(cx - r * 0.4), f(cy - r * 0.25), f(r * 0.4), f(r * 0.4), f(cx + r * 0.4), f(cy - r * 0.25)), "#1a2a5a", stroke="#5a4020", sw=1.5)
    s.circle(cx - r * 0.1, cy - r * 0.42, r * 0.1, "#f2f5ff")
    s.circle(cx, cy, 6, "#2a1c0c")


def clock_hand(name, length, width):
    s = Svg(width * 2 + 8, length * 2)
    cx = width + 4
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(cx - width / 2), f(length + 10), f(cx - width * 0.2), f(8), f(cx + width * 0.2), f(8), f(cx + width / 2), f(length + 10)),
           "#1a120a", stroke="#000", sw=1)
    s.circle(cx, length, width * 0.9, "#1a120a")
    s.circle(cx, length, width * 0.35, K.PAL["brass"])
    out(s, name)


DOOR = (560, 300, 240, 560)  # keypad door opening x, y, w, h


def storage_slot2():
    s = Svg()
    concrete_room(s)
    x, y, w, h = DOOR
    # stairs behind the door, up to the first floor (seen when the door is open)
    s.rect(x, y, w, h, "#0a0c11")
    for i in range(9):
        sy = y + h - 10 - i * 52
        s.rect(x + 10 + i * 4, sy, w - 20 - i * 8, 12, "#2a2e36", stroke=OUTLINE, sw=1.5)
        s.rect(x + 10 + i * 4, sy + 12, w - 20 - i * 8, 40, "#161920")
    glow(s, "stairlight", x + w / 2, y + 40, 180, K.PAL["moonlight"], 0.25)
    s.rect(x - 22, y - 22, w + 44, 22, "#2b3240", stroke=OUTLINE, sw=4)
    s.rect(x - 22, y - 22, 22, h + 22, "#2b3240", stroke=OUTLINE, sw=4)
    s.rect(x + w, y - 22, 22, h + 22, "#2b3240", stroke=OUTLINE, sw=4)
    kx, ky = x + w + 60, y + 250
    s.rect(kx - 34, ky - 50, 68, 110, s.lg([(0, "#8d99ab"), (1, "#3b4352")], gid="kpbox"), rx=6, stroke=OUTLINE, sw=3)
    s.circle(kx, ky - 32, 10, "#05070c", stroke=K.PAL["brass"], sw=3)
    for r in range(4):
        for c in range(3):
            s.rect(kx - 22 + c * 16, ky - 14 + r * 16, 12, 12, "#d9dde4", rx=2, stroke=OUTLINE, sw=1)
    s.circle(kx + 24, ky - 32, 3, "#e33")   # the lamp beside the ring, as on the close-up
    glow(s, "kpled", kx + 24, ky - 32, 14, "#ff4040", 0.5)
    # the pot shelf on the left wall
    metal_shelf(s, 70, 420, 330, 440, levels=3, gid="sh2")
    # the pot and the magnifying glass stand on the top board as sprites (item_pot.svg, item_magnifying_glass.svg)
    box(s, 90, 650, 120, 70, "#5b4a36", "b21")
    box(s, 230, 630, 150, 90, "#6e5436", "b22")
    box(s, 100, 800, 260, 56, "#4f3f2d", "b23", tape=False)
    spot_lamp(s, 235, 130, "sp21")
    spot_cone(s, "cone21", 235, 144, 30, 235, 540, 360, alpha=0.12)
    # the clock and its spotlight
    spot_lamp(s, CLK, 60, "sp22")
    spot_cone(s, "cone22", CLK, 74, 40, CLK, 940, 520, alpha=0.11)
    grandfather_clock(s)
    crate(s, 1420, 760, 200, 120, "cr21")
    crate(s, 1460, 640, 150, 120, "cr22")
    s.rect(1650, 300, 100, 560, s.lg([(0, "#3a3040"), (1, "#1e1a24")], gid="rolls"), rx=40, stroke=OUTLINE, sw=2.5)
    hanging_bulb(s, 900, 200, "b2", pool_y=900, pool_w=520)
    vignette(s, style="storage")
    out(s, "slot2.svg")

    # sprites of slot 2
    s = Svg(w + 4, h + 4)
    steel_door_leaf(s, 2, 2, w, h)
    out(s, "stair_door_closed.svg")
    s = Svg(90, h + 30)
    s.poly([(4, 14), (86, 2), (86, h + 28), (4, h + 14)], s.lg([(0, "#343b48"), (1, "#6a7588")], "0%", "0%", "100%", "0%", gid="sdo"), stroke=OUTLINE, sw=4)
    s.rect(12, h * 0.46, 12, 60, "#8d99ab", rx=5, stroke=OUTLINE, sw=2)
    out(s, "stair_door_open.svg")
    clock_hand("clock_hand_hour.svg", 58, 14)
    clock_hand("clock_hand_minute.svg", 86, 10)
    s = Svg(204, 320)   # the glass door of the case, closed
    s.rect(2, 2, 200, 316, "none", stroke=K.PAL["brass_lo"], sw=4)
    s.rect(6, 6, 192, 308, s.lg([(0, "#6a8ab0", 0.28), (0.5, "#2a3a5a", 0.18), (1, "#6a8ab0", 0.3)], "0%", "0%", "100%", "100%", gid="cglass2"))
    s.line(30, 30, 90, 200, "#dfe9ff", 4, stroke_opacity=0.25)
    s.line(50, 20, 120, 230, "#dfe9ff", 2, stroke_opacity=0.18)
    s.circle(186, 160, 6, K.PAL["brass"], stroke=OUTLINE, sw=1.5)
    out(s, "clock_case_glass.svg")
    s = Svg(188, 190)   # the tubes again, over the pendulum sprite; placed at centre (1140, 559)
    chime_tubes(s, 94, 4)
    out(s, "chime_tubes.svg")
    s = Svg(76, 200)   # the pendulum bob on its rod end; pivot at the top centre
    s.line(38, 0, 38, BOB_Y - 10, "#8a6a2a", 4)
    s.circle(38, BOB_Y, 34, s.lg([(0, K.PAL["brass_hi"]), (0.5, K.PAL["brass"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="bob"), stroke=OUTLINE, sw=2)
    # engraving on the bob: a little oval mirror over a basin, pointing at the lounge washbasin
    s.ellipse(38, 152, 9, 12, "none", stroke="#5a3a10", sw=1.6)
    s.path("M26 172 h24 l-4 8 h-16 Z", "none", stroke="#5a3a10", sw=1.6)
    s.line(34, 146, 40, 156, "#5a3a10", 1.2)
    s.line(37, 144, 43, 152, "#5a3a10", 1.2)
    out(s, "pendulum.svg")
    s = Svg(210, 70)
    drawer_front(s, 2, 2, 206, 66)
    out(s, "clock_drawer_closed.svg")
    s = Svg(240, 110)
    s.poly([(10, 40), (230, 40), (220, 100), (20, 100)], "#1e1108", stroke=OUTLINE, sw=2)
    s.poly([(20, 40), (220, 40), (210, 10), (30, 10)], "#3a2412", stroke=OUTLINE, sw=2)
    drawer_front(s, *OPEN_FRONT, 206, 66)
    out(s, "clock_drawer_open.svg")
    s = Svg(70, 50)
    cheese(s, 35, 28, 1.0)
    out(s, "cheese.svg")
    s = Svg(150, 60)
    hammer(s, 75, 30, 1.0)
    out(s, "chime_hammer.svg")
    s = Svg(40, 50)
    s.path("M14 40 a8 6 0 1 1 0.1 0 M22 38 V6 q8 4 12 14", "none", stroke="#fff0c8", sw=4, stroke_linecap="round")
    s.ellipse(14, 40, 8, 6, "#fff0c8")
    out(s, "chime_note.svg")
    s = Svg(160, 110)
    saucepan(s, 65, 55, 0.93)   # the handle ends inside the picture
    out(s, "item_pot.svg")
    s = Svg(150, 80)
    magnifier(s, 75, 40, 1.0)
    out(s, "item_magnifying_glass.svg")
    F.view("Slot 2", "slot2.svg")
    F.zoom("Storage Room Pot", 235, 440, 330, 140, "the pot on the shelf", scale=3, focus_x=300, focus_y=470)
    F.zoom("Grandfather Clock Face", CLK, FACE_Y, 224, 224, "the clock's face", scale=4)
    F.zoom("Grandfather Clock Center", CLK, 616, 200, 316, "the clock's case", scale=3.2, focus_y=599.38)
    F.zoom("Grandfather Clock Pendulum", CLK, PIVOT_Y + BOB_Y, 68, 68, "the pendulum, inside the case zoom", scale=6, focus_y=640)
    F.zoom("Grandfather Clock Drawer", CLK, DRAWER_Y, 208, 66, "the clock's drawer", scale=4, focus_y=DRAWER_Y + 0.25)
    F.hot("the drawer's door, inside the drawer zoom", CLK, 866, 206, 66, '"Grandfather Clock Drawer Door" (CameraMove 2, 0)')
    F.hot("the stairs behind the keypad door", DOOR[0] + DOOR[2] / 2, DOOR[1] + DOOR[3] / 2, DOOR[2], DOOR[3], name="Stairs Up")
    F.hot("the keypad beside the door", kx, ky + 5, 68, 110, '"Door Lock" (CameraMove 6, 0)')
    F.point("Keypad Eyepiece", kx, ky - 32)     # the ring on the keypad box
    F.point("Keypad Open Lamp", kx + 24, ky - 32)   # beside it, on the red lamp
    F.point("Stair Door Closed", x + w / 2, y + h / 2)   # the leaf fills the opening
    F.point("Stair Door Open", x + 45, y + h / 2 + 5)    # swung out against the left jamb
    F.point("Pot", 180, 412)                # on the shelf's top board (y 440), the glass against its handle
    F.point("Magnifying Glass", 300, 414)
    F.point("Clock Hands", CLK, FACE_Y)
    F.point("Pendulum Pivot", CLK, PIVOT_Y)
    F.point("Chime Tubes", CLK, TUBE_TOP - 4 + 95)   # chime_tubes.svg: 188 x 190, the bar 4 px from its top
    for i in range(6):
        tx, top, ln = tube(CLK, TUBE_TOP, i)
        F.hot("chime tube %d, inside the case zoom" % i, tx, top + ln / 2, 16, ln, "GrandFatherClockChimeTube", name="Tube %d" % i)
    F.point("Drawer Open", CLK, DRAWER_Y - OPEN_FRONT[1] - 33 + 55)   # its front on the recess


def drawer_front(s, x, y, w, h):
    s.rect(x, y, w, h, s.lg([(0, "#6a4222"), (1, "#3a2312")], gid="drw"), stroke=OUTLINE, sw=3)
    s.rect(x + 10, y + 8, w - 20, h - 16, "none", stroke="#2a180c", sw=2)
    s.rect(x + w / 2 - 22, y + h / 2 - 6, 44, 12, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="drwk"), rx=5, stroke=OUTLINE, sw=1.5)


def cheese(s, cx, cy, k):
    s.poly([(cx - 30 * k, cy + 14 * k), (cx + 30 * k, cy + 14 * k), (cx + 30 * k, cy - 4 * k), (cx - 30 * k, cy - 16 * k)], "#e8c24a", stroke=OUTLINE, sw=2)
    s.poly([(cx - 30 * k, cy - 16 * k), (cx + 30 * k, cy - 4 * k), (cx + 20 * k, cy - 14 * k)], "#f6dc7a", stroke=OUTLINE, sw=1.5)
    for hx, hy, r in ((-14, 4, 4), (6, 6, 5), (20, 2, 3)):
        s.circle(cx + hx * k, cy + hy * k, r * k, "#b8922a")


def hammer(s, cx, cy, k):
    s.rect(cx - 60 * k, cy - 4 * k, 90 * k, 8 * k, "#6a4222", rx=3, stroke=OUTLINE, sw=1.5)
    s.rect(cx + 26 * k, cy - 18 * k, 30 * k, 36 * k, s.lg([(0, "#e8e0d0"), (1, "#8a8070")], gid="hmr"), rx=10 * k, stroke=OUTLINE, sw=2)


def saucepan(s, cx, cy, k):
    s.rect(cx + 40 * k, cy - 14 * k, 60 * k, 10 * k, "#2a2a2a", rx=4, stroke=OUTLINE, sw=1.5)
    s.path("M%s %s h%s v%s q0 %s %s %s h%s q%s 0 %s %s Z" % (f(cx - 46 * k), f(cy - 20 * k), f(92 * k), f(34 * k), f(14 * k), f(-14 * k), f(14 * k),
                                                          f(-64 * k), f(-14 * k), f(-14 * k), f(-14 * k)), s.lg([(0, "#b0b8c4"), (0.5, "#6a7282"), (1, "#3a404c")], "0%", "0%", "100%", "0%", gid="pan"), stroke=OUTLINE, sw=2)
    s.ellipse(cx, cy - 20 * k, 46 * k, 8 * k, "#1e2228", stroke=OUTLINE, sw=2)


def magnifier(s, cx, cy, k):
    s.line(cx + 14 * k, cy + 8 * k, cx + 62 * k, cy + 26 * k, "#4a2c16", 10 * k, stroke_linecap="round")
    s.circle(cx - 12 * k, cy - 2 * k, 28 * k, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="mgr"), stroke=OUTLINE, sw=2)
    s.circle(cx - 12 * k, cy - 2 * k, 21 * k, s.rg([(0, "#dff0ff", 0.9), (1, "#5a7ab0", 0.6)], "35%", "35%", "75%", gid="mgl"), stroke=OUTLINE, sw=1.5)
    s.path("M%s %s q%s %s %s %s" % (f(cx - 26 * k), f(cy - 8 * k), f(4 * k), f(-10 * k), f(14 * k), f(-12 * k)), "none", stroke="#fff", sw=3 * k, stroke_opacity=0.8)


def drawer_door_cell():
    s = Svg()
    wood_panel(s, -10, -10, 1940, 1100, "ddwood", col=("#5a3820", "#2e1c0e"))
    s.rect(120, 90, 1560, 900, "none", stroke="#1a0e06", sw=8)
    glow(s, "ddlight", 840, 500, 800, K.PAL["warm"], 0.15)
    # a chalk drawing scratched inside the drawer: a mouse, a wedge of cheese and an arched hole in a skirting
    ch = "#e8e2d0"
    s.path("M520 620 q80 -150 240 -120 q120 30 150 130 q-10 40 -60 50 h-300 q-40 -10 -30 -60 Z", "none", stroke=ch, sw=7, stroke_linejoin="round", stroke_opacity=0.85)
    s.circle(520, 560, 40, "none", stroke=ch, sw=7, stroke_opacity=0.85)
    s.circle(500, 590, 6, ch)
    s.path("M900 660 q120 40 140 -40 q10 -60 60 -40", "none", stroke=ch, sw=6, stroke_opacity=0.85)
    s.path("M600 680 l-20 40 M800 680 l20 40", "none", stroke=ch, sw=6, stroke_opacity=0.85)
    s.path("M440 620 l-60 -10 M440 632 l-60 10", "none", stroke=ch, sw=3, stroke_opacity=0.85)
    s.path("M1150 560 h180 v-70 Z", "none", stroke="#f0d060", sw=6, stroke_opacity=0.8)
    s.circle(1280, 530, 10, "none", stroke="#f0d060", sw=4, stroke_opacity=0.8)
    s.path("M1060 520 l60 20 m-14 -18 l14 18 l-20 8", "none", stroke=ch, sw=5, stroke_opacity=0.8)
    s.path("M300 850 h1100", "none", stroke=ch, sw=6, stroke_opacity=0.7)
    s.path("M700 850 v-60 a50 50 0 0 1 100 0 v60", "none", stroke=ch, sw=6, stroke_opacity=0.8)
    s.path("M880 800 l-60 30 m24 -30 l-24 30 l30 6", "none", stroke=ch, sw=5, stroke_opacity=0.8)
    for x, y in ((200, 200), (1600, 200), (200, 900), (1600, 900)):
        bolt(s, x, y, 10)
    vignette(s, 0.6, style="storage")
    out(s, "clock_drawer_door.svg")


KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]
LOCK_LAMPS = (1000, 260)  # the green lamp (the red one 40 to its right); the scene's Open Lamp stands here


def door_lock_cell():
    s = Svg()
    steel_door_leaf(s, -30, -40, 1980, 1160, "dlwall", sign=False)
    for y in range(0, 1080, 120):
        s.line(0, y, 1920, y, "#000", 2, stroke_opacity=0.15)
    cx, cy = 840, 560
    glow(s, "dlg", cx, cy, 700, K.PAL["warm"], 0.14)
    # The plate ends above the Back arrow (y 960); its lamps sit beside the eyepiece socket.
    soft_shadow(s, cx + 14, cy - 15, 320, 420, 0.4)
    s.rect(cx - 270, cy - 440, 540, 830, s.lg([(0, "#a8b2c2"), (0.5, "#7a8598"), (1, "#4a5466")], "0%", "0%", "100%", "100%", gid="kplate"), rx=30, stroke=OUTLINE, sw=5)
    for bx, by in ((cx - 240, cy - 410), (cx + 240, cy - 410), (cx - 240, cy + 360), (cx + 240, cy + 360)):
        bolt(s, bx, by, 9)
    # the eyepiece socket (empty: a dark ring)
    ex, ey = cx, cy - 300
    s.circle(ex, ey, 92, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="socket"), stroke=OUTLINE, sw=4)
    s.circle(ex, ey, 64, "#05070c", stroke=OUTLINE, sw=3)
    for i in range(3):
        a = i * 2 * math.pi / 3 + 0.5
        s.rect(ex + 74 * math.cos(a) - 8, ey + 74 * math.sin(a) - 8, 16, 16, "#5a3a10", stroke=OUTLINE, sw=1.5)
    # keys: digits 1-9, star, 0, hash
    for i, k in enumerate(KEYS):
        c, r = i % 3, i // 3
        kx, ky = cx - 195 + c * 140, cy - 160 + r * 140   # its top-left corner (110 x 110)
        s.rect(kx, ky, 110, 110, s.lg([(0, "#f2f4f8"), (1, "#a8aeb8")], gid="key"), rx=14, stroke=OUTLINE, sw=3)
        s.rect(kx + 6, ky + 96, 98, 10, "#000", fill_opacity=0.15, rx=5)
        if k.isdigit():
            K.digit(s, k, kx + 38, ky + 28, 54, "#1a1e26", sw=7)
        elif k == "*":
            symbol(s, "star", kx + 55, ky + 55, 24, "#1a1e26")
        else:
            s.path("M%s %s h40 m-40 16 h40 m-28 -30 v44 m16 -44 v44" % (f(kx + 35), f(ky + 47)), "none", stroke="#1a1e26", sw=6, stroke_linecap="round")
    lx, ly = LOCK_LAMPS
    s.circle(lx + 40, ly, 12, "#e33", stroke=OUTLINE, sw=2)
    glow(s, "dlled", lx + 40, ly, 40, "#ff4040", 0.5)
    s.circle(lx, ly, 12, "#1a3a1a", stroke=OUTLINE, sw=2)
    vignette(s, 0.6, style="storage")
    out(s, "door_lock.svg")
    F.view("Door Lock", "door_lock.svg")
    F.hot("the eyepiece socket", ex, ey, 184, 184, "UseItem Eyepiece", name="Eyepiece Socket")
    F.point("Open Lamp", lx, ly)
    for i, k in enumerate(KEYS):
        c, r = i % 3, i // 3
        F.hot("key %s" % k, cx - 140 + c * 140, cy - 105 + r * 140, 110, 110, "DoorLockButton",
              name={"*": "Key Star", "#": "Key Hash"}.get(k, "Key " + k))
    s = Svg(110, 110)
    s.rect(0, 0, 110, 110, "#0a0c12", rx=14, fill_opacity=0.45)
    out(s, "door_lock_key_pressed.svg")
    s = Svg(190, 190)
    s.circle(95, 95, 64, s.lg([(0, "#3a3e48"), (1, "#15171c")], gid="eyesock"), stroke=OUTLINE, sw=3)
    s.circle(95, 95, 52, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], "0%", "0%", "100%", "100%", gid="eyering"), stroke=OUTLINE, sw=2)
    s.circle(95, 95, 36, s.rg([(0, "#9ad0ff"), (0.7, "#1a3a6a"), (1, "#0a1a3a")], "35%", "35%", "70%", gid="eyelens"), stroke=OUTLINE, sw=2)
    s.circle(82, 82, 9, "#fff", fill_opacity=0.8)
    out(s, "door_lock_eyepiece.svg")
    s = Svg(30, 30)
    s.circle(15, 15, 12, "#3f3", stroke=OUTLINE, sw=2)
    glow(s, "okled", 15, 15, 15, "#60ff60", 0.6)
    out(s, "door_lock_led_open.svg")
