"""The loupe box ("Loupe Box", entered from the staff-only room's work table):
the Magnifying glass goes into the empty lens ring, and only then the nine
blocks show on the 5 x 3 board. Pushed to the picture on the lid's corner
plate, the box opens (the view returns to the work table, where the small box
now stands open) and the Scissors lie on its velvet."""
import art_layout
import kit
import museum_items
from kit import local

FLOOR = "first"
CELL = "Loupe Box"
VIEW = "Loupe Box"
ROOM = "Staff Only Room"

PICTURE, ROOM_PICTURE = "first/loupe_box.svg", "first/apo_room.svg"
RING = art_layout.point(PICTURE, "Lens Ring")
PICTURE_ROWS = art_layout.answer(FLOOR, "loupe picture")   # the lid's corner plate, bottom row first
# The fixed start: block name, number, cell (x, y) with y 0 the bottom row. The game fixes it
# (kLoupeStart in src/game/exhibits/bacchus/loupe_box.h) and the scene check proves these agree.
BLOCKS = [("Eye", 5, 0, 0), ("Key", 4, 1, 0), ("Plain B", 1, 2, 0), ("Moon", 0, 3, 0), ("Sun", 6, 4, 0),
          ("Fish", 8, 0, 1), ("Plain A", 1, 1, 1), ("Plain C", 1, 3, 1), ("Star", 3, 4, 1)]


def cell_centre(x, y):
    """Design pixel of board cell (x, y)."""
    return art_layout.point(PICTURE, "Board Cell %d %d" % (x, y))


def art(file):
    return kit.art("first", file)


def place(f):
    board = f.add(CELL, {"name": "Loupe Board"})  # the board's manager; never hidden
    lens_p = local(*RING)
    lens = f.add(CELL, {"name": "Lens", "active": False, "pos": [lens_p[0], lens_p[1], 0],
                        "sprite": kit.drawn(art("loupe_lens.svg"), 9)}, saved=True)
    tiles = []
    for name, number, x, y in BLOCKS:
        p = local(*cell_centre(x, y))
        tiles.append({"name": name, "pos": [p[0], p[1], 0],
                      "sprite": kit.drawn(art("loupe_tile_%d.svg" % number), 10),
                      "click": {"size": kit.size(172, 172)},
                      "components": [kit.comp("LoupeBoxPuzzleSlidingTile", nowPosition=VIEW, tileNumber=number,
                                              gridX=x, gridY=y, manager=board, ifOnClear=lens)]})
    # The blocks show only once the lens is in: before that nothing on the board can be moved.
    blocks = f.add(CELL, {"name": "Blocks", "active": False, "pos": [0, 0, 0], "children": tiles}, saved=True)

    ring = f.add(CELL, {"name": "Lens Ring", "pos": [lens_p[0], lens_p[1], 0], "click": {"size": kit.size(100, 100)},
                        "components": [kit.comp("UseItem", nowPosition=VIEW, itemString="Magnifying glass",
                                                trueOnObjects=[lens, blocks], falseTextNumber=270)]}, saved=True)
    f.find_child(CELL, "Lens Ring")["components"][0]["trueOffObjects"] = [ring]

    # The opened box, here and on the work table of the staff-only room.
    sp = local(*art_layout.way(ROOM_PICTURE, VIEW)["at"])   # the closed box on the table is its way in
    small = f.add(ROOM, {"name": "Loupe Box Open Small", "active": False, "pos": [sp[0], sp[1], 0],
                         "sprite": kit.drawn(art("loupe_box_open_small.svg"), 4)}, saved=True)
    op = local(*art_layout.point(PICTURE, "Loupe Box Opened"))
    opened = f.add(CELL, {"name": "Loupe Box Opened", "active": False, "pos": [op[0], op[1], 0],
                          "sprite": kit.drawn(art("loupe_box_open.svg"), 12),
                          "components": [kit.comp("OnEnableObjectOnOff", onObjects=[small])],
                          "children": [{"name": "Scissors", "pos": [0, 0, 0],
                                        "sprite": kit.drawn(art("scissors.svg"), 13),
                                        "click": {"size": kit.size(220, 140)},
                                        "components": [kit.comp("GetItem", sfxNumber=3,
                                                                **museum_items.fields("Scissors"))]}]}, saved=True)
    f.saved.append(opened + "/Scissors")
    f.find_child(CELL, "Loupe Board")["components"] = [kit.comp("LoupeBoxPuzzleManager", loupeBoxs=[blocks, opened],
                                                                target=[n for row in PICTURE_ROWS for n in row])]
