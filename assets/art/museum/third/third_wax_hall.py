"""The wax-figure hall (3rd Exhibition Hall 2): four figures whose arms take the photo's poses, the
monocle and the carving knife."""
import math

from artkit import GOLD, Svg, frame, room, spot, vignette
from third_shell import F

WAX_POSES = [("up", "down"), ("ext", "ext"), ("down", "up"), ("up", "ext")]   # (left arm, right arm) per figure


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
    F.hot("floor socket (`UseItem` Extension cord shows `electricWire`)", 1630, 840, 90, 60, "—", name="Floor Socket")
    for i, (cx, foot, coat, hair) in enumerate(FIG):
        for side, sname in ((-1, "l"), (1, "r")):
            sx, sy = cx + side * 58, foot - 420
            F.hot("figure %d %s arm (`WaxFigure`)" % (i, "left" if side < 0 else "right"), sx + side * 60, sy + 60, 140, 220, "—",
                  name="Wax %d %s Arm" % (i, sname.upper()))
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

    chain_top = (800, 420)

    def monocle_swing(s):
        s.line(chain_top[0], chain_top[1], chain_top[0], 500, GOLD[1], 1.5, cap="round")
        s.circle(800, 514, 14, "#bcd8ff", GOLD[1], 3, op=0.9)
    F.sprite("monocle_hanging", monocle_swing, (780, 416, 40, 116), "`monocles[1]`: the monocle hanging from its chain (rotate about (%d, %d)); pick-up Monocle" % chain_top, shown=False)
    F.point("Monocle Chain Top", *chain_top)

    def knife(s):
        s.path("M1090 560 L1150 520 L1156 530 L1098 570 Z", "#d8dce8", "#2a3038", 2)
        s.rect(1140, 502, 40, 16, "#3a2418", "#120a06", 2, rx=5, transform="rotate(-34 1160 510)")
    F.sprite("wax_knife", knife, (1086, 494, 100, 80), "`waxFigureKnife`: a carving knife stuck in the third figure's coat; pick-up Carving knife", shown=False)
    F.note("Required poses (left arm, right arm) per figure, left to right: %s; drawn the same way on the photo." % WAX_POSES)
    F.note("In the scene: `Third Floor/Hall 2/Picture/Wax N S pose` (N 0–3, S L or R, pose down, ext, up; saved), the click areas `Wax N S Arm` (behind the close-ups' ways in), `Cord` and `Floor Socket` (saved), `Monocle In Eye`, `Monocle Swing` (the pendulum, turning about the chain's top) with its pick-up `Monocle Swing/Monocle`, and `Wax Knife` (the carving knife in the coat, shown by the haunted doll; saved).")
