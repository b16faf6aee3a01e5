"""Second floor: four main views, the corridor's painting, the ashtray
close-up and the two exhibition halls. Run: python3 draw_second.py"""
import math
import os
import sys
sys.dont_write_bytecode = True

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from artkit import *  # noqa: F401,F403
import draw_shadow  # noqa: E402  (this folder: the shadow hall's give-up picture)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_fish  # noqa: E402
import draw_mouse_hole  # noqa: E402

F = Floor("second", "Second floor",
          "The second floor (camera row 1, y 2160) and its two halls (row −3). Night palette of the museum with a "
          "cool teal-blue wall; exhibits sit in warm spotlights.")


def floor_sign(s, cx, cy, dots):
    """Floor plate: a pictogram of stacked floors with the current one lit."""
    s.rect(cx - 60, cy - 34, 120, 68, "#1d2a36", "#0a0d12", 2, rx=8)
    for i in range(4):
        c = "#f0d08a" if i == dots - 1 else "#5a6a7a"
        s.rect(cx - 36, cy + 20 - i * 14, 72, 9, c, rx=2)


# --------------------------------------------------------------- slot 0
def slot0():
    F.view("2nd floor, main view 0", "slot0.svg", "main view (slot 0, B2[0])", "cell (0, 1), world (0, 2160)",
           "The landing's quiet end: a tall moonlit window with a bench, a night seascape in a gilded frame under a "
           "spotlight and a ship model in a glass case. Nothing here is clickable yet (no close-up of slot 0 exists); "
           "it is a resting view and a good place for a visibility scare.")
    s = Svg(tag="b20")
    room(s, "second")
    window(s, 170, 150, 300, 420, moon=(0.68, 0.25))
    moon_beam(s, 170, 150, 300, 420, lean=300)
    bench(s, 200, 740, 300)
    # seascape
    x, y, w, h = frame(s, 700, 170, 500, 330)
    s.rect(x, y, w, h, s.lg([(0, "#0d1836"), (0.55, "#27406e"), (0.56, "#0e1a2c"), (1, "#081018")]))
    s.circle(x + w * 0.72, y + h * 0.28, 26, "#f1f4ff")
    s.circle(x + w * 0.72, y + h * 0.28, 70, s.rg([(0, "#dfe9ff", 0.35), (1, "#dfe9ff", 0)], x + w * 0.72, y + h * 0.28, 70, user=True))
    for i in range(6):
        yy = y + h * 0.6 + i * 12
        s.line(x + w * 0.6 - i * 10, yy, x + w * 0.84 + i * 10, yy, "#9fb6e8", 2, op=0.5 - i * 0.07, cap="round")
    s.path("M%d %d l60 0 l-12 14 l-40 0 z M%d %d l0 -46 l26 40 z" % (x + 90, y + h * 0.62, x + 118, y + h * 0.6), "#05080e")
    spot(s, 950, 62, 560, 520, op=0.1, pool=False)
    wall_glow(s, 950, 335, 330, op=0.12)
    # ship model in a case
    plinth(s, 1430, 560, 190, 260)
    s.path("M1350 540 q80 22 160 0 l-16 18 q-64 12 -128 0 z", "#5a3d28", "#1a0f08", 2)
    s.line(1430, 540, 1430, 420, "#3a281a", 4, cap="round")
    s.line(1395, 540, 1395, 450, "#3a281a", 3, cap="round")
    s.path("M1432 428 q40 30 2 86 z M1397 458 q30 24 2 66 z", "#e8e0cc", op=0.9)
    case(s, 1335, 400, 190, 160)
    s.rect(1330, 392, 200, 10, "#3a2a20")
    spot(s, 1430, 62, 820, 300, op=0.12)
    floor_sign(s, 1640, 170, 2)
    vignette(s)
    F.save_bg(s)


# --------------------------------------------------------------- slot 1
FISH_BOX = (1160, 262, 420, 230)


def fish_body(s):
    # tail and fins
    s.path("M1500 370 L1566 300 Q1552 372 1566 446 Z", s.lg([(0, "#6f8f8a"), (1, "#2f4a4a")], "0%", "0%", "100%", "0%"), "#0d1414", 3)
    s.path("M1330 300 Q1380 252 1440 292 Z", "#4e6e6a", "#0d1414", 2.5)
    s.path("M1350 440 Q1390 480 1430 446 Z", "#4e6e6a", "#0d1414", 2.5)
    # body
    s.path("M1196 372 Q1230 300 1340 294 Q1460 292 1506 370 Q1460 450 1340 452 Q1236 448 1196 372 Z",
           s.lg([(0, "#a9c7bb"), (0.45, "#6d938b"), (1, "#2e4748")]), "#0d1414", 3)
    s.path("M1214 384 Q1300 430 1480 384 Q1440 440 1340 446 Q1250 444 1214 384 Z", "#d8e6da", op=0.35)
    for i in range(6):
        x = 1290 + i * 32
        s.path("M%d 318 q14 54 0 108" % x, None, "#263c3c", 2, op=0.5)
    for r in range(3):
        for i in range(5):
            s.path("M%d %d q8 6 0 12" % (1310 + i * 34 + r * 12, 340 + r * 26), None, "#cfe0d8", 1.5, op=0.35)
    # gill and eye socket (the pupil is its own sprite)
    s.path("M1268 318 Q1290 372 1266 428", None, "#1a2a2a", 3.5)
    s.circle(1236, 346, 17, "#101818", "#0a0f0f", 2)
    s.circle(1236, 346, 19, None, "#c8d8d0", 2, op=0.6)
    # upper lip
    s.path("M1196 372 Q1214 366 1240 370", None, "#0d1414", 3)


def fish_mouth(s):
    s.path("M1192 374 Q1200 396 1244 388 L1246 376 Q1220 380 1194 372 Z", "#7a5a5a", "#0d1414", 2.5)
    s.path("M1198 378 q16 8 40 2", None, "#d8b0a8", 1.5, op=0.7)


def fish_pupil(s):
    s.circle(1236, 346, 10, "#eef2f0")
    s.circle(1232, 342, 3, "#ffffff")


def slot1():
    F.view("2nd floor, main view 1", "slot1.svg", "main view (slot 1, B2[1])", "cell (1, 1), world (3840, 2160)",
           "Left: the arched entrance of the 2nd corridor, which runs away to a small painting at its end with a hall "
           "door on each side. Right: the fish exhibit, a fish mounted on a wooden plaque behind a rope, under its own "
           "spotlight.")
    s = Svg(tag="b21")
    room(s, "second")
    # corridor arch
    ax, aw, at, ab = 560, 420, 170, 820
    s.rect(ax - 34, at - 30, aw + 68, ab - at + 30, "#2a3543", "#0a0d12", 3)
    s.path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (ax, ab, ax, at + 110, ax + aw / 2, at - 60, ax + aw, at + 110, ax + aw, ab), "#121a24")
    # corridor perspective: far wall, side walls, floor, ceiling
    vx0, vx1, vy0, vy1 = 700, 840, 370, 600
    s.poly([(ax, ab), (vx0, vy1), (vx1, vy1), (ax + aw, ab)], s.lg([(0, "#1d1614"), (1, "#3a2a20")]))
    s.poly([(ax, at + 110), (vx0, vy0), (vx0, vy1), (ax, ab)], "#1a2634")
    s.poly([(ax + aw, at + 110), (vx1, vy0), (vx1, vy1), (ax + aw, ab)], "#182230")
    s.poly([(ax, at + 110), (ax + aw / 2, at - 60), (ax + aw, at + 110), (vx1, vy0), (vx0, vy0)], "#0e141c")
    s.rect(vx0, vy0, vx1 - vx0, vy1 - vy0, "#243244")
    # painting at the far end (the coffee fish)
    s.rect(736, 418, 68, 54, GOLD[1], "#2a1c08", 1.5)
    s.rect(742, 424, 56, 42, "#1a3040")
    s.ellipse(762, 446, 12, 7, "#8fb0a8")
    s.rect(778, 440, 8, 10, "#e8e0d0")
    spot(s, 770, 378, 470, 90, op=0.18, pool=False)
    # hall doors in perspective (left: hall 1, right: hall 2)
    s.poly([(604, 470), (668, 492), (668, 640), (604, 700)], "#3a2a20", "#0c0806", 2)
    s.poly([(612, 482), (660, 498), (660, 632), (612, 688)], "#4a3426")
    s.circle(652, 570, 4, GOLD[1])
    s.poly([(936, 470), (872, 492), (872, 640), (936, 700)], "#3a2a20", "#0c0806", 2)
    s.poly([(928, 482), (880, 498), (880, 632), (928, 688)], "#4a3426")
    s.circle(888, 570, 4, GOLD[1])
    for (cx, cy) in ((636, 452), (904, 452)):
        s.rect(cx - 20, cy - 8, 40, 16, "#233040", "#0a0d12", 1, rx=3)
        s.line(cx - 12, cy, cx + 8, cy, "#e8dcc0", 2, cap="round")
    for i in range(4):  # ceiling lamps down the corridor
        t = i / 4.0
        cx = 770
        cy = at + 40 + t * (vy0 - at - 40)
        s.ellipse(cx, cy, 26 - 18 * t, 5 - 3 * t, "#fff0c8", op=0.7)
    s.path("M%d %d L%d %d Q%d %d %d %d L%d %d" % (ax, ab, ax, at + 110, ax + aw / 2, at - 60, ax + aw, at + 110, ax + aw, ab), None, "#4a5a6a", 6)
    sign(s, 770, 112, 200, 44, icon=arrow_icon(True), bg="#233040")
    # fish plaque
    spot(s, 1370, 62, 800, 560, op=0.12)
    wall_glow(s, 1370, 380, 320, op=0.16)
    s.rect(1152, 262, 440, 236, "#000000", op=0.4, rx=12)
    s.rect(1142, 250, 440, 236, s.lg([(0, "#6a4a30"), (1, "#3a281a")], "0%", "0%", "100%", "100%"), "#140d08", 3, rx=12)
    s.rect(1158, 266, 408, 204, None, "#8a6a4c", 2, rx=8, op=0.6)
    s.circle(1160, 268, 5, GOLD[1]); s.circle(1566, 268, 5, GOLD[1]); s.circle(1160, 468, 5, GOLD[1]); s.circle(1566, 468, 5, GOLD[1])
    glyph_plate(s, 1362, 520, 150, 30, n=1, seed=4)
    stanchion(s, 1180, 860, 130)
    stanchion(s, 1560, 860, 130)
    rope(s, 1186, 1554, 734)
    vignette(s)
    F.save_bg(s)
    F.zoom("2nd Corridor", 770, 480, 420, 600, "corridor arch (F2[0])")
    F.hot("left hall door, inside the corridor zoom", 636, 585, 64, 230, '"2nd Exhibition Hall 1" (CameraMove −1, −4)')
    F.hot("right hall door, inside the corridor zoom", 904, 585, 64, 230, '"2nd Exhibition Hall 2" (CameraMove 0, −4)')
    F.hot("painting at the corridor's end, inside the corridor zoom", 770, 445, 80, 66, '"Coffe Fish Painting Frame" (CameraMove 4, 0)')
    # Framed a little low on the picture, so the label under the plaque stays above the Back arrow.
    F.zoom("Fish Tape", 1362, 372, 440, 240, "fish plaque (F2[1])", scale=3.1, focus_y=405)
    F.zoom("Fish Tape Pattern Rotor Hint", 1362, 372, 440, 240, "blood pattern on the plaque, once the fish is gone (F2[11])",
           scale=3.1, focus_y=405)
    F.sprite("fish", fish_body, FISH_BOX, "`fish`: the mounted fish without its lower jaw")
    F.sprite("fish_mouth", fish_mouth, (1186, 362, 66, 40), "`fishMouse`: lower jaw; rotate about its hinge at (1244, 376) (right end), about +25° opens it")
    F.sprite("fish_pupil", fish_pupil, (1222, 332, 28, 28), "`pupil`: pale milky pupil; drawn near white so the game's tint to (151, 12, 0) turns it red")
    draw_fish.coffee_frames(F); draw_fish.mouth_inside(F); draw_fish.knife_icon(F); draw_fish.scene_notes(F)
    for i in range(3):
        def tf(s, i=i):
            y = 362 + i * 26
            s.path("M1236 %d q-9 %d 0 %d q9 -%d 0 -%d z" % (y - 6 - i * 4, 18 + i * 6, 18 + i * 6, 18 + i * 6 - 8, 18 + i * 6 - 8), "#c8e0ff", "#6a8ab0", 1.2, op=0.9)
            if i:
                s.path("M1236 356 L1236 %d" % (y - 8), None, "#c8e0ff", 2, op=0.5)
        F.sprite("fish_tear_%d" % i, tf, (1222, 350, 28, 90), "`tear` frame %d (a tear runs down from the eye)" % i, shown=False)

    def ghost0(s):
        s.path("M1470 470 Q1460 330 1520 300 Q1580 330 1570 470 l-12 -16 l-12 16 l-12 -16 l-12 16 l-12 -16 l-12 16 Z",
               s.lg([(0, "#e8f0ff", 0.7), (1, "#e8f0ff", 0.08)]))
        s.ellipse(1506, 352, 7, 10, "#0a0c14"); s.ellipse(1534, 352, 7, 10, "#0a0c14")
        s.ellipse(1520, 384, 8, 12, "#0a0c14", op=0.8)
    F.sprite("fish_ghost_0", ghost0, (1450, 290, 140, 190), "`ghost[0]`: a faint ghost rising behind the plaque (seen in the close-up)", shown=False)

    def ghost1(s):
        s.path("M560 1080 Q420 620 620 300 Q960 40 1300 300 Q1500 620 1360 1080 Z",
               s.lg([(0, "#f4f8ff", 0.96), (0.7, "#c8d4ec", 0.9), (1, "#8a98b8", 0.6)]))
        s.ellipse(820, 520, 70, 110, "#05060a"); s.ellipse(1100, 520, 70, 110, "#05060a")
        s.ellipse(830, 500, 14, 18, "#ff3a2a", op=0.8); s.ellipse(1090, 500, 14, 18, "#ff3a2a", op=0.8)
        s.path("M860 760 Q960 680 1060 760 Q1040 900 960 920 Q880 900 860 760 Z", "#05060a")
        s.path("M700 400 q40 -30 90 -10 M1130 390 q50 -20 90 10", None, "#6a7490", 6, op=0.6)
    F.sprite("fish_ghost_1", ghost1, (400, 60, 1120, 1020), "`ghost[1]`: the jump scare over the whole main view (after the close-up is undone)", shown=False)

    def knife(s):
        s.path("M1240 392 L1420 360 Q1470 356 1480 370 L1250 404 Z", s.lg([(0, "#f4f6fa"), (1, "#8a94a6")]), "#2a3038", 2)
        s.rect(1440, 352, 110, 26, "#3a2418", "#120a06", 2, rx=8, transform="rotate(-8 1495 365)")
        s.circle(1470, 362, 3, GOLD[1]); s.circle(1520, 356, 3, GOLD[1])
        s.path("M1300 398 q6 12 -2 22 q-8 -6 -6 -18", "#8a0a08", op=0.85)
    F.sprite("fish_knife", knife, (1234, 336, 330, 92), "`knife`: left where the fish was; pick-up Knife", shown=False)

    def rotor_hint(s):
        # six small dials smeared in blood: each stroke shows one spoke's goal
        import math
        goal = [5, 1, 3, 4, 1, 4]
        for i, g in enumerate(goal):
            cx = 1250 + (i % 3) * 112
            cy = 322 + (i // 3) * 104
            s.circle(cx, cy, 36, None, "#7a0c08", 5, op=0.8)
            a = math.radians(-90 + 60 * g)
            s.line(cx, cy, cx + 30 * math.cos(a), cy + 30 * math.sin(a), "#9a1008", 9, op=0.9, cap="round")
            s.circle(cx, cy, 7, "#9a1008")
            s.path("M%d %d q3 18 -1 30" % (cx + 20, cy + 32), None, "#7a0c08", 4, op=0.7)
    F.sprite("fish_rotor_hint", rotor_hint, (1200, 270, 330, 220), "the bloody six-dial pattern on the plaque (pattern-rotor goal, see cctv.md); the `FishTapePatternRotorHint` trigger object", shown=False)
    F.note("Sprite order on the plaque: fish_rotor_hint, fish_knife, fish, fish_pupil, fish_mouth_inside, fish_mouth, fish_tear_*, fish_coffee_*, fish_ghost_0; fish_ghost_1 above everything of the view.")
    F.note("The pattern on fish_rotor_hint is the pattern-rotor goal 5, 1, 3, 4, 1, 4 (spoke 0..5, left to right, top row first; each stroke points at 60° × position clockwise from straight up). It must stay equal to cctv/pattern_rotor_hint.svg and the rotor's `goal`.")


# --------------------------------------------------------------- slot 2
def slot2():
    F.view("2nd floor, main view 2", "slot2.svg", "main view (slot 2, B2[2]); the floor's save and load slot", "cell (2, 1), world (7680, 2160)",
           "The stair landing: stairs up on the left, stairs down on the right, the visitor book on its lectern "
           "(the save point) in the middle under a warm lamp, and a small mouse hole in the wainscot.")
    s = Svg(tag="b22")
    room(s, "second")
    stairs(s, 230, 290, up=True)
    stairs(s, 1330, 270, up=False)
    sign(s, 375, 240, 190, 52, icon=stairs_icon)
    sign(s, 1465, 240, 190, 52, icon=stairs_icon)
    s.poly([(375 - 14, 218), (375 + 14, 218), (375, 200)], "#e8dcc0")
    s.poly([(1465 - 14, 262), (1465 + 14, 262), (1465, 280)], "#e8dcc0")
    # lamp over the save point
    s.line(960, 54, 960, 180, "#2a2c33", 3, cap="round")
    s.path("M900 220 L1020 220 L990 180 L930 180 Z", "#3a4a3a", "#0c100c", 2)
    s.ellipse(960, 222, 60, 6, "#fff2cc", op=0.8)
    s.poly([(905, 222), (1015, 222), (1130, 870), (790, 870)], s.lg([(0, WARM, 0.16), (1, WARM, 0.02)]))
    save_point(s, 960, 880)
    # framed plan of the floor (decoration) and a radiator
    fx, fy, fw, fh = frame(s, 640, 300, 150, 190, border=12, inner="#d8cfb8")
    for i in range(4):
        s.rect(fx + 14, fy + 20 + i * 36, fw - 28, 22, None, "#6a5a48", 2, op=0.7)
    fx, fy, fw, fh = frame(s, 1130, 300, 150, 190, border=12, inner="#1c2a38")
    s.circle(fx + fw / 2, fy + fh / 2, 40, "#c8963f", op=0.6)
    # mouse hole
    s.path("M1170 818 L1170 796 Q1200 760 1230 796 L1230 818 Z", "#050404", "#2a1e18", 3)
    s.path("M1176 818 L1176 798 Q1200 770 1224 798", None, "#000000", 5, op=0.6)
    s.ellipse(1200, 826, 50, 8, "#000000", op=0.5)
    s.circle(1215, 812, 2, "#d8c8a0", op=0.6)  # crumbs
    s.circle(1183, 814, 1.5, "#d8c8a0", op=0.6)
    vignette(s)
    F.save_bg(s)
    F.hot("stairs up (StairTransition, moveY +1)", 375, 560, 260, 500, "3rd floor slot 2", name="Stairs Up")
    F.hot("stairs down (StairTransition, moveY −1)", 1465, 600, 240, 420, "1st floor slot 2", name="Stairs Down")
    F.zoom("2nd Floor Save", 960, 680, 280, 420, "visitor book on the lectern (F2[2]; `SaveData` inside the zoom)")
    F.hot("the visitor book, inside the save zoom (`SaveData`)", *save_book(960, 880), name="Save Point")
    F.zoom("2nd Floor Mouse Hole", 1200, 795, 120, 70, "mouse hole (F2[3])")
    F.sprite("save_lamp", lambda s: save_lamp(s, 960, 880), SAVE_BOX(960, 880), "lit candle on the lectern (the save point's normal form)")
    F.sprite("save_dark", lambda s: save_dark(s, 960, 880), SAVE_BOX(960, 880), "the save point's dark form after the elixir: a thread of smoke", shown=False)

    def eyes(s):
        s.ellipse(1192, 802, 3.5, 2.5, "#ffe27a"); s.ellipse(1208, 802, 3.5, 2.5, "#ffe27a")
        s.circle(1200, 802, 14, s.rg([(0, "#ffe27a", 0.25), (1, "#ffe27a", 0)], 1200, 802, 14, user=True))
    F.sprite("mouse_eyes", eyes, (1184, 788, 32, 28), "two glints in the hole (shown while the mouse is home)")

    def hand(s, cheese=False):
        s.path("M1400 960 Q1330 880 1262 852 Q1236 842 1228 826 Q1236 816 1256 824 L1290 834 Q1300 818 1282 806 Q1278 796 1292 798 Q1330 812 1350 840 Q1420 860 1460 920 Z",
               s.lg([(0, "#e8c0a0"), (1, "#a87858")]), "#3a2418", 2.5)
        s.path("M1400 960 L1460 920 L1500 1000 L1440 1040 Z", "#2a3a5a", "#0a0e18", 2)
        s.path("M1262 852 q10 -4 22 2 M1270 840 q12 -2 20 4", None, "#7a4a30", 1.5, op=0.7)
        if cheese:
            s.poly([(1226, 832), (1262, 808), (1266, 836), (1232, 846)], "#ffd24a", "#8a6a10", 2)
            s.circle(1246, 830, 3, "#d8a82a"); s.circle(1256, 822, 2, "#d8a82a")
    F.sprite("mouse_hand", lambda s: hand(s), (1220, 790, 290, 260), "`hand`: the player's hand reaching to the hole (shown after the first click)", shown=False)
    F.sprite("mouse_hand_cheese", lambda s: hand(s, True), (1220, 790, 290, 260), "`item[0]` / `cheese`: the hand holding the cheese", shown=False)

    def bean(s):
        s.ellipse(1200, 810, 9, 6, "#5a341c", "#1a0c04", 1.5, transform="rotate(-20 1200 810)")
        s.path("M1193 812 q7 -5 14 -3", None, "#1a0c04", 1.5)
    F.sprite("mouse_bean", bean, (1188, 800, 24, 20), "`reward`: the coffee bean the mouse leaves in the hole's mouth; pick-up Coffee bean", shown=False)
    draw_mouse_hole.scene_notes(F)
    F.note("The stairs are drawn in the background; give each a click area over its arch. Both lead from this slot, which is also the save and load slot of the row.")


# --------------------------------------------------------------- slot 3
def slot3():
    F.view("2nd floor, main view 3", "slot3.svg", "main view (slot 3, B2[3])", "cell (3, 1), world (11520, 2160)",
           "Two display tables under spotlights before a large still life: the left one holds a water bottle beside a "
           "glass dome with a stuffed bird, the right one an extension cord and a glass ashtray on a brass stand.")
    s = Svg(tag="b23")
    room(s, "second")
    x, y, w, h = frame(s, 620, 130, 680, 360)
    s.rect(x, y, w, h, s.lg([(0, "#2a1c1a"), (1, "#120c0c")]))
    s.ellipse(x + 200, y + 230, 120, 50, "#6a4030")
    s.circle(x + 170, y + 180, 46, "#8a2a2a"); s.circle(x + 240, y + 190, 36, "#a8682a"); s.circle(x + 300, y + 170, 30, "#6a7a2a")
    s.path("M%d %d q40 -90 20 -150 l16 0 q10 70 -10 150 z" % (x + 420, y + 290), "#5a6a7a")
    s.ellipse(x + 436, y + 300, 40, 12, "#3a4a5a")
    s.path("M%d %d q60 -40 140 0 q-70 30 -140 0 z" % (x + 480, y + 280), "#8fb0a8")
    wall_glow(s, 960, 310, 420, op=0.1)
    for cx in (510, 1250):
        spot(s, cx, 62, 720, 420, op=0.14)
    table(s, 250, 660, 520, 160)
    table(s, 990, 660, 520, 160)
    # bird under a dome on table 1
    s.ellipse(640, 658, 70, 12, "#3a281a")
    s.path("M600 640 q20 -40 60 -36 q24 4 20 20 l30 -6 l-22 20 q-30 24 -88 2 z", "#7a5a3a", "#1a0f08", 2)
    s.circle(668, 612, 3, "#0a0a0a")
    s.path("M574 660 L574 560 Q640 480 706 560 L706 660", None, "#cfe4ff", 2, op=0.5)
    s.path("M574 660 L574 560 Q640 480 706 560 L706 660 Z", "#bcd8ff", op=0.07)
    s.line(590, 560, 610, 530, "#ffffff", 3, op=0.25, cap="round")
    glyph_plate(s, 380, 700, 110, 26, n=1, seed=2)
    # ashtray stand on table 2
    s.rect(1362, 560, 16, 100, s.lg([(0, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"))
    s.ellipse(1370, 660, 44, 8, GOLD[2], "#2a1c08", 1.5)
    s.ellipse(1370, 556, 64, 16, "#9ab0c0", "#2a3440", 2, op=0.9)
    s.ellipse(1370, 552, 48, 10, "#3a4048")
    s.ellipse(1370, 550, 40, 7, "#5a5a5a", op=0.8)
    s.path("M1318 554 q-4 -6 4 -8 M1420 552 q4 -6 -4 -8", None, "#cfe4ff", 2, op=0.5)
    glyph_plate(s, 1120, 700, 110, 26, n=1, seed=5)
    vignette(s)
    F.save_bg(s)
    F.zoom("2nd Table 1", 510, 630, 520, 250, "left table (F2[4])")
    F.zoom("2nd Table 2", 1250, 630, 520, 250, "right table (F2[5])")
    F.hot("ashtray, inside the Table 2 zoom (`Ashtray` component)", 1370, 570, 140, 80, 'lights with Cigarette butt; once lit: "Ashtray" (CameraMove 3, 0)', name="Ashtray")

    def bottle(s):
        s.rect(452, 560, 40, 96, s.lg([(0, "#9fd0ff", 0.8), (0.5, "#dff0ff", 0.6), (1, "#6aa0d0", 0.8)], "0%", "0%", "100%", "0%"), "#2a4a6a", 2, rx=8)
        s.rect(462, 540, 20, 24, "#9fd0ff", "#2a4a6a", 1.5, rx=3)
        s.rect(460, 530, 24, 12, "#3a6ab0", "#14284a", 1.5, rx=2)
        s.rect(452, 596, 40, 28, "#2a6ab0", op=0.8)
        s.rect(455, 600, 34, 6, "#ffffff", op=0.5)
        s.line(460, 570, 460, 646, "#ffffff", 3, op=0.5, cap="round")
    F.sprite("water_bottle", bottle, (448, 526, 48, 134), "a bottle of water on table 1; pick-up Water")

    def cord(s):
        for i in range(4):
            s.ellipse(1130, 640 - i * 5, 62 - i * 3, 18 - i, None, "#e0e0d8", 7)
            s.ellipse(1130, 640 - i * 5, 62 - i * 3, 18 - i, None, "#8a8a84", 2)
        s.rect(1190, 618, 44, 30, "#f0efe8", "#5a5a54", 2, rx=5)
        s.rect(1200, 624, 6, 6, "#2a2a2a"); s.rect(1218, 624, 6, 6, "#2a2a2a")
        s.rect(1040, 626, 22, 18, "#f0efe8", "#5a5a54", 1.5, rx=3)
        s.line(1030, 632, 1040, 632, "#c8c8c0", 3, cap="round"); s.line(1030, 640, 1040, 640, "#c8c8c0", 3, cap="round")
    F.sprite("extension_cord", cord, (1024, 604, 214, 62), "a coiled extension cord on table 2; pick-up Extension cord")

    def butt(s):
        s.rect(1352, 536, 36, 8, "#efe8dc", "#5a5048", 1, rx=2, transform="rotate(-12 1370 540)")
        s.rect(1376, 532, 12, 8, "#c8884a", rx=2, transform="rotate(-12 1370 540)")
        s.circle(1352, 544, 3, "#ff7a2a")
    F.sprite("ashtray_butt", butt, (1344, 526, 52, 26), "`cigaretteButt`: the butt in the ashtray (drops in from above)", shown=False)

    def fire(s):
        s.path("M1370 470 Q1340 520 1352 546 L1388 546 Q1400 520 1370 470 Z", s.lg([(0, "#ffef9a", 0.9), (0.6, "#ff9a2a"), (1, "#d8401a")]))
        s.path("M1370 500 Q1358 526 1362 546 L1378 546 Q1382 526 1370 500 Z", "#fff6d0", op=0.9)
        s.circle(1370, 520, 60, s.rg([(0, "#ffb04a", 0.4), (1, "#ffb04a", 0)], 1370, 520, 60, user=True))
    F.sprite("ashtray_fire", fire, (1310, 460, 120, 120), "`fire`: the flame that flares and dies (scaled from its base)", shown=False)


# --------------------------------------------------------------- painting, ashtray close-up
def painting():
    F.view("Coffe Fish Painting Frame", "coffe_fish_painting.svg", "cell", "(5, 1), world (19200, 2160); Back (−4, 0) to \"2nd Corridor\"",
           "The painting at the end of the 2nd corridor, filling the view: a fish leaning out of a pond to drink from a "
           "steaming coffee cup (the hint for the fish exhibit).")
    s = Svg(tag="b2p")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#141d27"), (1, "#223140")]))
    wall_glow(s, 860, 500, 800, op=0.14)
    x, y, w, h = frame(s, 360, 110, 1000, 780, border=46)
    s.rect(x, y, w, h, s.lg([(0, "#203a4a"), (0.55, "#2e5060"), (1, "#10242a")]))
    s.ellipse(x + w / 2, y + h * 0.82, w * 0.52, h * 0.2, "#0e2a30")
    for i in range(5):
        s.ellipse(x + w / 2, y + h * 0.82, w * (0.45 - i * 0.07), h * (0.16 - i * 0.025), None, "#4a8a90", 2, op=0.4)
    for i in range(7):
        lx = x + 60 + i * 130
        s.path("M%d %d q-20 -160 10 -300" % (lx, y + h * 0.9), None, "#2a5a3a", 8, op=0.7)
    # the fish arching up
    s.path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        x + 260, y + 620, x + 280, y + 380, x + 470, y + 330, x + 560, y + 380, x + 470, y + 420,
        x + 360, y + 470, x + 330, y + 640), s.lg([(0, "#b8d4c8"), (1, "#4e7a70")]), "#0d1414", 4)
    s.circle(x + 480, y + 360, 14, "#0a1010"); s.circle(x + 476, y + 355, 4, "#ffffff")
    s.path("M%d %d q30 10 60 0" % (x + 520, y + 380), None, "#0d1414", 4)
    # cup and saucer with steam
    s.ellipse(x + 690, y + 470, 130, 26, "#e8e0d0", "#5a5048", 3)
    s.path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (x + 590, y + 330, x + 604, y + 440, x + 690, y + 470, x + 776, y + 440, x + 790, y + 330),
           s.lg([(0, "#f4efe4"), (1, "#bcb4a4")], "0%", "0%", "100%", "0%"), "#5a5048", 3)
    s.ellipse(x + 690, y + 330, 100, 20, "#4a2a14", "#5a5048", 3)
    s.path("M%d %d q70 10 40 70 q-20 20 -46 10" % (x + 786, y + 350), None, "#d8d0c0", 14)
    for i in range(3):
        s.path("M%d %d q-30 -50 0 -100 q30 -50 0 -100" % (x + 650 + i * 40, y + 300), None, "#ffffff", 6, op=0.25)
    s.path("M%d %d Q%d %d %d %d" % (x + 540, y + 384, x + 580, y + 360, x + 620, y + 334), None, "#6a3a1a", 6, op=0.8)
    spot(s, 860, 0, 120, 900, op=0.12, pool=False)
    glyph_plate(s, 860, 925, 260, 44, n=2, seed=7)   # above the Back arrow
    vignette(s, 0.6)
    F.save_bg(s)
    F.note("Nothing to click: Back returns to the corridor zoom.")


def ashtray():
    F.view("Ashtray", "ashtray.svg", "cell", "(6, 1), world (23040, 2160); Back (−3, 0) to \"2nd Table 2\"",
           "The ashtray seen from above in the flame's afterglow: cold ash, the burnt cigarette and a singed scrap of "
           "paper unfolded by the heat, with six numbers written on it.")
    s = Svg(tag="b2a")
    s.rect(0, 0, 1920, 1080, s.lg([(0, "#2a1e16"), (1, "#140e0a")]))
    for i in range(14):
        s.line(0, 80 + i * 76, 1920, 60 + i * 76, "#000000", 3, op=0.25, cap="round")
    wall_glow(s, 860, 560, 700, color="#ffb060", op=0.18)
    s.circle(860, 560, 470, "#000000", op=0.35)
    s.circle(850, 545, 460, s.lg([(0, "#c8dce8"), (0.5, "#6a8090"), (1, "#2a3a48")], "0%", "0%", "100%", "100%"), "#1a2430", 4)
    s.circle(850, 545, 400, s.lg([(0, "#2a3038"), (1, "#4a525a")]), "#1a2028", 3)
    s.circle(850, 545, 380, "#5a5a58")
    for i in range(40):
        a = i * 2.39996
        r = 60 + (i * 53) % 300
        import math
        s.circle(850 + r * math.cos(a), 545 + r * math.sin(a), 10 + (i * 7) % 22, "#8a8a86" if i % 3 else "#3a3a38", op=0.5)
    for k in range(4):
        import math
        a = k * 1.57 + 0.4
        s.rect(850 + 420 * math.cos(a) - 40, 545 + 420 * math.sin(a) - 22, 80, 44, "#9ab0c0", "#2a3440", 2, rx=20, transform="rotate(%d %d %d)" % (math.degrees(a) + 90, 850 + 420 * math.cos(a), 545 + 420 * math.sin(a)))
    s.path("M1030 720 L1230 660 L1240 690 L1040 752 Z", "#efe8dc", "#5a5048", 2)
    s.path("M1170 678 L1240 660 L1250 690 L1180 708 Z", "#c8884a")
    s.path("M1030 720 L1040 752 L1010 748 Z", "#2a2a2a")
    # the note
    s.path("M520 360 L1090 330 L1110 400 L1096 520 L1120 640 L560 690 L540 600 L500 480 Z", s.lg([(0, "#f0e4c0"), (1, "#c8b88a")], "0%", "0%", "100%", "100%"), "#5a4a2a", 3)
    s.path("M520 360 L560 420 L500 480 Z M1110 400 L1060 440 L1096 520 Z M1120 640 L1050 620 L1060 665 Z", "#2a1e10", op=0.85)
    s.path("M540 600 q30 -20 20 -60 q-10 40 -40 50 Z", "#6a4020", op=0.7)
    for i in range(3):
        s.line(600, 430 + i * 80, 1040, 412 + i * 80, "#9a8a6a", 1.5, op=0.5, cap="round")
    vignette(s, 0.7)
    F.save_bg(s)

    def numbers(s):
        nums = ["3", "11", "7", "1", "9", "5"]
        xs = [590, 770, 880, 1060, 640, 850]
        ys = [420, 420, 420, 420, 540, 540]
        # two lines of three numbers, separated by dashes
        pos = [(600, 410), (790, 404), (950, 398), (620, 540), (810, 532), (970, 524)]
        for (n, (px, py)) in zip(nums, pos):
            for j, ch in enumerate(n):
                digit(s, ch, px + j * 52, py, 70, "#1a1410", 7, w=40, font="hall")
        for (px, py) in [(742, 448), (892, 442), (762, 576), (938, 566)]:
            s.line(px - 10, py, px + 10, py - 1, "#1a1410", 5, cap="round")
    F.sprite("ashtray_note_numbers", numbers, (580, 380, 540, 250), "the six numbers on the note, hand-written: 3 – 11 – 7 / 1 – 9 – 5")
    F.note("Numbers (proposed): 3, 11, 7, 1, 9, 5 in reading order, all within the whizzer board's numbers 1–12. The board pairs each number with one of its runes; the six runes read this way, typed on the vending machine's rune keys, are its `answer1`. Settle the pairs with the storage-room art; the numbers are their own sprite so they can be redrawn alone.")


# --------------------------------------------------------------- halls
SHADOW_SYMBOLS = [("moon", 400, 300), ("star", 760, 540), ("fish", 1120, 260), ("heart", 1460, 560)]


def shadow_symbol(s, kind, cx, cy, color="#0a0a10", op=0.78, size=1.0):
    """The doll-cupboard symbols (the kit's, as on the storage room's dials), as cast shadows."""
    symbol(s, kind, cx, cy, 80 * size, color, op=op)


def hall1():
    F.view("2nd Exhibition Hall 1", "hall1.svg", "cell, picture B2[4]", "(0, −3), world (0, −6480); Back (1, 4) to \"2nd Corridor\"",
           "The shadow hall: a wide pale wall for shadow play, a low table of paper cut-outs in front of it and an old "
           "floor lamp on the left whose cord runs along the floor to the wall socket; the cord is broken half way.")
    s = Svg(tag="b2h1")
    room(s, "second", wains=0, horizon=800)
    # the shadow wall: spans the whole range the light can sweep (x 146..1613, y 110..746)
    s.rect(120, 86, 1520, 690, s.lg([(0, "#3a4250"), (0.5, "#4a5260"), (1, "#2e3440")]), "#0c1016", 4)
    s.rect(132, 98, 1496, 666, None, "#6a7280", 2, op=0.4)
    for i in range(9):
        s.line(120 + i * 190, 86, 120 + i * 190, 776, "#000000", 1, op=0.12, cap="round")
    s.rect(100, 776, 1560, 26, "#1c2028", "#0a0c10", 2)
    # cut-out table
    table(s, 640, 800, 520, 180, wood=("#3a3f48", "#22262c"))
    for i, (kind, off) in enumerate([("moon", 700), ("star", 820), ("fish", 940), ("heart", 1070)]):
        s.rect(off - 4, 770, 8, 32, "#2a2a2a")
        shadow_symbol(s, kind, off, 746, color="#e8e0cc", op=0.95, size=0.3)
    # floor lamp (the lamp itself is a sprite); socket and cord in the background
    s.rect(62, 870, 40, 56, "#d8d4c8", "#4a4a44", 2, rx=5)
    s.circle(74, 890, 3.5, "#2a2a2a"); s.circle(90, 890, 3.5, "#2a2a2a")
    s.path("M96 900 Q160 980 300 962 L400 952", None, "#1a1a1a", 7)
    s.path("M96 900 Q160 980 300 962 L400 952", None, "#4a4a4a", 2, op=0.6)
    s.path("M470 950 Q560 944 600 930 Q640 910 700 924 L760 930", None, "#1a1a1a", 7)
    s.path("M470 950 Q560 944 600 930", None, "#4a4a4a", 2, op=0.6)
    spot(s, 1500, 62, 820, 260, op=0.06, pool=False)
    glyph_plate(s, 1380, 820, 150, 30, n=1, seed=8)
    vignette(s, 0.65)
    F.save_bg(s)
    F.zoom("Lamp Eletric Wire", 436, 955, 200, 100, "the break in the lamp cord (F2[6])")
    # framed at the light's start on the wall (880, 430), as the shadow exhibit's own zoom does
    F.zoom("Shadow Exhibit1", 900, 840, 560, 180, "shadow exhibit: the cut-out table (`ZoomShadowExhibit1`, F2[7])",
           scale=3, focus_x=880, focus_y=430)

    def lamp(s):
        s.ellipse(250, 960, 70, 14, "#000000", op=0.4)
        s.ellipse(250, 952, 52, 12, "#2a2420", "#0c0806", 2)
        s.rect(244, 560, 12, 392, s.lg([(0, GOLD[0]), (1, GOLD[2])], "0%", "0%", "100%", "0%"))
        s.path("M180 600 L320 600 L290 500 L210 500 Z", s.lg([(0, "#e8d8b0"), (1, "#a89868")]), "#3a3020", 2)
        s.line(300, 950, 400, 952, "#1a1a1a", 7, cap="round")
    F.sprite("hall1_lamp", lamp, (170, 490, 240, 490), "`lamp`: the dark floor lamp seen from afar (hidden in the close-up)")

    def lamp_beam(s):
        s.poly([(210, 510), (290, 510), (1650, 100), (1650, 780)], s.lg([(0, WARM, 0.22), (1, WARM, 0.02)], "0%", "0%", "100%", "0%"))
    F.sprite("hall1_lamp_on", lamp_beam, (200, 90, 1460, 700), "the lamp's beam across the wall once the cord is mended (optional mood, shown with `electricWire[1]`)", shown=False)

    def wire(s, mended):
        if mended:
            s.path("M396 952 L474 950", None, "#1a1a1a", 7)
            s.rect(418, 940, 40, 22, "#1a1a20", "#000000", 1.5, rx=3)
            for i in range(4):
                s.line(422 + i * 9, 941, 422 + i * 9, 961, "#3a3a44", 2, cap="round")
        else:
            s.path("M396 952 Q420 944 426 934", None, "#1a1a1a", 7)
            s.path("M474 950 Q450 958 446 966", None, "#1a1a1a", 7)
            for (x, y) in ((426, 934), (446, 966)):
                s.line(x, y, x + 6, y - 6, "#d88a3a", 2, cap="round"); s.line(x, y, x + 8, y, "#d88a3a", 2, cap="round")
    F.sprite("wire_bare", lambda s: wire(s, False), (390, 922, 90, 54), "`electricWire[0]`: the cord broken, copper showing")
    F.sprite("wire_mended", lambda s: wire(s, True), (390, 922, 90, 54), "`electricWire[1]`: the break wrapped in black tape", shown=False)
    for i in range(4):
        def spark(s, i=i):
            import math
            cx, cy = 436, 950
            for k in range(6 + i):
                a = k * (6.283 / (6 + i)) + i * 0.5
                r = 20 + i * 10
                s.line(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), "#bfe4ff", 3 - i * 0.4, cap="round")
            s.circle(cx, cy, 30 + i * 8, s.rg([(0, "#e0f4ff", 0.7 - i * 0.12), (1, "#9fd0ff", 0)], cx, cy, 30 + i * 8, user=True))
        F.sprite("wire_shock_%d" % i, spark, (386, 900, 100, 100), "`electric[%d]`: shock frame" % i, shown=False)

    def light(s):
        s.circle(880, 430, 330, s.rg([(0, WARM, 0.55), (0.6, WARM, 0.25), (1, WARM, 0)], 880, 430, 330, user=True))
    F.sprite("shadow_light", light, (550, 100, 660, 660), "`exhibitLight`: the movable pool of lamp light on the wall (moved by the drag; start at the wall's centre)", shown=False)

    def shadows(s):
        for kind, cx, cy in SHADOW_SYMBOLS:
            shadow_symbol(s, kind, cx, cy)
    F.sprite("shadow_symbols", shadows, (300, 150, 1260, 480), "`exhibitZoomShadows`: the four shadows on the wall, left to right moon, star, fish, heart", shown=False)

    def hint(s):
        s.rect(1490, 100, 150, 110, "#efe4c8", "#5a4a2a", 2, rx=6)
        for i, (kind, _, _) in enumerate(SHADOW_SYMBOLS):
            shadow_symbol(s, kind, 1512 + i * 36, 154, op=0.9, size=0.18)
    F.sprite("shadow_hint", hint, (1488, 98, 154, 114), "`shadow` of the easy mode: a card with the four shadows in order (the hint picture)", shown=False)

    def giveup(s):
        s.circle(1570, 260, 44, s.lg([(0, "#3a4a5a"), (1, "#1a2430")]), "#c8963f", 3)
        s.circle(1570, 260, 34, None, "#f0d08a", 1.5, op=0.6)
        s.path("M1556 246 q14 -20 28 0 q0 12 -14 16 l0 10", None, "#f0d08a", 5)
        s.circle(1570, 284, 4, "#f0d08a")
    F.sprite("shadow_giveup_button", giveup, (1520, 210, 100, 100), "`giveUpButton`: the easy-mode button in the close-up (a question mark in a brass ring)", shown=False)
    draw_shadow.lit_wall(F, shadow_symbol, SHADOW_SYMBOLS)
    F.note("Shadow close-up geometry: with the drag defaults (scale 3, offsets 480/−671, light range ±827 × ±277) the view shows a 640 × 360 px window whose centre runs over x 466..1293, y 290..566 of this picture; the wall is drawn over x 120..1640, y 86..776 so no edge shows.")
    F.note("The shadows are four of the doll cupboard's six dial symbols (storage/dial_symbol_*.svg, same shapes): moon, star, fish, heart, read left to right = the cupboard's `answers` for dials 0..3. The easy-mode card shows the same order.")


def hall2():
    F.view("2nd Exhibition Hall 2", "hall2.svg", "cell, picture B2[5]", "(1, −3), world (3840, −6480); Back (0, 4) to \"2nd Corridor\"",
           "The garden hall: a great glass lily on a plinth in the middle of the room, under a skylight of moonlight, "
           "with cases of pinned butterflies on the side walls. One pin on the lily's leaf is empty.")
    s = Svg(tag="b2h2")
    room(s, "second")
    # skylight glow
    s.poly([(700, 54), (1220, 54), (1400, 860), (520, 860)], s.lg([(0, "#c8d8ff", 0.14), (1, "#c8d8ff", 0.02)]))
    s.rect(720, 40, 480, 14, "#9fb6e8", op=0.5)
    for (x0, seed) in ((140, 1), (1480, 3)):
        x, y, w, h = frame(s, x0, 220, 260, 300, border=14, inner="#e8e0cc")
        for r in range(3):
            for c in range(2):
                bx, by = x + 60 + c * 110, y + 50 + r * 85
                col = ["#3a6ab0", "#d8882a", "#8a3ab0", "#2a9a8a", "#c8303a", "#d8c82a"][(r * 2 + c + seed) % 6]
                s.path("M%d %d q-30 -26 -36 0 q6 22 36 4 q30 18 36 -4 q-6 -26 -36 0 z" % (bx, by), col, "#1a1410", 1.2)
                s.line(bx, by - 8, bx, by + 12, "#1a1410", 2, cap="round")
        spot(s, x0 + 130, 62, 600, 200, op=0.08, pool=False)
    plinth(s, 930, 700, 300, 200)
    # the lily
    s.path("M930 700 Q920 560 934 430", None, "#3a7a4a", 10)
    s.path("M930 640 Q840 600 780 640 Q850 660 930 650 Z", "#4a8a5a", "#1a3a22", 2)
    s.path("M936 600 Q1030 560 1090 600 Q1020 620 936 612 Z", "#4a8a5a", "#1a3a22", 2)
    for i, a in enumerate((-60, -30, 0, 30, 60)):
        s.g("rotate(%d 934 430)" % a)
        s.path("M934 430 Q900 340 934 250 Q968 340 934 430 Z", s.lg([(0, "#f4f8ff", 0.9), (1, "#a8c8f0", 0.7)]), "#6a8ab0", 2)
        s.end()
    s.circle(934, 420, 16, "#f0d08a", "#8a6a2a", 1.5)
    s.line(1070, 592, 1070, 570, "#c8c8c8", 2, cap="round")
    s.circle(1070, 568, 3, "#c8963f")
    spot(s, 930, 62, 900, 480, op=0.15)
    glyph_plate(s, 930, 790, 140, 30, n=1, seed=9)
    vignette(s)
    F.save_bg(s)
    F.zoom("Flower and Butterfly", 934, 520, 420, 420, "the glass lily (F2[10]; the `FlowerAndButterfly` click area)")

    def bfly(s, cx, cy, open_=True, col="#5a9ae0"):
        w = 40 if open_ else 14
        s.path("M%d %d q-%d -34 -%d -6 q4 24 %d 10 z" % (cx, cy, w, w + 6, w + 6), col, "#10141a", 1.5)
        s.path("M%d %d q%d -34 %d -6 q-4 24 -%d 10 z" % (cx, cy, w, w + 6, w + 6), col, "#10141a", 1.5)
        s.path("M%d %d q-%d 10 -%d 30 q%d 0 %d -26 z" % (cx, cy + 2, w * 0.6, w * 0.6, w * 0.3, w * 0.6), col, "#10141a", 1.2, op=0.9)
        s.path("M%d %d q%d 10 %d 30 q-%d 0 -%d -26 z" % (cx, cy + 2, w * 0.6, w * 0.6, w * 0.3, w * 0.6), col, "#10141a", 1.2, op=0.9)
        s.ellipse(cx, cy + 4, 4, 16, "#1a1410")
        s.path("M%d %d q-8 -16 -14 -20 M%d %d q8 -16 14 -20" % (cx - 2, cy - 10, cx + 2, cy - 10), None, "#1a1410", 1.5)
    F.sprite("butterfly_rest", lambda s: bfly(s, 1070, 560), (1020, 520, 100, 80), "`butterflys[0]`: the butterfly set on the empty pin", shown=False)

    def bud(s):
        s.path("M934 440 Q890 360 934 270 Q978 360 934 440 Z", s.lg([(0, "#e0ecff"), (1, "#8aa8d0")]), "#4a6a90", 2)
        s.path("M934 440 Q914 370 934 290", None, "#ffffff", 2, op=0.4)
    F.sprite("lily_closed", bud, (886, 260, 96, 190), "`butterflys[1]`: the lily's closed petals over its open heart; hidden when the butterfly flies off", shown=True)
    F.sprite("butterfly_flying", lambda s: bfly(s, 1070, 560, False), (1030, 530, 80, 60), "`butterflys[2]`: the butterfly with folded wings, moved to `butterflyTargetPos` (off to the upper left, e.g. (600, 180))", shown=False)

    def shard(s):
        s.poly([(1056, 560), (1086, 548), (1094, 582), (1066, 598)], s.lg([(0, "#ffffff"), (0.5, "#a8c8f0"), (1, "#5a7aa0")], "0%", "0%", "100%", "100%"), "#2a3a50", 2)
        s.line(1062, 566, 1084, 556, "#ffffff", 2, op=0.8, cap="round")
    F.sprite("mirror_shard", shard, (1050, 544, 50, 60), "`mirrorShard`: drops from the butterfly's place and bounces; pick-up Mirror shard", shown=False)
    F.note("The lily is drawn open in the background; `lily_closed` lies over its centre until the flight, so the flower seems to open as the butterfly leaves.")


def main():
    slot0(); slot1(); slot2(); slot3(); painting(); ashtray(); hall1(); hall2()
    F.write_doc(os.path.join(DOCS, "second.md"),
                "## Proposed placements for other issues\n\n"
                "- Stairs: slot 2 holds both staircases (up to the 3rd floor's slot 2, down to the 1st floor's slot 2).\n"
                "- Digits drawn: only the six numbers of the ashtray note.\n"
                "- Written by `assets/art/museum/second/draw_second.py` from the same data as `second/layout.json`, which the scenes read. Regenerate everything: `python3 tools/regenerate.py`.\n")
    return F.preview()


if __name__ == "__main__":
    for p in main():
        print(p)
