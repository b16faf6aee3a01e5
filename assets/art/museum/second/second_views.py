"""The second floor's main views 0, 2 and 3: the quiet landing, the stair landing with the save
point and the mouse hole, and the two tables with the water bottle, the extension cord and the
ashtray. Slot 1 (the corridor and the fish) is second_fish_plaque's."""
from artkit import (
    bench, case, frame, glyph_plate, GOLD, moon_beam, plinth, room, save_book, SAVE_BOX, save_dark, save_lamp,
    save_point, sign, spot, stairs, stairs_icon, Svg, table, vignette, wall_glow, WARM, window)
from second_shell import F, floor_sign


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


# --------------------------------------------------------------- slot 2
MOUSE_HOLE = (1200, 800, 70, 50)   # the hole's click area inside its close-up: centre, size
HAND_FINGERTIP = (1228, 826)       # the tip of the reaching hand's forefinger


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
    F.hot("the mouse hole, inside its close-up (`MouseHole`)", *MOUSE_HOLE,
          "holds out the hand; given the Cheese, the mouse trades it for the Coffee bean", name="Mouse Hole")
    F.sprite("save_lamp", lambda s: save_lamp(s, 960, 880), SAVE_BOX(960, 880), "lit candle on the lectern (the save point's normal form)")
    F.sprite("save_dark", lambda s: save_dark(s, 960, 880), SAVE_BOX(960, 880), "the save point's dark form after the elixir: a thread of smoke", shown=False)

    def eyes(s):
        s.ellipse(1192, 802, 3.5, 2.5, "#ffe27a"); s.ellipse(1208, 802, 3.5, 2.5, "#ffe27a")
        s.circle(1200, 802, 14, s.rg([(0, "#ffe27a", 0.25), (1, "#ffe27a", 0)], 1200, 802, 14, user=True))
    F.sprite("mouse_eyes", eyes, (1184, 788, 32, 28), "two glints in the hole (shown while the mouse is home)")

    def hand(s, cheese=False):
        s.path("M1400 960 Q1330 880 1262 852 Q1236 842 %d %d Q1236 816 1256 824 L1290 834 Q1300 818 1282 806 Q1278 796 1292 798 Q1330 812 1350 840 Q1420 860 1460 920 Z" % HAND_FINGERTIP,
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
    F.point("Mouse Hand Fingertip", *HAND_FINGERTIP)
    F.note("In the game (tools/scenes/exhibits/second_mouse_hole.py) the hand is shown at half its drawn size, with its "
           "fingertip (the point \"Mouse Hand Fingertip\") at the hole's edge and, reaching in, inside the hole; "
           "mouse_hand_cheese is its child. Taking the bean hides the hand, the eyes and the hole's click area.")
    F.note("The stairs are drawn in the background; give each a click area over its arch. Both lead from this slot, which is also the save and load slot of the row.")


# --------------------------------------------------------------- slot 3
FLAME_BASE = (1370, 546)   # the ashtray flame's foot in the bowl: it grows from there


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
        bx, by = FLAME_BASE
        s.path("M%d 470 Q1340 520 1352 %d L1388 %d Q1400 520 %d 470 Z" % (bx, by, by, bx), s.lg([(0, "#ffef9a", 0.9), (0.6, "#ff9a2a"), (1, "#d8401a")]))
        s.path("M%d 500 Q1358 526 1362 %d L1378 %d Q1382 526 %d 500 Z" % (bx, by, by, bx), "#fff6d0", op=0.9)
        s.circle(1370, 520, 60, s.rg([(0, "#ffb04a", 0.4), (1, "#ffb04a", 0)], 1370, 520, 60, user=True))
    F.sprite("ashtray_fire", fire, (1310, 460, 120, 120), "`fire`: the flame that flares and dies (scaled from its base)", shown=False)
    F.point("Ashtray Flame Base", *FLAME_BASE)
