"""The staff lounge: the coffee dripper and its manual, the washstand and its mirror, the egg
score, and their sprites."""
import math

import artkit as K
from artkit import cornice, f, glow, moon_window, OUTLINE, soft_shadow, spot_lamp, Svg, tile_floor, vignette
from first_shell import crop, F, gem, gold, out


# ---------------------------------------------------------------- the staff lounge
DRIP = (665, 584)      # the dripper (its close-up framing is fixed)
MANUAL = (520, 652)
MIRROR = (1330, 360)
BASIN = (1330, 650)
KEYHOOK = (1020, 380)
EGGS = (1520, 560)


def staff_lounge():
    s = Svg()
    # tiled lounge walls, warmer
    s.rect(0, 0, 1920, 800, s.lg([(0, "#1e2430"), (1, "#2a3040")], gid="slw"))
    for y in range(60, 800, 50):
        s.line(0, y, 1920, y, "#12161e", 2, stroke_opacity=0.6)
    for x in range(0, 1920, 50):
        s.line(x, 420, x, 800, "#12161e", 2, stroke_opacity=0.5)
    s.rect(0, 410, 1920, 10, "#3a4458")
    cornice(s)
    tile_floor(s, 800, 1080, a="#2a2624", b="#1a1816")
    # the counter with the dripper
    soft_shadow(s, 600, 800, 400, 16, 0.6)
    s.rect(220, 684, 760, 116, s.lg([(0, "#5a3d28"), (1, "#2c1c12")], gid="cnt"), stroke=OUTLINE, sw=4)
    s.rect(200, 664, 800, 26, s.lg([(0, "#c8c0b0"), (1, "#7a746a")], gid="cntt"), stroke=OUTLINE, sw=3)
    for i in range(3):
        s.rect(250 + i * 250, 704, 220, 84, "none", stroke="#1a1008", sw=3)
        s.rect(340 + i * 250, 716, 40, 8, K.PAL["brass"], rx=3)
    # cupboard above, a small window, a wall lamp
    s.rect(220, 140, 420, 220, s.lg([(0, "#4a3020"), (1, "#2a1a10")], gid="cub"), stroke=OUTLINE, sw=3)
    s.line(430, 140, 430, 360, OUTLINE, 3)
    moon_window(s, 720, 160, 200, 200, "slwin", frame="#3a2a1e")
    glow(s, "cntlamp", DRIP[0], 420, 420, K.PAL["warm"], 0.22)
    s.rect(DRIP[0] - 60, 400, 120, 16, "#3a3a3a", stroke=OUTLINE, sw=2)
    s.ellipse(DRIP[0], 418, 50, 8, K.PAL["warm_hot"])
    # the dripper stand: kettle-like tower with a funnel; the cup, filter, grounds and coffee are sprites
    dripper(s, DRIP[0], DRIP[1] + 40)
    # the manual lying on the counter
    manual_card(s, MANUAL[0], MANUAL[1] - 40)
    # the key hook board by the door
    kx, ky = KEYHOOK
    s.rect(kx - 60, ky - 40, 120, 80, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid="khb"), rx=6, stroke=OUTLINE, sw=2.5)
    for i in range(3):
        s.path("M%s %s v14 q0 6 6 6" % (f(kx - 36 + i * 36), f(ky - 12)), "none", stroke=K.PAL["brass"], sw=4)
    # the washbasin with its mirror (mirror states are sprites) and the tap
    mx, my = MIRROR
    s.rect(mx - 150, my - 190, 300, 380, gold(s), rx=20, stroke=OUTLINE, sw=4)
    s.rect(mx - 130, my - 170, 260, 340, s.lg([(0, "#5a6a80"), (1, "#2a3244")], "0%", "0%", "100%", "100%", gid="mir"), rx=12, stroke=OUTLINE, sw=2)
    bx, by = BASIN
    s.path("M%s %s h360 q0 90 -180 96 q-180 -6 -180 -96 Z" % (f(bx - 180), f(by - 40)), s.lg([(0, "#f0ece4"), (1, "#a8a298")], gid="basin"), stroke=OUTLINE, sw=3)
    s.ellipse(bx, by - 40, 180, 20, "#d8d4cc", stroke=OUTLINE, sw=2.5)
    s.ellipse(bx, by - 36, 150, 13, "#8a96a8")
    s.ellipse(bx, by - 34, 14, 4, "#1a1a1a")    # the drain
    s.rect(bx - 30, by + 50, 60, 150, s.lg([(0, "#d8d4cc"), (1, "#7a766e")], "0%", "0%", "100%", "0%", gid="ped"), stroke=OUTLINE, sw=3)
    s.path("M%s %s v-40 h60 v14" % (f(bx + 80), f(by - 48)), "none", stroke="#9aa4b4", sw=10, stroke_linecap="round")
    s.circle(bx + 80, by - 92, 12, "#c0c8d4", stroke=OUTLINE, sw=2)   # the tap handle
    # a small shelf with two eggs in cups beside the mirror (eggs are sprites)
    ex, ey = EGGS
    s.rect(ex - 80, ey + 30, 160, 14, "#4a3526", stroke=OUTLINE, sw=2)
    for dx in (-40, 40):
        s.path("M%s %s h36 l-6 20 h-24 Z" % (f(ex + dx - 18), f(ey + 10)), "#c8d4e6", stroke=OUTLINE, sw=1.5)
    # table and chairs
    soft_shadow(s, 960, 1000, 220, 18, 0.5)
    s.ellipse(960, 900, 200, 40, s.lg([(0, "#6a4a30"), (1, "#3a2716")], gid="tblt"), stroke=OUTLINE, sw=3)
    s.rect(950, 930, 20, 80, "#2a1a10")
    spot_lamp(s, MIRROR[0], 60, "mirs")
    vignette(s, style="storage")
    out(s, "staff_lounge.svg")
    lounge_sprites()
    F.view("Staff Lounge", "staff_lounge.svg")
    F.zoom("Coffee Dripper User Manual1", MANUAL[0], MANUAL[1] - 40, 150, 100, "the manual card", scale=6)
    F.zoom("Coffee Dripper User Manual2", MANUAL[0], MANUAL[1] - 40, 150, 100, "the manual card, from the dripper", scale=6)
    F.zoom("Coffee Dripper", DRIP[0], DRIP[1], 160, 260, "the coffee dripper", scale=3, focus_y=DRIP[1] - 0.17)
    F.zoom("Washbasin Mirror", MIRROR[0], MIRROR[1], 260, 340, "the mirror", scale=2, focus_x=MIRROR[0] - 30.75,
           focus_y=MIRROR[1] + 61.5)
    F.point("Mirror Ghost", MIRROR[0], MIRROR[1] + 10)
    F.point("Egg Score", 960, 540)
    F.zoom("Washstand", BASIN[0], BASIN[1] - 37, 360, 164, "the washstand", scale=2.8, focus_y=BASIN[1] - 10)
    # where the scene places the lounge's sprites and the click areas inside its close-ups
    F.point("Staff Key", KEYHOOK[0], KEYHOOK[1] + 15)
    F.point("Paper Cup", 800, 630)    # on the counter (its top at y 664)
    F.point("Spoon", 905, 674)
    dx, dy = DRIP
    F.point("Dripper Cup", dx, dy + 30)
    F.point("Dripper Filter", dx, dy - 94)
    F.point("Dripper Grounds", dx, dy - 104)
    F.point("Dripper Pour", dx, dy - 9)
    F.point("Coffee", dx, dy + 20)
    F.hot("the dripper, inside its zoom", dx, dy - 24, 140, 200, "CoffeeDripper", name="Dripper")
    F.hot("the mirror glass, inside the mirror zoom", MIRROR[0], MIRROR[1], 260, 340, "WashbasinMirror",
          name="Mirror Glass")
    ex, ey = EGGS
    for name, ddx in (("Egg", -40), ("Egg Plain", 40)):
        F.point(name, ex + ddx, ey - 15)   # in the cups on the shelf
    F.point("Egg Shelf", ex, ey - 15)      # what the cracked egg's close look centres
    bx, by = BASIN
    F.point("Tap", bx + 115, by - 74)
    F.hot("the tap and the drain, inside the washstand zoom", bx + 35, by - 78, 190, 100, "WashstandFaucet", name="Tap")
    F.point("Basin Front", bx, by + 198)
    F.point("Drain Holder", bx, by + 343)   # the fingers and the arm hang from it, under the drain


def dripper(s, cx, cy):
    metal = s.lg([(0, "#c0c8d4"), (0.5, "#7a8494"), (1, "#3a404c")], "0%", "0%", "100%", "0%", gid="drm")
    s.rect(cx - 70, cy + 30, 140, 12, "#2a2a2a", stroke=OUTLINE, sw=2)   # base plate on the counter
    s.rect(cx + 50, cy - 150, 16, 180, metal, stroke=OUTLINE, sw=2)       # the stand
    s.rect(cx - 50, cy - 160, 116, 14, metal, stroke=OUTLINE, sw=2)
    s.path("M%s %s h100 l-30 60 h-40 Z" % (f(cx - 50), f(cy - 146)), "#dfe9ff", fill_opacity=0.25, stroke=OUTLINE, sw=2.5)   # the glass funnel
    s.rect(cx - 10, cy - 86, 20, 20, "#dfe9ff", fill_opacity=0.3, stroke=OUTLINE, sw=2)
    s.ellipse(cx, cy + 30, 40, 6, "#000", fill_opacity=0.4)   # where the cup stands


def manual_card(s, cx, cy):
    """The dripper's manual: a folded card standing on the counter, the brewing order in four pictures
    (paper cup, filter, ground coffee, hot water), drawn to be read at x6."""
    w, h = 150, 100
    x, y = cx - w / 2, cy - h / 2
    s.poly([(x, y + h), (x + 8, y), (x + w - 8, y), (x + w, y + h)], "#efe6cf", stroke=OUTLINE, sw=2)
    ink = "#3a2a1a"
    for i in range(4):
        px = x + 24 + i * 34
        py = y + 40
        for k in range(i + 1):   # one to four dots: the step
            s.circle(px - 6 + k * 4, y + 16, 1.6, ink)
        if i == 0:
            s.path("M%s %s h16 l-3 22 h-10 Z" % (f(px - 8), f(py - 8)), "none", stroke=ink, sw=1.6)
        elif i == 1:
            s.path("M%s %s h20 l-6 18 h-8 Z" % (f(px - 10), f(py - 6)), "none", stroke=ink, sw=1.6)
            for k in range(3):
                s.line(px - 5 + k * 5, py - 4, px - 3 + k * 3, py + 10, ink, 0.8)
        elif i == 2:
            s.path("M%s %s h20 l-6 18 h-8 Z" % (f(px - 10), f(py - 6)), "none", stroke=ink, sw=1.6)
            s.ellipse(px, py - 4, 9, 3.5, "#5a3010")
        else:
            s.path("M%s %s q0 -14 12 -14 q12 0 12 14 Z M%s %s l8 -6" % (f(px - 12), f(py + 12), f(px + 10), f(py + 2)), "none", stroke=ink, sw=1.6)
            s.path("M%s %s q-3 -5 0 -10 M%s %s q3 -5 0 -10" % (f(px - 3), f(py - 6), f(px + 3), f(py - 6)), "none", stroke=ink, sw=1)
        if i < 3:
            s.path("M%s %s h6 l-2 -2 m2 2 l-2 2" % (f(px + 12), f(py + 2)), "none", stroke=ink, sw=1)
    K.glyph_row(s, x + 16, y + h - 18, w - 32, 7, ink, seed=91, sw=1.2)


def lounge_sprites():
    s = Svg(120, 70)
    s.circle(30, 35, 16, "none", stroke=K.PAL["brass"], sw=6)
    s.path("M46 35 h60 v14 m-16 -14 v10", "none", stroke=K.PAL["brass"], sw=7)
    out(s, "staff_key.svg")
    s = Svg(70, 80)
    s.path("M8 8 h54 l-8 66 h-38 Z", "#f4efe2", stroke=OUTLINE, sw=2)
    s.rect(10, 30, 50, 14, "#c03a3a", fill_opacity=0.8)
    out(s, "paper_cup.svg")
    s = Svg(70, 100)   # the cup with 20 units of room above it for the steam
    s.g("translate(0 20)")
    s.path("M8 8 h54 l-8 66 h-38 Z", "#f4efe2", stroke=OUTLINE, sw=2)
    s.rect(10, 30, 50, 14, "#c03a3a", fill_opacity=0.8)
    s.ellipse(35, 12, 26, 5, "#3a1e0a")
    s.path("M30 4 q-6 -10 0 -20 M42 4 q6 -10 0 -20", "none", stroke="#fff", sw=2, stroke_opacity=0.5)
    s.end()
    out(s, "coffee.svg")
    s = Svg(120, 40)
    s.ellipse(22, 20, 18, 12, "#c0c8d4", stroke=OUTLINE, sw=2)
    s.path("M40 20 h74", "none", stroke="#9aa4b4", sw=6, stroke_linecap="round")
    out(s, "spoon.svg")
    s = Svg(100, 60)   # ground coffee heaped in the filter
    s.path("M10 10 h80 l-20 46 h-40 Z", "#f4efe2", stroke=OUTLINE, sw=2)
    s.ellipse(50, 14, 38, 10, "#3a1e0a")
    out(s, "ground_coffee_in_filter.svg")
    s = Svg(12, 80)
    s.rect(3, 0, 6, 80, "#3a1e0a", rx=3, fill_opacity=0.85)
    out(s, "coffee_stream.svg")
    # mirror states: fogged, broken (the reflection is mirror_glass.svg with its faces)
    for name in ("fogged", "broken"):
        s = Svg(260, 340)
        s.rect(0, 0, 260, 340, s.lg([(0, "#6a7a90"), (1, "#2a3244")], "0%", "0%", "100%", "100%", gid="mir" + name), rx=12)
        if name == "fogged":
            for i in range(9):
                s.circle(40 + (i * 83) % 200, 40 + (i * 61) % 280, 60, "#e8eef4", fill_opacity=0.22)
        else:
            s.ellipse(130, 150, 60, 76, "#3a4456")
            for a in range(9):
                ang = a * 0.7
                s.path("M130 170 l%s %s l%s %s" % (f(140 * math.cos(ang)), f(160 * math.sin(ang)), f(30 * math.cos(ang + 0.5)), f(30 * math.sin(ang + 0.5))), "none", stroke="#e8eef4", sw=2.5)
        s.line(30, 30, 90, 120, "#ffffff", 4, stroke_opacity=0.12)
        out(s, "mirror_%s.svg" % name)
    s = Svg(60, 70)
    s.ellipse(30, 38, 20, 26, s.rg([(0, "#ffffff"), (1, "#d8ccb0")], "35%", "30%", "80%", gid="eggw"), stroke=OUTLINE, sw=2)
    out(s, "egg_whole.svg")
    s = Svg(60, 70)   # the cracked egg: the crack lines carry the second clock melody as six notes
    s.ellipse(30, 38, 20, 26, s.rg([(0, "#ffffff"), (1, "#d8ccb0")], "35%", "30%", "80%", gid="eggc"), stroke=OUTLINE, sw=2)
    s.path("M12 34 l8 -6 l6 8 l8 -8 l6 8 l8 -6", "none", stroke="#3a2a1a", sw=1.6)
    out(s, "egg_cracked.svg")
    s = Svg(600, 420)   # its close-up overlay: the score of melody 2 on the shell
    melody_score(s, 300, 210, F.answer("melody 2", [5, 3, 4, 1, 2, 0], "the score on the cracked egg's shell (staff lounge): the storage clock's second melody"),
                 520, 300, shell=True)
    out(s, "egg_score.svg")
    s = Svg(40, 90)
    s.path("M12 90 v-60 q0 -20 8 -26 q8 6 8 26 v60 Z", "#d8b8a0", stroke=OUTLINE, sw=2)
    s.path("M14 14 q6 -6 12 0", "none", stroke="#a08070", sw=2)
    out(s, "drain_finger.svg")
    s = Svg(120, 300)
    s.path("M44 300 q-10 -150 10 -210 q20 -20 40 0 q10 60 -10 210 Z", "#c8a890", stroke=OUTLINE, sw=2.5)
    for dx in (40, 54, 68, 82):
        s.rect(dx - 5, 40, 10, 50, "#c8a890", rx=5, stroke=OUTLINE, sw=1.5)
    s.circle(64, 70, 10, "none", stroke=K.PAL["brass"], sw=5)
    out(s, "drain_arm.svg")
    s = Svg(60, 60)
    gem(s, 30, 30, 22, ("#9ad0ff", "#2a5ac0", "#0a1a5a"), "sapph")
    out(s, "sapphire.svg")
    s = Svg(200, 280)
    s.path("M100 10 q80 -10 90 120 q-10 140 -90 140 q-80 0 -90 -140 q10 -130 90 -120 Z", "#f0f4f8", fill_opacity=0.75)
    s.circle(70, 110, 10, "#0a0a0a")
    s.circle(130, 110, 10, "#0a0a0a")
    s.ellipse(100, 170, 16, 24, "#0a0a0a")
    out(s, "mirror_ghost.svg")


def melody_score(s, cx, cy, notes, w, h, shell=False):
    """A score of tube notes: six lines, line 0 (the longest, lowest tube) at the bottom."""
    x0, y0 = cx - w / 2, cy - h / 2
    ink = "#3a2a1a"
    if shell:
        s.ellipse(cx, cy, w / 2 + 20, h / 2 + 40, s.rg([(0, "#ffffff"), (1, "#d8ccb0")], "40%", "35%", "80%", gid="shell"), stroke=OUTLINE, sw=3)
    else:
        s.rect(x0 - 20, y0 - 20, w + 40, h + 40, "#efe6cf", stroke=OUTLINE, sw=2)
    for k in range(6):
        y = y0 + h * 0.1 + (5 - k) * h * 0.16
        s.line(x0 + 20, y, x0 + w - 20, y, ink, 2)
    # clef: a little tube pictogram
    s.rect(x0 + 30, y0 + h * 0.1, 12, h * 0.8, "none", stroke=ink, sw=3)
    step = (w - 110) / len(notes)
    for i, n in enumerate(notes):
        x = x0 + 80 + i * step + step / 2
        y = y0 + h * 0.1 + (5 - n) * h * 0.16
        s.ellipse(x, y, h * 0.06, h * 0.045, ink)
        s.line(x + h * 0.055, y, x + h * 0.055, y - h * 0.22, ink, 3)


def mirror_face(s, kind):
    """A face in the washbasin mirror (260 x 340, the glass): the player's dark reflection,
    then a pale woman behind it, then the same face up close with hollow eyes."""
    if kind == "reflection":
        s.ellipse(130, 150, 58, 74, "#2e3848", stroke="#161b24", sw=2)
        s.path("M52 340 q14 -118 78 -118 q64 0 78 118 Z", "#2e3848")
        s.path("M86 118 q44 -40 88 0", "none", stroke="#3c485a", sw=3)
        return
    close = kind == "last"
    rx, ry, cy = (86, 110, 160) if close else (56, 72, 150)
    hair = "#0a0a0e"
    # long straight hair: a curtain behind the face down to the glass's foot
    top = cy - ry - 18
    s.path("M%s 340 V%s q0 %s %s %s q%s 0 %s %s V340 Z" % (f(130 - rx - 22), f(cy), f(-(cy - top)), f(rx + 22),
                                                         f(-(cy - top)), f(rx + 22), f(rx + 22), f(cy - top)), hair)
    s.ellipse(130, cy, rx, ry, s.rg([(0, "#e6ecef"), (0.7, "#b8c4cc"), (1, "#7a8894")], "45%", "40%", "70%", gid="mf" + kind),
              stroke="#1a1e24", sw=2)
    # the fringe over the forehead, parted in the middle
    s.path("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s Z" % (
        f(130 - rx - 2), f(cy - ry * 0.15), f(0), f(-ry * 0.9), f(rx + 2), f(-ry * 0.9), f(rx + 2), f(0), f(rx + 2),
        f(ry * 0.9), f(-rx * 0.5), f(-ry * 0.55), f(-rx - 2), f(-ry * 0.6), f(-rx * 0.5), f(ry * 0.05), f(-rx - 2),
        f(ry * 0.6)), hair)
    ey = cy - ry * 0.05
    for dx in (-0.38, 0.38):
        if close:
            s.ellipse(130 + dx * rx, ey, rx * 0.2, ry * 0.17, "#050506")
        else:
            s.ellipse(130 + dx * rx, ey, rx * 0.2, ry * 0.1, "#f4f6f8", stroke="#1a1e24", sw=1.5)
            s.circle(130 + dx * rx, ey, ry * 0.07, "#101216")
    if close:
        s.ellipse(130, cy + ry * 0.5, rx * 0.24, ry * 0.28, "#050506")
        for dx in (-0.38, 0.38):
            s.path("M%s %s q%s %s %s %s" % (f(130 + dx * rx), f(ey + ry * 0.17), f(-3), f(ry * 0.3), f(2), f(ry * 0.55)),
                   "none", stroke="#5a0a10", sw=3)
    else:
        s.path("M%s %s q%s %s %s 0" % (f(130 - rx * 0.22), f(cy + ry * 0.5), f(rx * 0.22), f(ry * 0.08), f(rx * 0.44)),
               "none", stroke="#5a2a30", sw=3)


def lounge_exhibit_sprites():
    # the mirror's glass while the scene plays: clear, the faces drawn over it
    s = Svg(260, 340)
    s.rect(0, 0, 260, 340, s.lg([(0, "#6a7a90"), (1, "#2a3244")], "0%", "0%", "100%", "100%", gid="mirglass"), rx=12)
    s.rect(40, 250, 180, 90, "#222a38", fill_opacity=0.6)
    s.line(30, 30, 90, 120, "#ffffff", 4, stroke_opacity=0.12)
    s.line(200, 40, 230, 90, "#ffffff", 3, stroke_opacity=0.1)
    out(s, "mirror_glass.svg")
    for kind in ("reflection", "other", "last"):
        s = Svg(260, 340)
        mirror_face(s, kind)
        out(s, "mirror_face_%s.svg" % kind)
    # the basin's front and the drain, laid over the finger and the arm
    crop("staff_lounge.svg", "washbasin_front.svg", 1240, 616, 180, 464)
    # the tap: closed (lever up) and running (lever across, water falling into the basin)
    for name, running in (("tap_closed.svg", False), ("tap_open.svg", True)):
        s = Svg(110, 80)
        if running:
            s.rect(77, 40, 6, 36, s.lg([(0, "#cfe6ff"), (1, "#7ab0e0")], gid="tapw"), rx=3, fill_opacity=0.85)
            s.ellipse(80, 76, 12, 3.5, "#e8f4ff", fill_opacity=0.8)
            s.path("M70 74 q-4 -4 -8 -2 M90 74 q4 -4 8 -2", "none", stroke="#e8f4ff", sw=1.5)
            s.rect(20, 19, 26, 7, "#d8e0ea", rx=3, stroke=OUTLINE, sw=1.5)
        else:
            s.rect(16.5, 6, 7, 26, "#d8e0ea", rx=3, stroke=OUTLINE, sw=1.5)
        s.circle(20, 22, 6, "#8a96a8", stroke=OUTLINE, sw=1.5)
        out(s, name)
    # the ring as the finger takes it down
    s = Svg(30, 14)
    s.ellipse(15, 7, 13, 5, "none", stroke=K.PAL["brass"], sw=3.5)
    s.circle(15, 3, 2.5, "#9ad0ff")
    out(s, "drain_ring.svg")
    # the second frame of the pour
    s = Svg(12, 80)
    s.rect(4, 0, 5, 66, "#3a1e0a", rx=2.5, fill_opacity=0.85)
    s.circle(6.5, 74, 3, "#3a1e0a", fill_opacity=0.85)
    out(s, "coffee_stream_b.svg")
