"""Slot 1, the elevator wall: the cabin, its call panel, the poster and the elevator's sprites."""
import math

import artkit as K
from artkit import bolt, f, glow, OUTLINE, pool, soft_shadow, Svg, vignette
from storage_shell import box, concrete_room, concrete_wall, crate, F, hanging_bulb, metal_shelf, out


# ---------------------------------------------------------------- slot 1: the arrival
EL_X, EL_TOP, EL_BOT, EL_W = 960, 250, 870, 335


def elevator_wall(s):
    """The wall around the elevator: lintel with floor dial, jambs and pockets (front layer)."""
    x0, x1 = EL_X - EL_W / 2, EL_X + EL_W / 2
    steel = s.lg([(0, "#3a4252"), (0.5, "#5b6577"), (1, "#2a303c")], "0%", "0%", "100%", "0%", gid="elsteel")
    # pockets: the same wall, drawn again in front so that the open leaves slide behind it
    concrete_wall(s, 600, x0, 860)
    concrete_wall(s, x1, 1320, 860)
    concrete_wall(s, x0, x1, 860, y_max=EL_TOP)
    call_panel(s)
    # steel portal
    s.rect(x0 - 46, EL_TOP - 96, EL_W + 92, 96, steel, stroke=OUTLINE, sw=4)
    s.rect(x0 - 46, EL_TOP - 96, 46, EL_BOT - EL_TOP + 96, steel, stroke=OUTLINE, sw=4)
    s.rect(x1, EL_TOP - 96, 46, EL_BOT - EL_TOP + 96, steel, stroke=OUTLINE, sw=4)
    s.line(x0 - 38, EL_TOP - 88, x1 + 38, EL_TOP - 88, "#b6c0d0", 2, stroke_opacity=0.45)
    for bx in (x0 - 23, x1 + 23):
        for by in range(EL_TOP - 60, EL_BOT, 90):
            bolt(s, bx, by, 4)
    # brass floor dial (needle shows the storage floor)
    cx, cy = EL_X, EL_TOP - 30
    s.path("M%s %s A70 70 0 0 1 %s %s Z" % (f(cx - 70), f(cy), f(cx + 70), f(cy)),
           s.lg([(0, K.PAL["brass_hi"]), (0.5, K.PAL["brass"]), (1, K.PAL["brass_lo"])], gid="dial"), stroke=OUTLINE, sw=3)
    s.path("M%s %s A56 56 0 0 1 %s %s Z" % (f(cx - 56), f(cy), f(cx + 56), f(cy)), "#f0e6c8", stroke="#6e4a18", sw=2)
    for i in range(6):
        a = math.pi * (1 - i / 5)
        s.line(cx + 44 * math.cos(a), cy - 44 * math.sin(a), cx + 54 * math.cos(a), cy - 54 * math.sin(a), "#3a2a12", 3)
        s.circle(cx + 36 * math.cos(a), cy - 36 * math.sin(a), 3.2, "#3a2a12" if i else "#b0302a")
    s.line(cx, cy, cx - 40, cy - 10, "#1a1208", 4, stroke_linecap="round")
    s.circle(cx, cy, 7, K.PAL["brass_lo"], stroke=OUTLINE, sw=2)
    # threshold
    s.rect(x0 - 46, EL_BOT - 4, EL_W + 92, 14, "#6f7684", stroke=OUTLINE, sw=2.5)


def cabin_interior(s):
    x0 = EL_X - EL_W / 2
    s.rect(x0, EL_TOP, EL_W, EL_BOT - EL_TOP, s.lg([(0, "#3b2a1c"), (1, "#1d140d")], gid="cab"))
    # back wall panels, warm cabin lamp
    for i in range(3):
        s.rect(x0 + 22 + i * 100, EL_TOP + 60, 90, 300, "none", stroke="#120c07", sw=3)
        s.rect(x0 + 24 + i * 100, EL_TOP + 62, 90, 300, "none", stroke="#7a5a3c", sw=1.2, stroke_opacity=0.6)
    s.rect(x0, EL_TOP + 390, EL_W, 12, "#6b4b2e")
    s.rect(x0, EL_TOP + 420, EL_W, EL_BOT - EL_TOP - 420, "#24180f")
    glow(s, "cablamp", EL_X, EL_TOP + 24, 210, K.PAL["warm"], 0.5)
    s.ellipse(EL_X, EL_TOP + 14, 40, 10, "#fff0c8")
    # handrail and cabin floor
    s.rect(x0 + 10, EL_TOP + 330, EL_W - 20, 10, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="rail"), stroke=OUTLINE, sw=2)
    s.poly([(x0, EL_BOT - 40), (x0 + EL_W, EL_BOT - 40), (x0 + EL_W, EL_BOT), (x0, EL_BOT)], "#3a2e24")
    pool(s, "cabpool", EL_X, EL_BOT - 20, 150, 22, K.PAL["warm"], 0.35)


def call_panel(s):
    s.rect(1225, 470, 54, 110, s.lg([(0, "#8d99ab"), (1, "#3b4352")], gid="cbp"), rx=6, stroke=OUTLINE, sw=3)
    s.circle(1252, 505, 11, "#e8b24a", stroke=OUTLINE, sw=2)
    s.circle(1252, 545, 11, "#5a2420", stroke=OUTLINE, sw=2)
    glow(s, "callg", 1252, 505, 30, "#ffcf70", 0.5)


def storage_slot1():
    s = Svg()
    concrete_room(s, window=(150, 150, 300, 130), beam=[(150, 280), (450, 280), (560, 1080), (40, 1080)])
    # light from the open lift spilling on the floor
    s.poly([(EL_X - 168, 870), (EL_X + 168, 870), (EL_X + 420, 1080), (EL_X - 420, 1080)],
           s.lg([(0, K.PAL["warm"], 0.1), (1, K.PAL["warm"], 0.01)], gid="spill"))
    cabin_interior(s)
    elevator_wall(s)  # also drawn in the front layer; here for the bare background
    # left: metal shelves with boxes, a mop bucket
    metal_shelf(s, 80, 360, 360, 500)
    box(s, 100, 335, 120, 88, "#6e5436", "b1")
    box(s, 236, 350, 90, 73, "#5b4a36", "b2")
    box(s, 340, 370, 80, 53, "#735a3a", "b3")
    box(s, 100, 520, 150, 70, "#5a4630", "b4", tape=False)
    box(s, 270, 500, 140, 90, "#6a5234", "b5")
    box(s, 110, 660, 100, 96, "#4f3f2d", "b6")
    box(s, 226, 690, 190, 66, "#6e5436", "b7")
    crate(s, 405, 740, 170, 130, "cr1")
    # right: the staff notice (door-code poster), a fuse box, a broom
    poster(s, 1420, 430)
    s.rect(1580, 560, 120, 160, s.lg([(0, "#4c5464"), (1, "#262b35")], gid="fuse"), stroke=OUTLINE, sw=3)
    s.rect(1590, 572, 100, 136, "none", stroke="#6d7686", sw=1.5)
    s.path("M1632 600 l-14 30 h16 l-12 30", "none", stroke="#e8b24a", sw=4, stroke_linejoin="round")
    s.line(1560, 480, 1520, 860, "#6b4b2e", 8, stroke_linecap="round")
    s.path("M1500 860 l40 0 l18 -50 l-48 -6 Z", "#8a7248", stroke=OUTLINE, sw=2)
    soft_shadow(s, 490, 872, 100, 14, 0.5)
    hanging_bulb(s, 1580, 190, "sb1", pool_y=910, pool_w=760)
    vignette(s, style="storage")
    out(s, "slot1.svg")
    F.view("Slot 1", "slot1.svg")
    # the lift's sprites (elevator_sprites): the cage door fills the opening, or is raised by its
    # height above it; the two leaves meet in the middle
    mid, tall = (EL_TOP + EL_BOT) / 2, EL_BOT - EL_TOP
    F.point("Cage Door Closed", EL_X, mid)
    F.point("Cage Door Raised", EL_X, mid - tall)
    F.point("Lift Door Left", EL_X - EL_W / 4, mid)
    F.point("Lift Door Right", EL_X + EL_W / 4, mid)
    F.zoom("Authorized Personnel Only Hint Poster", 1420, 430, 200, 270, "the poster", scale=3.2,
           focus_x=1415.78, focus_y=435.78)


def poster(s, cx, cy, big=False):
    """Staff notice pinned beside the lift: a door-and-keypad pictogram and the door code (digit shapes)."""
    w, h = 200, 270
    x, y = cx - w / 2, cy - h / 2
    s.rect(x + 6, y + 8, w, h, "#000", fill_opacity=0.35)
    s.rect(x, y, w, h, s.lg([(0, "#d8d2bf"), (1, "#a9a18b")], gid="paper"), stroke=OUTLINE, sw=2.5)
    s.rect(x, y, w, 44, "#8a2a24")
    K.glyph_row(s, x + 18, y + 22, 160, 18, "#f3e6d0", seed=7, sw=3)
    # pictogram: a door with a keypad and an eye
    s.rect(x + 20, y + 62, 62, 96, "none", stroke="#2a2620", sw=3)
    s.rect(x + 60, y + 100, 14, 22, "#2a2620")
    s.path("M%s %s q18 -14 36 0 q-18 14 -36 0 Z" % (f(x + 108), f(y + 82)), "none", stroke="#2a2620", sw=3)
    s.circle(x + 126, y + 82, 5, "#2a2620")
    s.path("M%s %s h58 M%s %s h42" % (f(x + 108), f(y + 118), f(x + 108), f(y + 136)), "none", stroke="#2a2620", sw=3, stroke_linecap="round")
    # the code in four boxes: the stair door's keypad opens to it
    code = F.answer("door code", [3, 8, 1, 6], "the staff notice beside the lift (slot 3): the stair door's keypad code")
    for i, ch in enumerate("".join(str(d) for d in code)):
        bx = x + 20 + i * 42
        s.rect(bx, y + 176, 36, 52, "#f4efe2", stroke="#2a2620", sw=2)
        K.digit(s, ch, bx + 8, y + 184, 36, "#1a1712", sw=4.5)
    K.glyph_row(s, x + 20, y + 248, 150, 10, "#3a342a", seed=11, sw=2)
    # pins and a torn corner
    s.circle(x + 14, y + 10, 5, "#c33", stroke=OUTLINE, sw=1.2)
    s.circle(x + w - 14, y + 10, 5, "#c33", stroke=OUTLINE, sw=1.2)
    s.poly([(x + w, y + h - 30), (x + w, y + h), (x + w - 30, y + h)], "#1e2633")


def elevator_sprites():
    # front wall layer, full screen, same place as the background
    s = Svg()
    elevator_wall(s)
    out(s, "elevator_frame.svg")
    # the two door leaves, 168 x 620 each
    for side in ("left", "right"):
        s = Svg(168, 620)
        body = s.lg([(0, "#4c5566"), (0.45, "#8a95a8"), (0.55, "#7a8598"), (1, "#3a4252")], "0%", "0%", "100%", "0%", gid="leaf")
        s.rect(0, 0, 168, 620, body, stroke=OUTLINE, sw=4)
        s.rect(18, 24, 132, 250, "none", stroke="#2a303c", sw=3)
        s.rect(20, 26, 132, 250, "none", stroke="#c7d0dd", sw=1.2, stroke_opacity=0.5)
        s.rect(18, 300, 132, 296, "none", stroke="#2a303c", sw=3)
        s.rect(20, 302, 132, 296, "none", stroke="#c7d0dd", sw=1.2, stroke_opacity=0.5)
        # art-deco brass fan in the upper panel
        fx = 168 if side == "left" else 0
        for i in range(5):
            a = math.pi / 2 + (i - 2) * 0.32
            if side == "left":
                a = math.pi - (i + 1) * 0.28
            else:
                a = (i + 1) * 0.28
            s.line(fx, 160, fx + 120 * math.cos(a), 160 - 120 * math.sin(a), K.PAL["brass"], 4, stroke_opacity=0.85)
        s.path("M%s 160 m%s 0 a40 40 0 0 %s %s -40" % (f(fx), f(-40 if side == "left" else 40), "1" if side == "left" else "0",
                                                     f(40 if side == "left" else -40)), "none", stroke=K.PAL["brass"], sw=4)
        edge = 162 if side == "left" else 0
        s.rect(edge, 0, 6, 620, "#20252e")
        s.rect(0, 604, 168, 16, "#2a303c")
        out(s, "elevator_door_%s.svg" % side)
    # the cage door: a black iron scissor gate, 335 x 620
    s = Svg(335, 620)
    iron = "#1b1d22"
    s.rect(0, 0, 335, 18, "#2a2d34", stroke=OUTLINE, sw=2)
    s.rect(0, 602, 335, 18, "#2a2d34", stroke=OUTLINE, sw=2)
    n = 8
    for i in range(n + 1):
        x = 6 + i * (323 / n)
        s.rect(x - 4, 10, 8, 600, "#30343c", stroke=OUTLINE, sw=1.5)
    for j in range(6):
        y0 = 18 + j * 97
        for i in range(n):
            xa, xb = 6 + i * (323 / n), 6 + (i + 1) * (323 / n)
            s.line(xa, y0, xb, y0 + 97, iron, 5)
            s.line(xb, y0, xa, y0 + 97, iron, 5)
            s.line(xa, y0, xb, y0 + 97, "#6c7280", 1.2, stroke_opacity=0.5)
    for i in range(n + 1):
        x = 6 + i * (323 / n)
        for j in range(7):
            s.circle(x, 18 + j * 97, 5, "#4a4f5a", stroke=OUTLINE, sw=1.2)
    s.rect(150, 300, 36, 20, s.lg([(0, K.PAL["brass_hi"]), (1, K.PAL["brass_lo"])], gid="cgh"), rx=4, stroke=OUTLINE, sw=2)
    out(s, "cage_door.svg")
