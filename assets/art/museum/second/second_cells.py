"""The second floor's two cells of their own: the coffee fish painting at the corridor's end and
the ashtray seen from above, with the six numbers of its burnt note."""
import math

from artkit import digit, frame, glyph_plate, spot, Svg, vignette, wall_glow
from second_shell import F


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
        s.circle(850 + r * math.cos(a), 545 + r * math.sin(a), 10 + (i * 7) % 22, "#8a8a86" if i % 3 else "#3a3a38", op=0.5)
    for k in range(4):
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

    note = F.answer("burnt note", [3, 11, 7, 1, 9, 5],
                    "the burnt note's six numbers in reading order: on the storage room's whizzer board each names a rune, "
                    "and the six runes typed on the vending machine's rune keys drop the Ruby")

    def numbers(s):
        nums = [str(n) for n in note]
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
    F.note("Numbers: 3, 11, 7, 1, 9, 5 in reading order (the layout data's `burnt note` answer), all within the whizzer board's numbers 1–12. The board pairs each number with one of its runes; the six runes read this way, typed on the vending machine's rune keys, are its `answer1`, which the scenes work out from these numbers and the board's pairs. The numbers are their own sprite so they can be redrawn alone.")
