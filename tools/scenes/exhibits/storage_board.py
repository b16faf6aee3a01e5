"""The talking board of storage slot 0 (its own cell, "Whizzer Board"): the
planchette item is put on the board and dragged about; let go on a rune it
glides to that rune's number, on a number to its rune, on the farewell bar to
the moon ("no").
"""
import art_layout
from kit import art, comp, drawn, local, size

FLOOR = "storage"

CELL = "Whizzer Board"
VIEW = "Whizzer Board"

PICTURE = "storage/whizzer_board.svg"
RUNES = [art_layout.point(PICTURE, "Rune %d" % i) for i in range(12)]
NUMBERS = [art_layout.point(PICTURE, "Number %d" % k) for k in range(1, 13)]
# Rune i (the letter 'A' + i) and its number.
PAIRS = [1, 3, 9, 2, 7, 4, 6, 5, 8, 10, 12, 11]
MOON = art_layout.point(PICTURE, "No")
FAREWELL = art_layout.way(PICTURE, "Farewell Bar")
BOARD = art_layout.way(PICTURE, "Board")
# The planchette's window lies 15 px above its centre: a target is where the centre
# stands when the window shows the symbol.
WINDOW = 15
START = (840, 900)
# The planchette's centre stays on the board: design x 210 .. 1470, y 230 .. 900.
CLAMP = dict(clampMinX=-1500, clampMaxX=1020, clampMinY=-720, clampMaxY=620)


def target(name, at):
    p = local(at[0], at[1] + WINDOW)
    return {"name": name, "pos": [p[0], p[1], 0]}


def place(f):
    P = f.picture_path(CELL)
    planchette = P + "/Planchette"
    for i, at in enumerate(RUNES):
        f.add(CELL, target("Rune %d" % i, at))
    for k, at in enumerate(NUMBERS):
        f.add(CELL, target("Number %d" % (k + 1), at))
    f.add(CELL, target("No", MOON))
    bar = local(FAREWELL["at"][0], FAREWELL["at"][1] + WINDOW)
    half = FAREWELL["size"][0]  # half the bar's width, in world units
    p = local(*BOARD["at"])
    f.add(CELL, {"name": "Board", "pos": [p[0], p[1], 1], "click": {"size": size(*BOARD["size"])},
                 "components": [comp("ActivePlanchette", nowPosition=VIEW, itemString="Planchette",
                                     planchette=planchette, **CLAMP)]})
    p = local(*START)
    f.add(CELL, {"name": "Planchette", "active": False, "pos": [p[0], p[1], -2],
                 "sprite": drawn(art("storage", "planchette.svg"), 20), "click": {"size": size(200, 220)},
                 "components": [comp("WhizzerBoard", standardPosition=P, zoomScale=1,
                                     characters=[P + "/Rune %d" % i for i in range(12)],
                                     numbers=[P + "/Number %d" % n for n in PAIRS],
                                     gap=60, moveTime=0.6, goodByeMinX=bar[0] - half, goodByeMaxX=bar[0] + half,
                                     goodByeY=bar[1], no=P + "/No", steamManager="steamManager",
                                     mobilePosControlX=0, mobilePosControlY=160, **CLAMP)]}, saved=True)
