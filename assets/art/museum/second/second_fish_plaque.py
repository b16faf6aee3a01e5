"""The second floor's main view 1: the corridor's arch with its two hall doors and the painting at
its end, and the fish exhibit on its plaque with every sprite of its scene (the jaw, the pupil,
the tear, the coffee's pour, the ghosts, the Knife and the bloody pattern left behind)."""
import math

from artkit import arrow_icon, glyph_plate, GOLD, room, rope, sign, spot, stanchion, Svg, vignette, wall_glow
from second_shell import F


# Where the pour is drawn: inside the "Fish Tape" close-up (x 1091..1710, y 222..571), left
# of the fish's mouth and below the photo icons, which cover the close-up's top-left corner.
COFFEE_BOX = (1096, 262, 150, 140)
MOUTH_TIP = (1204, 380)  # where the stream goes in, between the lips when the jaw is down
FISH_BOX = (1160, 262, 420, 230)
JAW_HINGE = (1244, 376)   # the lower jaw's right end, which it turns about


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
    F.sprite("fish_mouth", fish_mouth, (1186, 362, 66, 40),
             "`fishMouse`: lower jaw; rotate about its hinge (the point \"Fish Jaw Hinge\", its right end), about +25° opens it")
    F.point("Fish Jaw Hinge", *JAW_HINGE)
    F.sprite("fish_pupil", fish_pupil, (1222, 332, 28, 28), "`pupil`: pale milky pupil; drawn near white so the game's tint to (151, 12, 0) turns it red")
    coffee_frames(); mouth_inside(); knife_icon(); scene_notes()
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

    goal = F.answer("rotor goal", [5, 1, 3, 4, 1, 4],
                    "the bloody six-dial pattern on the fish plaque: the CCTV wing's pattern rotor's goal, spokes 0..5 "
                    "(top row left to right, then the bottom row), position p pointing 60° × p clockwise from straight up")

    def rotor_hint(s):
        # six small dials smeared in blood: each stroke shows one spoke's goal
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
    F.note("The pattern on fish_rotor_hint is the pattern-rotor goal %s (spoke 0..5, left to right, top row first; each stroke points at 60° × position clockwise from straight up): the layout data's `rotor goal`, which cctv/pattern_rotor_hint.svg draws again and the rotor's `goal` is set to." % ", ".join(str(g) for g in goal))


def coffee_frames():
    for i in range(3):
        def cf(s, i=i):
            # a paper cup of coffee tipping towards the mouth; the stream reaches it in frame 2
            cx, cy = 1142, 300
            tilt = 35 + i * 25
            s.g("rotate(%d %d %d)" % (tilt, cx, cy))
            s.poly([(cx - 22, cy - 30), (cx + 22, cy - 30), (cx + 16, cy + 26), (cx - 16, cy + 26)],
                   s.lg([(0, "#f6f1e6"), (1, "#c8bca8")], "0%", "0%", "100%", "0%"), "#4a4038", 2)
            s.rect(cx - 18, cy - 8, 36, 14, "#b8863a", op=0.9)          # the sleeve
            s.rect(cx - 24, cy - 34, 48, 7, "#e6dccb", "#4a4038", 1.5, rx=3)
            s.ellipse(cx, cy - 31, 20, 3, "#3a1e0c")                     # coffee at the rim
            s.end()
            # the stream from the lip, longer in each frame
            lip = (1170, 292 + i * 6)
            reach = [0.45, 0.75, 1.0][i]
            ex = lip[0] + (MOUTH_TIP[0] - lip[0]) * reach
            ey = lip[1] + (MOUTH_TIP[1] - lip[1]) * reach
            d = "M%d %d Q%d %d %d %d" % (lip[0], lip[1], lip[0] + 22, lip[1] + 10, ex, ey)
            s.path(d, None, "#3a1e0c", 7)
            s.path(d, None, "#8a5a34", 2.5, op=0.8)
            if i == 2:
                s.circle(MOUTH_TIP[0] - 4, MOUTH_TIP[1] + 3, 3, "#3a1e0c", op=0.8)
                s.circle(MOUTH_TIP[0] + 6, MOUTH_TIP[1] + 6, 2, "#3a1e0c", op=0.7)
            # steam over the cup
            for k in range(2):
                s.path("M%d %d q-8 -10 0 -20 q8 -10 0 -20" % (1128 + k * 16, 274 - i * 4), None, "#ffffff", 3, op=0.3)
        F.sprite("fish_coffee_%d" % i, cf, COFFEE_BOX,
                 "`coffee` frame %d of the pour: a paper cup of coffee tips, the stream reaches the mouth" % i,
                 shown=False)


def mouth_inside():
    def cavity(s):
        # dark inside of the mouth, hidden by the jaw until it drops
        s.path("M1196 373 Q1220 374 1243 377 Q1222 386 1206 392 Q1198 384 1196 373 Z", "#2a0e0e")
        s.path("M1204 380 q12 3 26 0", None, "#6a2a2a", 2, op=0.8)
    F.sprite("fish_mouth_inside", cavity, (1192, 368, 56, 30),
             "the dark inside of the mouth, behind the jaw (shows when the jaw drops)")


def knife_icon():
    def icon(s):
        # the Knife for the inventory: drawn across its square so it reads at small size
        s.g("rotate(-40 60 60)")
        s.path("M4 64 L72 52 Q92 50 96 60 L6 72 Z", s.lg([(0, "#f4f6fa"), (1, "#8a94a6")]), "#1a2028", 3)
        s.rect(88, 50, 30, 16, "#4a2c1a", "#120a06", 3, rx=5)
        s.circle(98, 58, 2.5, GOLD[1]); s.circle(109, 58, 2.5, GOLD[1])
        s.path("M30 68 q4 10 -2 18 q-6 -5 -4 -16", "#8a0a08", op=0.85)
        s.end()
    F.sprite("item_knife", icon, (0, 0, 120, 120), "the Knife's inventory picture (not placed in the view)", shown=False)


def scene_notes():
    F.note("In the game (tools/scenes/exhibits/second_fish.py): the fish is \"Second Floor/Slot 1/Picture/Fish\" "
           "(saved; hidden once the scene has played) and the Knife \"Second Floor/Slot 1/Picture/Fish Knife\". "
           "The bloody pattern is **\"Second Floor/Slot 1/Picture/Fish Rotor Hint\"**: a saved object, hidden until "
           "the fish is gone and shown for good from then on. It is the rotor hint's trigger object: the fourth "
           "floor's `FishTapePatternRotorHint` goes on it (a component added to it from that floor's generator module), "
           "and its shown flag, kept in the save slot, is the sign that the pattern can have been seen.")
