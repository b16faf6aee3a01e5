"""The first floor's four main views (slots 0 to 3): the staff door, the corridor and the bust,
the save desk and the stairs, the two vitrine tables with the prince's box and the rose."""
import math

import artkit as K
from artkit import f, frame, glow, OUTLINE, plinth, soft_shadow, spot_cone, spot_lamp, Svg, vignette
from first_shell import bench, F, door_frame, gold, hall, out, pigeon, plant, wood_door


# ---------------------------------------------------------------- slot 0: the staff-only door
APO = (700, 260, 280, 540)


def first_slot0():
    s = Svg()
    hall(s, window=(1360, 170, 240, 380))
    x, y, w, h = APO
    door_frame(s, x, y, w, h, "apof")
    # the notice on the wall beside the door, a lamp over it
    spot_lamp(s, 840, 70, "fs0")
    spot_cone(s, "fc0", 840, 84, 40, 840, 860, 520, alpha=0.12)
    frame(s, 220, 230, 260, 320, border=18, style="brass", inner=s.lg([(0, "#2a3a4a"), (1, "#4a3a2a")], gid="pa1"))
    s.circle(350, 360, 60, "#c8a060", fill_opacity=0.5)
    s.path("M240 520 q100 -120 220 -20 V530 H240 Z", "#2a3a2a", fill_opacity=0.8)
    bench(s, 350, 700)
    plant(s, 1180, 680)
    s.rect(1340, 560, 280, 16, "#4a3526", stroke=OUTLINE, sw=2)   # window sill where the first pigeon sits
    vignette(s, style="storage")
    out(s, "slot0.svg")
    # door sprites
    s = Svg(w, h)
    wood_door(s, 0, 0, w, h, "apod", sign=(w / 2, 150), lever=False)
    out(s, "apo_door_closed.svg")
    # its lever handle, a sprite of its own so that it can jiggle: the spindle is the centre
    s = Svg(100, 40)
    s.path("M50 14 h-34 q-10 0 -10 10 v4 h44 Z", gold(s), stroke=OUTLINE, sw=2.5)
    s.circle(50, 20, 8, gold(s), stroke=OUTLINE, sw=2)
    s.circle(50, 20, 2.5, "#5a3a0a")
    out(s, "apo_door_handle.svg")
    s = Svg(80, h + 20)
    s.poly([(4, 10), (76, 0), (76, h + 20), (4, h + 10)], s.lg([(0, "#2c1c12"), (1, "#523623")], "0%", "0%", "100%", "0%", gid="apoo"), stroke=OUTLINE, sw=3)
    out(s, "apo_door_open.svg")
    s = Svg(90, 70)
    pigeon(s, 45, 40, 1.0)
    out(s, "pigeon.svg")
    s = Svg(150, 120)
    pigeon(s, 75, 70, 1.2, flying=True)
    out(s, "pigeon_flying.svg")
    # where the scene's ways in stand (layout.json)
    F.view("Slot 0", "slot0.svg")
    F.zoom("Authorized Personnel Only Sign", APO[0] + APO[2] / 2, APO[1] + APO[3] / 2, APO[2], APO[3], "the staff door's sign",
           scale=2.2, focus_x=APO[0] + APO[2] / 2 + 20, focus_y=APO[1] + APO[3] / 2 - 60)
    F.hot("the staff door, once open", APO[0] + APO[2] / 2, APO[1] + APO[3] / 2, APO[2], APO[3],
          '"Authorized Personnel Only" (CameraMove 3, -2)')
    # the door's sprites: the closed leaf fills the frame, the open one stands against its left side
    F.point("Staff Door Closed", x + w / 2, y + h / 2)
    F.point("Staff Door Open", x + 40, y + h / 2)
    F.point("Staff Door Handle", x + 250, y + 276)   # the lever's spindle
    F.point("Pigeon", 1440, 528)   # the first pigeon, on the window sill (y 560)


# ---------------------------------------------------------------- slot 1: the corridor arch and the bust
ARCH = (560, 200, 400, 600)
BUST = (1350, 470)


def corridor_view(s, x, y, w, h):
    """The corridor seen through the arch: side doors to the two halls, the dress painting at its end."""
    vx, vy = x + w / 2, y + h * 0.52
    s.rect(x, y, w, h, s.lg([(0, "#1a2030"), (1, "#0e1018")], gid="corr"))
    s.poly([(x, y + h), (x + w, y + h), (vx + 60, vy + 80), (vx - 60, vy + 80)], s.lg([(0, "#1c1c22"), (1, "#2a2a31")], gid="corrf"))
    s.poly([(x, y), (vx - 60, vy - 120), (vx - 60, vy + 80), (x, y + h)], "#151a26")
    s.poly([(x + w, y), (vx + 60, vy - 120), (vx + 60, vy + 80), (x + w, y + h)], "#121722")
    s.rect(vx - 60, vy - 120, 120, 200, "#1e2536")
    # far painting (the dress painting)
    s.rect(vx - 30, vy - 80, 60, 80, gold(s), stroke=OUTLINE, sw=2)
    s.rect(vx - 24, vy - 74, 48, 68, "#8a8a8a")
    s.ellipse(vx, vy - 40, 10, 22, "#a0a0a0")
    glow(s, "farspot", vx, vy - 40, 70, K.PAL["warm"], 0.35)
    # side doorways (hall 1 left, hall 2 right)
    s.poly([(x + 40, y + h * 0.22), (x + 120, y + h * 0.36), (x + 120, y + h * 0.78), (x + 40, y + h * 0.93)], "#06070a", stroke=OUTLINE, sw=2)
    s.poly([(x + w - 40, y + h * 0.22), (x + w - 120, y + h * 0.36), (x + w - 120, y + h * 0.78), (x + w - 40, y + h * 0.93)], "#06070a", stroke=OUTLINE, sw=2)
    glow(s, "h1g", x + 80, y + h * 0.6, 90, K.PAL["moonlight"], 0.18)
    glow(s, "h2g", x + w - 80, y + h * 0.6, 90, K.PAL["warm"], 0.18)


def first_slot1():
    s = Svg()
    hall(s)
    x, y, w, h = ARCH
    corridor_view(s, x, y, w, h)
    # the arch itself
    s.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s H%s V%s A%s %s 0 0 0 %s %s V%s Z" % (
        f(x - 40), f(y + h), f(y + w / 2), f(w / 2 + 40), f(w / 2 + 40), f(x + w + 40), f(y + w / 2), f(y + h),
        f(x + w), f(y + w / 2), f(w / 2), f(w / 2), f(x), f(y + w / 2), f(y + h)), s.lg([(0, "#6a645c"), (1, "#3a3632")], gid="arch"), stroke=OUTLINE, sw=4)
    s.rect(x, y + w / 2, w, h - w / 2, "none")
    # the bust on its plinth
    bx, by = BUST
    spot_lamp(s, bx, 70, "fs1")
    spot_cone(s, "fc1", bx, 84, 40, bx, 820, 420, alpha=0.16)
    plinth(s, bx, 600, 200, 240, style="storage", gid="pl1")
    bust(s, bx, by)
    frame(s, 150, 240, 240, 300, border=18, style="brass", inner=s.lg([(0, "#3a2a4a"), (1, "#1a1a2a")], gid="pa11"))
    s.path("M170 520 l60 -120 l40 60 l50 -90 l50 150 Z", "#5a4a6a", fill_opacity=0.7)
    vignette(s, style="storage")
    out(s, "slot1.svg")
    # sprites: the bust's open mouth, the gold bead, the coin inside
    s = Svg(60, 40)
    s.ellipse(30, 20, 24, 15, "#1a0e06", stroke=OUTLINE, sw=2)
    s.ellipse(30, 26, 16, 6, "#5a2a1a")
    out(s, "bust_mouth_open.svg")
    s = Svg(40, 40)
    s.circle(20, 20, 14, s.rg([(0, "#fff4c0"), (0.6, "#e0aa45"), (1, "#8a5a1c")], "35%", "35%", "70%", gid="bead"), stroke=OUTLINE, sw=2)
    s.circle(20, 20, 3, "#5a3a0a")
    out(s, "gold_bead.svg")
    F.view("Slot 1", "slot1.svg")
    F.zoom("1st Corridor", ARCH[0] + ARCH[2] / 2, ARCH[1] + ARCH[3] / 2, ARCH[2], ARCH[3], "the corridor arch", scale=2,
           focus_y=ARCH[1] + ARCH[3] / 2 + 20)
    F.hot("left hall door, inside the corridor zoom", 640, 545, 80, 340, '"1st Exhibition Hall 1" (CameraMove -1, -2)')
    F.hot("right hall door, inside the corridor zoom", 880, 545, 80, 340, '"1st Exhibition Hall 2" (CameraMove 0, -2)')
    F.hot("the painting at the corridor's end", 760, 472, 60, 80, '"Dress Painting" (CameraMove 4, 0)')
    F.zoom("Bust", BUST[0], BUST[1], 180, 260, "the bust", scale=2.6)
    F.hot("the bead socket in the bust's forehead, inside the bust zoom", bx, by - 78, 50, 50, "Bust", name="Bead Socket")
    F.point("Bust Mouth Closed", bx, by - 2)   # where the open mouth starts from
    F.point("Bust Mouth Open", bx, by + 8)


def bust(s, cx, cy, mouth_open=False):
    marble = s.lg([(0, "#f0ece4"), (0.6, "#bdb7ae"), (1, "#7a756e")], "0%", "0%", "100%", "100%", gid="marb")
    s.path("M%s %s q-20 -70 60 -80 h60 q80 10 60 80 Z" % (f(cx - 90), f(cy + 130)), marble, stroke=OUTLINE, sw=3)
    s.rect(cx - 26, cy + 10, 52, 50, marble, stroke=OUTLINE, sw=2)
    s.ellipse(cx, cy - 40, 58, 72, marble, stroke=OUTLINE, sw=3)
    # curls
    for i in range(7):
        a = math.pi * (0.05 + 0.9 * i / 6)
        s.circle(cx + 54 * math.cos(a), cy - 70 - 40 * math.sin(a), 16, marble, stroke=OUTLINE, sw=2)
    s.path("M%s %s q8 -6 18 0 M%s %s q8 -6 18 0" % (f(cx - 32), f(cy - 44), f(cx + 14), f(cy - 44)), "none", stroke="#6a655e", sw=3)
    s.path("M%s %s l-6 26 h12" % (f(cx), f(cy - 36)), "none", stroke="#8a857e", sw=2.5)
    s.path("M%s %s q16 8 32 0" % (f(cx - 16), f(cy + 2)), "none", stroke="#6a655e", sw=3)
    # the bead socket in the forehead
    s.circle(cx, cy - 78, 9, "#3a3632", stroke=OUTLINE, sw=1.5)


# ---------------------------------------------------------------- slot 2: stair hall, save desk, lounge door, floor guide
def first_slot2():
    s = Svg()
    hall(s, tiles=True)
    # staff lounge door (left)
    door_frame(s, 140, 300, 240, 500, "slf")
    wood_door(s, 140, 300, 240, 500, "sld")
    s.rect(200, 350, 120, 70, "#e8e0cc", rx=6, stroke=OUTLINE, sw=2)
    s.path("M240 400 v-22 h30 v22 Z M270 384 q12 0 12 8 q0 8 -12 8", "none", stroke="#2a2620", sw=3)   # cup pictogram
    glow(s, "slgap", 260, 790, 140, K.PAL["warm"], 0.25)
    # stairs up (right) and down (left of centre)
    for i in range(8):
        sx = 1380 + i * 40
        sy = 800 - i * 70
        s.rect(sx, sy - 20, 420, 22, "#4a4540", stroke=OUTLINE, sw=2)
        s.rect(sx, sy + 2, 420, 48, "#2a2622")
    s.path("M1380 780 L1700 290", "none", stroke=K.PAL["brass"], sw=8)
    for i in range(6):
        s.line(1400 + i * 55, 750 - i * 84, 1400 + i * 55, 690 - i * 84, K.PAL["brass_lo"], 4)
    s.poly([(520, 800), (880, 800), (820, 1000), (560, 1000)], "#0a0b0f", stroke=OUTLINE, sw=3)
    for i in range(4):
        s.rect(560 + i * 8, 820 + i * 44, 300 - i * 16, 14, "#3a3632", stroke=OUTLINE, sw=1.5)
    s.rect(510, 760, 380, 20, K.PAL["brass_lo"], stroke=OUTLINE, sw=2)
    # save-point desk: a reception desk with the guest book and a green lamp
    spot_lamp(s, 1000, 70, "fs2")
    spot_cone(s, "fc2", 1000, 84, 40, 1000, 860, 500, alpha=0.12)
    save_desk(s, 1000, 640)
    # floor guide map on a stand
    s.rect(1222, 420, 16, 400, "#2a2622", stroke=OUTLINE, sw=2)
    s.rect(1150, 380, 160, 120, "#1e2a3a", stroke=gold(s), sw=5)
    for (rx, ry, rw, rh) in ((1165, 395, 50, 40), (1220, 395, 75, 40), (1165, 440, 130, 45)):
        s.rect(rx, ry, rw, rh, "none", stroke="#c8d0dc", sw=2)
    s.circle(1200, 470, 6, "#e33")
    vignette(s, style="storage")
    out(s, "slot2.svg")
    F.view("Slot 2", "slot2.svg")
    F.hot("the staff lounge door", 260, 550, 240, 500, '"Staff Lounge" (CameraMove 0, -2)')
    F.zoom("1st Floor Save", 1000, 660, 500, 200, "the save desk", scale=2.5, focus_y=600)
    F.hot("the guest book, inside the save zoom", 1000, 632, 220, 30, name="Save Point")
    F.hot("the floor guide map", 1230, 440, 160, 120, '"Floor Guide Map" (CameraMove 4, 0)')
    F.hot("stairs down", 700, 880, 380, 200, name="Stairs Down")
    F.hot("stairs up", 1600, 540, 420, 560, name="Stairs Up")


def save_desk(s, cx, ytop):
    soft_shadow(s, cx + 10, ytop + 170, 250, 18, 0.6)
    s.rect(cx - 230, ytop + 20, 460, 150, s.lg([(0, "#5a3d28"), (1, "#2c1c12")], gid="sdesk"), stroke=OUTLINE, sw=4)
    s.rect(cx - 250, ytop, 500, 26, s.lg([(0, "#7a5434"), (1, "#4a3020")], gid="sdtop"), stroke=OUTLINE, sw=3)
    for i in range(3):
        s.rect(cx - 200 + i * 140, ytop + 44, 120, 100, "none", stroke="#1a1008", sw=3)
    # guest book open on the desk
    s.poly([(cx - 110, ytop - 4), (cx, ytop - 14), (cx + 110, ytop - 4), (cx + 104, ytop + 8), (cx - 104, ytop + 8)], "#efe6cf", stroke=OUTLINE, sw=2)
    s.line(cx, ytop - 14, cx, ytop + 8, "#8a7a5a", 2)
    for i in range(4):
        s.line(cx - 90, ytop - 4 + i * 3, cx - 20, ytop - 8 + i * 3, "#5a5040", 1.2)
        s.line(cx + 20, ytop - 8 + i * 3, cx + 90, ytop - 4 + i * 3, "#5a5040", 1.2)
    s.line(cx + 60, ytop - 20, cx + 110, ytop - 60, "#2a2a2a", 3)   # quill
    s.path("M%s %s q30 -40 50 -60 q-10 40 -50 60" % (f(cx + 60), f(ytop - 20)), "#e8e4da", stroke=OUTLINE, sw=1.5)
    # green banker's lamp
    lx = cx - 180
    s.rect(lx - 6, ytop - 90, 12, 90, gold(s), stroke=OUTLINE, sw=1.5)
    s.ellipse(lx, ytop - 4, 36, 8, gold(s), stroke=OUTLINE, sw=1.5)
    s.path("M%s %s h100 l-12 -30 h-76 Z" % (f(lx - 50), f(ytop - 84)), s.lg([(0, "#3a8a5a"), (1, "#1a4a2a")], gid="bankl"), stroke=OUTLINE, sw=2)
    glow(s, "banklg", lx, ytop - 70, 200, K.PAL["warm"], 0.35)
    s.ellipse(lx, ytop - 82, 40, 6, K.PAL["warm_hot"], fill_opacity=0.8)


# ---------------------------------------------------------------- slot 3: two display tables
T1 = (560, 610)
T2 = (1220, 610)


def vitrine_table(s, cx, ytop, gid):
    soft_shadow(s, cx + 8, ytop + 200, 190, 16, 0.6)
    s.rect(cx - 170, ytop, 340, 30, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid=gid + "t"), stroke=OUTLINE, sw=3)
    s.rect(cx - 150, ytop + 30, 300, 40, "#3a2716", stroke=OUTLINE, sw=2)
    for lx in (cx - 140, cx + 120):
        s.path("M%s %s l10 130 h10 l0 -130 Z" % (f(lx), f(ytop + 70)), "#2a1a10", stroke=OUTLINE, sw=2)
    s.rect(cx - 120, ytop + 40, 240, 20, "#d8d0bc", rx=3)   # little label card strip
    K.glyph_row(s, cx - 100, ytop + 50, 200, 10, "#3a342a", seed=int(cx), sw=2)


def first_slot3():
    s = Svg()
    hall(s, window=(840, 150, 240, 360))
    for (cx, cy), gid in ((T1, "t1"), (T2, "t2")):
        spot_lamp(s, cx, 70, "sp" + gid)
        spot_cone(s, "co" + gid, cx, 84, 40, cx, ytop_of(cy), 360, alpha=0.16)
        vitrine_table(s, cx, cy, gid)
    # the little prince box and the rose bottle stand on the tables as sprites
    frame(s, 1500, 240, 200, 260, border=18, style="brass", inner=s.lg([(0, "#4a3a2a"), (1, "#2a2a3a")], gid="pa31"))
    s.ellipse(1600, 380, 50, 70, "#6a5a4a", fill_opacity=0.7)
    vignette(s, style="storage")
    out(s, "slot3.svg")
    # sprites of the little prince box and the rose bottle
    s = Svg(200, 130)
    prince_box(s, 100, 75, closed=True)
    out(s, "prince_box_closed.svg")
    s = Svg(200, 130)
    prince_box(s, 100, 75, closed=False)
    out(s, "prince_box_open.svg")
    s = Svg(50, 40)   # pale thread, to read on the dark head
    for i in range(4):
        s.line(8 + i * 10, 8, 14 + i * 10, 32, "#0b0a0d", 5)
        s.line(8 + i * 10, 8, 14 + i * 10, 32, "#efe6cf", 2.5)
    s.line(4, 20, 46, 20, "#0b0a0d", 4)
    s.line(4, 20, 46, 20, "#efe6cf", 2)
    out(s, "prince_stitches.svg")
    # the sheep in pieces for the box: the body, and the head that tips back about its neck
    s = Svg(120, 120)
    toy_sheep(s, 60, 66, stitches=False, head=False)
    out(s, "prince_sheep_body.svg")
    s = Svg(50, 40)
    sheep_head(s, 25, 20)
    out(s, "prince_sheep_head.svg")
    # the box's pigeon cooing: beak open, two little notes
    s = Svg(90, 70)
    pigeon(s, 45, 40, 1.0)
    s.path("M%s %s l-9 4 l9 1 Z" % (f(45 - 36), f(40 - 13)), "#3a2418")
    for nx, ny in ((8, 14), (24, 6)):
        s.line(nx + 4, ny + 6, nx + 4, ny - 6, OUTLINE, 4)
        s.line(nx + 4, ny + 6, nx + 4, ny - 6, "#f4efe2", 2)
        s.circle(nx, ny + 7, 4.5, "#f4efe2", stroke=OUTLINE, sw=1.5)
    out(s, "pigeon_coo.svg")
    s = Svg(60, 70)
    s.ellipse(30, 38, 20, 26, s.rg([(0, "#ffffff"), (1, "#d8ccb0")], "35%", "30%", "80%", gid="egg"), stroke=OUTLINE, sw=2)
    out(s, "egg.svg")
    s = Svg(120, 260)
    rose_bottle(s, 60, 160)
    out(s, "rose_bottle.svg")
    s = Svg(80, 150)
    rose(s, 40, 40)
    out(s, "rose.svg")
    F.view("Slot 3", "slot3.svg")
    F.zoom("1st Table 1", 560, 600, 340, 280, "the left vitrine table", scale=3, focus_y=560)
    F.zoom("1st Table 2", 1220, 560, 340, 360, "the right vitrine table", scale=3)
    # the sprites standing on the tables, and the second pigeon on the window sill
    F.point("Prince Box", T1[0], T1[1] - 60)
    F.point("Rose Bottle", T2[0], T2[1] - 110)
    F.point("Pigeon", 990, 486)


def ytop_of(cy):
    return cy + 10


def prince_box(s, cx, cy, closed=True):
    w, h = 150, 90
    x, y = cx - w / 2, cy - h / 2
    s.rect(x, y + 14, w, h - 14, s.lg([(0, "#3a5aa0"), (1, "#1a2a5a")], gid="pbx"), stroke=OUTLINE, sw=3)
    for i in range(6):
        s.circle(x + 20 + i * 22, y + 50 + (i % 2) * 14, 3, "#f0d060")   # tiny painted stars
    if closed:
        s.rect(x - 6, y, w + 12, 20, s.lg([(0, "#4a6ab0"), (1, "#2a3a7a")], gid="pbl"), stroke=OUTLINE, sw=3)
        s.circle(cx, y + 10, 6, gold(s), stroke=OUTLINE, sw=1.5)
    else:
        s.poly([(x - 6, y + 14), (x + w + 6, y + 14), (x + w - 10, y - 40), (x + 10, y - 40)], "#1a2a5a", stroke=OUTLINE, sw=3)


def toy_sheep(s, cx, cy, stitches=True, head=True):
    for dx, dy, r in ((-20, 0, 22), (0, -10, 24), (20, 0, 22), (0, 10, 22)):
        s.circle(cx + dx, cy + dy, r, "#f4f2ec", stroke=OUTLINE, sw=2)
    for dx, dy, r in ((-20, 0, 19), (0, -10, 21), (20, 0, 19), (0, 10, 19)):
        s.circle(cx + dx, cy + dy, r, "#f4f2ec")
    if not head:
        s.ellipse(cx - 30, cy - 12, 9, 7, "#2a2a2a", stroke=OUTLINE, sw=1.5)   # the open neck
        return
    sheep_head(s, cx - 36, cy - 20)


def sheep_head(s, hx, hy):
    s.ellipse(hx, hy, 18, 15, "#3a3a3a", stroke=OUTLINE, sw=2)
    s.ellipse(hx + 10, hy - 12, 7, 4, "#3a3a3a", stroke=OUTLINE, sw=1.5)   # ear
    s.circle(hx - 6, hy - 2, 2.5, "#fff")


def rose_bottle(s, cx, cy):
    glass = s.lg([(0, "#a8d8e8", 0.55), (0.5, "#5a8aa0", 0.3), (1, "#a8d8e8", 0.6)], "0%", "0%", "100%", "0%", gid="rb")
    s.path("M%s %s h20 v40 q30 20 30 60 v70 q0 10 -10 10 h-60 q-10 0 -10 -10 v-70 q0 -40 30 -60 Z" % (f(cx - 10), f(cy - 100)), glass, stroke=OUTLINE, sw=2.5)
    s.rect(cx - 13, cy - 104, 26, 6, glass, rx=2, stroke=OUTLINE, sw=2)   # the open mouth: no stopper
    s.line(cx - 20, cy - 30, cx - 22, cy + 60, "#fff", 3, stroke_opacity=0.45)


def rose(s, cx, cy):
    s.path("M%s %s q-6 50 2 100" % (f(cx), f(cy + 10)), "none", stroke="#2a6a2a", sw=5)
    s.path("M%s %s q20 -16 30 6 q-16 10 -30 -6 Z" % (f(cx), f(cy + 60)), "#3a8a3a", stroke=OUTLINE, sw=1.5)
    s.circle(cx, cy, 22, s.rg([(0, "#ff6a7a"), (1, "#a01a2a")], gid="rosep"), stroke=OUTLINE, sw=2)
    s.path("M%s %s q10 -14 20 0 q-10 10 -20 0 M%s %s q14 -4 14 8" % (f(cx - 10), f(cy), f(cx - 14), f(cy + 8)), "none", stroke="#6a0a1a", sw=2)
