"""The staff-only room: the table with the loupe box, the clock's time hint, the skeleton and
the electric stove, and their sprites."""
import math

import artkit as K
from artkit import f, OUTLINE, soft_shadow, spot_cone, spot_lamp, Svg, vignette
from first_shell import F, gold, hall, out


# ---------------------------------------------------------------- the staff-only room
APO_TABLE = (820, 660)
TIME_HINT = (1180, 300)
SKELETON = (1480, 500)
STOVE = (440, 640)
WIRE = (270, 860)
HOOK = (880, 380, 60, 14)   # the coat hook the towel (110 x 140) hangs from


def apo_room():
    s = Svg()
    hall(s, wallcol=("#161a22", "#20262f", "#191d25"), tiles=False)
    # work table with the loupe box
    spot_lamp(s, APO_TABLE[0], 70, "aps")
    spot_cone(s, "apc", APO_TABLE[0], 84, 40, APO_TABLE[0], 880, 520, alpha=0.13)
    tx, ty = APO_TABLE
    soft_shadow(s, tx + 8, ty + 220, 260, 16, 0.6)
    s.rect(tx - 240, ty + 30, 480, 24, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid="apt"), stroke=OUTLINE, sw=3)
    for lx in (tx - 220, tx + 200):
        s.rect(lx, ty + 54, 20, 170, "#2a1a10", stroke=OUTLINE, sw=2)
    # the loupe box, closed, on the table (its opened form is first/loupe_box_open_small.svg)
    s.rect(tx - 100, ty - 40, 200, 70, s.lg([(0, "#7a5432"), (1, "#3c2816")], gid="lbsm"), rx=6, stroke=OUTLINE, sw=3)
    s.circle(tx, ty - 44, 10, "none", stroke=gold(s), sw=3)
    # tape roll and towel are sprites; a toolbox
    s.rect(tx + 120, ty - 20, 90, 50, "#8a2a24", rx=4, stroke=OUTLINE, sw=2)
    # the clock time hint: a wall clock drawing pinned to a board (the hands show a quarter to five)
    hx, hy = TIME_HINT
    s.rect(hx - 120, hy - 130, 240, 260, "#c8b890", stroke="#4a3020", sw=6)
    s.rect(hx - 100, hy - 110, 200, 200, "#efe6cf", stroke=OUTLINE, sw=2)
    s.circle(hx, hy - 10, 80, "none", stroke="#2a2620", sw=4)
    for i in range(12):
        a = i * math.pi / 6
        s.line(hx + 66 * math.sin(a), hy - 10 - 66 * math.cos(a), hx + 76 * math.sin(a), hy - 10 - 76 * math.cos(a), "#2a2620", 3)
    h, m = F.answer("clock time", [4, 45], "the wall clock drawing in the staff-only room, hours and minutes: the storage clock's hands open its case at it")
    hour = math.radians((h + m / 60.0) * 30)
    minute = math.radians(m * 6)
    s.line(hx, hy - 10, hx + 42 * math.sin(hour), hy - 10 - 42 * math.cos(hour), "#2a2620", 7, stroke_linecap="round")
    s.line(hx, hy - 10, hx + 64 * math.sin(minute), hy - 10 - 64 * math.cos(minute), "#2a2620", 4, stroke_linecap="round")
    s.path("M%s %s h40 v-60 h-40 Z" % (f(hx + 60), f(hy + 110)), "none", stroke="#2a2620", sw=3)   # a tiny clock-case pictogram
    s.circle(hx + 80, hy + 70, 8, "none", stroke="#2a2620", sw=2)
    # the skeleton model on its stand, with the score behind its head
    sx, sy = SKELETON
    spot_lamp(s, sx, 60, "sks")
    spot_cone(s, "skc", sx, 74, 36, sx, 880, 360, alpha=0.13)
    s.rect(sx - 6, sy - 220, 12, 600, "#2a2a2a", stroke=OUTLINE, sw=2)
    s.rect(sx - 90, sy + 370, 180, 20, "#2a2a2a", stroke=OUTLINE, sw=2)
    skull_score(s, sx, sy - 215, F.answer("melody 1", [2, 4, 1, 3, 5, 0, 2, 1, 4],
                                          "the score card behind the skeleton's skull: the storage clock's first melody, tube by tube (0 the lowest)"))
    skeleton_body(s, sx, sy)
    # the electric stove and its wire to the wall socket
    cx, cy = STOVE
    s.rect(cx - 110, cy, 220, 180, s.lg([(0, "#e8e4da"), (1, "#8a867c")], gid="stv"), rx=8, stroke=OUTLINE, sw=3)
    s.ellipse(cx, cy - 4, 90, 16, "#2a2a2a", stroke=OUTLINE, sw=2)
    for r in (70, 50, 30):
        s.ellipse(cx, cy - 4, r, r * 0.18, "none", stroke="#5a5a5a", sw=3)
    s.circle(cx - 60, cy + 60, 14, "#3a3a3a", stroke=OUTLINE, sw=2)
    s.path("M%s %s q-60 40 -80 %s" % (f(cx - 100), f(cy + 150), f(WIRE[1] - cy - 150)), "none", stroke="#1a1a1a", sw=6)
    wx, wy = WIRE
    s.rect(wx - 40, wy - 50, 80, 70, "#d8d4cc", rx=8, stroke=OUTLINE, sw=2.5)   # the wall socket
    s.circle(wx - 12, wy - 16, 5, "#1a1a1a")
    s.circle(wx + 12, wy - 16, 5, "#1a1a1a")
    # shelf with boxes, a coat hook
    s.rect(900, 220, 200, 14, "#4a3526", stroke=OUTLINE, sw=2)
    s.rect(920, 160, 70, 60, "#6a5234", stroke=OUTLINE, sw=2)
    s.rect(1000, 180, 80, 40, "#5a4630", stroke=OUTLINE, sw=2)
    s.rect(*HOOK, K.PAL["brass_lo"], stroke=OUTLINE, sw=2)
    vignette(s, style="storage")
    out(s, "apo_room.svg")
    apo_sprites()
    F.view("Staff Only Room", "apo_room.svg")
    F.zoom("Authorized Personnel Only Table", APO_TABLE[0], APO_TABLE[1] + 30, 480, 120, "the table", scale=2.5,
           focus_y=APO_TABLE[1] - 20)
    F.hot("the loupe box, inside the table zoom", APO_TABLE[0], APO_TABLE[1] - 5, 200, 70, '"Loupe Box" (CameraMove 4, 2)')
    F.zoom("Grandfather Clock Time Hint", TIME_HINT[0], TIME_HINT[1], 240, 260, "the clock's time hint", scale=3.6)
    F.zoom("Skeleton", SKELETON[0], SKELETON[1], 200, 700, "the skeleton", scale=2.6, focus_y=SKELETON[1] - 70)
    F.zoom("Electric Stove Electric Wire", WIRE[0], WIRE[1] - 15, 130, 100, "the stove's cord", scale=3.5, focus_y=WIRE[1] - 20)
    F.zoom("Electric Stove", STOVE[0], STOVE[1] + 40, 220, 280, "the electric stove", scale=2.5, focus_y=STOVE[1] + 60)
    # where the scene places the room's sprites and the click areas inside its close-ups
    tx, ty = APO_TABLE
    F.point("Towel", HOOK[0] + HOOK[2] / 2, HOOK[1] + 70)
    F.point("Electrical Tape", tx - 160, ty)   # on the table top
    sx, sy = SKELETON
    F.point("Skull", sx, sy - 210)             # over the score card
    F.point("Chest Pocket", sx + 40, sy - 75)  # the pouch on the ribs
    cx, cy = STOVE
    F.point("Stove Ring", cx, cy - 4)
    F.point("Stove Pot", cx, cy - 50)          # standing on the ring
    F.point("Stove Knob", cx - 40, cy + 60)    # stove_knob_*.svg: the knob 20 px left of its centre
    F.hot("the stove, inside the stove zoom", cx, cy + 10, 220, 200, "ElectricStove, UseItem Pot", name="Stove")
    wx, wy = WIRE
    F.hot("the cord by the socket, inside the wire zoom", wx, wy - 18, 130, 100, "AuthorizedPersonnelOnlyElectricWire",
          name="Wire")
    F.point("Stove Wire Bare", wx + 36, wy - 45)
    F.point("Plug In Socket", wx + 17, wy - 18)
    F.point("Plug Lamp", wx - 10, wy - 24)


def skull_score(s, cx, cy, notes):
    """Melody 1 on a card just larger than the skull that hides it: six lines, line k from the
    bottom is tube k; a little tube at the left as the clef; one note per tube to strike."""
    ink = "#3a2a1a"
    w, h = 140, 112
    x0, y0 = cx - w / 2, cy - h / 2
    s.rect(x0, y0, w, h, "#efe6cf", stroke=OUTLINE, sw=1.5)
    gap = 15
    ybot = y0 + h - 18
    for k in range(6):
        s.line(x0 + 8, ybot - k * gap, x0 + w - 6, ybot - k * gap, ink, 1.5)
    s.rect(x0 + 10, ybot - 5 * gap - 4, 6, 5 * gap + 8, "none", stroke=ink, sw=2)
    step = (w - 34) / len(notes)
    for i, n in enumerate(notes):
        x = x0 + 26 + i * step + step / 2
        y = ybot - n * gap
        s.ellipse(x, y, 5.5, 4.2, ink)
        s.line(x + 5, y, x + 5, y - 17, ink, 1.8)


def skeleton_body(s, cx, cy):
    bone = "#e8e2d0"
    for i in range(6):
        y = cy - 120 + i * 26
        s.path("M%s %s q60 -6 70 20 M%s %s q-60 -6 -70 20" % (f(cx), f(y), f(cx), f(y)), "none", stroke=bone, sw=7, stroke_linecap="round")
    s.line(cx, cy - 150, cx, cy + 60, bone, 10)
    s.path("M%s %s q50 -20 70 10 q-30 40 -70 30 q-40 10 -70 -30 q20 -30 70 -10 Z" % (f(cx), f(cy + 60)), bone, stroke=OUTLINE, sw=2)
    for d in (-1, 1):
        s.path("M%s %s l%s 10 l%s 120 l%s 100" % (f(cx + d * 30), f(cy - 140), f(d * 40), f(d * 10), f(d * -10)), "none", stroke=bone, sw=8, stroke_linecap="round")
        s.path("M%s %s l%s 150 l%s 150" % (f(cx + d * 30), f(cy + 90), f(d * 10), f(d * -4)), "none", stroke=bone, sw=9, stroke_linecap="round")
    # the chest pocket: a little cloth pouch hung on the ribs (the planchette in it is a sprite)
    s.rect(cx + 18, cy - 100, 44, 50, "#5a3a6a", rx=6, stroke=OUTLINE, sw=2)


def apo_sprites():
    s = Svg(110, 120)   # the skull (slides aside)
    s.ellipse(55, 50, 46, 46, "#e8e2d0", stroke=OUTLINE, sw=2.5)
    s.rect(30, 80, 50, 30, "#e8e2d0", rx=8, stroke=OUTLINE, sw=2)
    s.ellipse(38, 54, 12, 14, "#1a1a1a")
    s.ellipse(72, 54, 12, 14, "#1a1a1a")
    s.path("M55 66 l-6 12 h12 Z", "#1a1a1a")
    for x in range(36, 76, 8):
        s.line(x, 92, x, 108, "#3a3630", 2)
    out(s, "skeleton_skull.svg")
    s = Svg(70, 60)
    s.path("M35 56 C8 40 2 20 12 10 C22 0 35 6 35 12 C35 6 48 0 58 10 C68 20 62 40 35 56 Z", s.lg([(0, "#e8d8b8"), (1, "#a08a60")], gid="plsm"), stroke=OUTLINE, sw=2)
    s.circle(35, 26, 9, "#2a1a0c")
    out(s, "planchette_small.svg")
    s = Svg(44, 50)   # the chest pocket's front, drawn over the planchette tucked into it
    s.rect(1, 1, 42, 48, "#5a3a6a", rx=6, stroke=OUTLINE, sw=2)
    s.path("M4 10 h36", "none", stroke="#7a5a8a", sw=2)
    out(s, "skeleton_pocket.svg")
    s = Svg(90, 70)
    s.circle(45, 35, 28, "#2a2a2a", stroke=OUTLINE, sw=2)
    s.circle(45, 35, 12, "#d8d4cc")
    out(s, "electrical_tape.svg")
    s = Svg(110, 140)
    s.path("M10 10 h90 v110 q-45 20 -90 0 Z", s.lg([(0, "#e8f0f4"), (1, "#9aa8b4")], gid="towel"), stroke=OUTLINE, sw=2)
    s.rect(10, 90, 90, 10, "#4a8ab0")
    out(s, "towel.svg")
    s = Svg(220, 60)   # the stove's glowing ring when lit
    for r, a in ((100, 0.35), (80, 0.6), (60, 0.8)):
        s.ellipse(110, 30, r, r * 0.2, "none", stroke="#ff5a2a", sw=6, stroke_opacity=a)
    out(s, "stove_lit.svg")
    # The pot standing on the stove, with and without water: 20 units of room above it for the steam.
    for name, water in (("stove_pot.svg", False), ("stove_pot_water.svg", True)):
        s = Svg(200, 130)
        s.g("translate(0 20)")
        s.path("M30 20 h140 v60 q0 20 -20 20 h-100 q-20 0 -20 -20 Z", s.lg([(0, "#b0b8c4"), (0.5, "#6a7282"), (1, "#3a404c")], "0%", "0%", "100%", "0%", gid="spot"), stroke=OUTLINE, sw=2)
        s.ellipse(100, 20, 70, 10, "#4a8ad0" if water else "#1e2228", stroke=OUTLINE, sw=2)
        if water:
            s.path("M80 8 q-6 -10 0 -20 M110 6 q6 -10 0 -20", "none", stroke="#fff", sw=3, stroke_opacity=0.5)
        s.rect(168, 26, 30, 8, "#2a2a2a", rx=3)
        s.end()
        out(s, name)
    s = Svg(200, 70)
    s.rect(4, 4, 192, 62, s.lg([(0, "#5a3b24"), (1, "#2c1c12")], gid="lbsmo"), rx=6, stroke=OUTLINE, sw=3)
    s.rect(14, 10, 172, 46, "#5a0a14")
    out(s, "loupe_box_open_small.svg")


def stove_sprites():
    # the stove cord's end lying by the socket: bare copper, no plug
    s = Svg(40, 30)
    for x, y in ((10, 20), (15, 25), (7, 13)):
        s.path("M28 9 L%s %s" % (f(x), f(y)), "none", stroke="#e0903a", sw=2, stroke_linecap="round")
    s.circle(29, 8, 5, "#1a1a1a")
    out(s, "stove_wire_bare.svg")
    # the power plug pushed into the wall socket, its cable joined to the stove's cord
    s = Svg(110, 80)
    s.path("M60 40 q14 -8 28 -30", "none", stroke="#1a1a1a", sw=6, stroke_linecap="round")
    s.rect(14, 24, 50, 40, "#2a2a2a", rx=8, stroke=OUTLINE, sw=2)
    s.rect(22, 30, 12, 8, "#444", rx=2)
    out(s, "power_plug_socket.svg")
    # the plug switched on: its pilot lamp lit
    s = Svg(40, 40)
    s.circle(20, 20, 16, s.rg([(0, "#ff8a4a", 0.7), (1, "#ff3a1a", 0)], gid="plamp"))
    s.rect(14, 16, 12, 8, "#ff5a2a", rx=2, stroke=OUTLINE, sw=1)
    out(s, "power_plug_lamp.svg")
    # the stove's knob: off, and on with its red pilot lamp
    for name, on in (("stove_knob_off.svg", False), ("stove_knob_on.svg", True)):
        s = Svg(80, 50)
        if on:
            s.circle(64, 12, 9, s.rg([(0, "#ff6a3a", 0.9), (1, "#ff3a1a", 0)], gid="klamp"))
            s.circle(64, 12, 4, "#ff4a1a", stroke=OUTLINE, sw=1)
        else:
            s.circle(64, 12, 4, "#4a2020", stroke=OUTLINE, sw=1)
        s.circle(20, 25, 14, "#3a3a3a", stroke=OUTLINE, sw=2)
        a = math.radians(60 if on else -30)
        s.line(20, 25, 20 + 11 * math.sin(a), 25 - 11 * math.cos(a), "#e8e4da", 3, stroke_linecap="round")
        out(s, name)
    # steam over the pot once the water is hot
    s = Svg(160, 90)
    for x, k in ((50, 0), (80, 1), (110, 2)):
        s.path("M%s 88 q-12 -18 0 -36 q12 -18 0 -40" % f(x + 6 * (k - 1)), "none", stroke="#ffffff", sw=5, stroke_opacity=0.45, stroke_linecap="round")
    out(s, "stove_steam.svg")
