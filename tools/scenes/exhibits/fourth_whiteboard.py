"""The laboratory whiteboard ("Whiteboard", 4th floor slot 2): seven magnets to
drag onto the faint circles of the board (the investigation photograph shows
them in place), and the roll-down screen above it. Pulled down with every
magnet placed, the screen holds the Cloche key, the Cabinet key and the two
elixir cards; the first card opens a close-up of the recipe's colours."""
import art_layout
import museum_items
from kit import art, comp, local, size


def picture_apart(o):
    """The object's sprite moved to a child "Face": a clicked piece without a sprite
    of its own sorts with the ways in, so in the main view the close-up's way in
    (in front of it) takes the click, and inside the close-up (way off) the piece does."""
    face = {"name": "Face", "sprite": o.pop("sprite")}
    o["children"] = [face] + o.get("children", [])
    return o

FLOOR = "fourth"
CELL = "Slot 2"
VIEW = "Whiteboard"

PICTURE = "fourth/slot2.svg"
MAGNETS = 7
# The magnets' own frame: 40 units between two starting places, the starting row at
# (88 + 40 i, -200), as the reload check expects.
START_UNITS, STEP_UNITS = (88, -200), 40
START = [art_layout.sprite(PICTURE, "magnet_%d.svg" % i)[0] for i in range(MAGNETS)]
MAGNET_PX = art_layout.sprite(PICTURE, "magnet_0.svg")[1]
PX_PER_UNIT = (START[1][0] - START[0][0]) / STEP_UNITS
ORIGIN = (START[0][0] - START_UNITS[0] * PX_PER_UNIT, START[0][1] + START_UNITS[1] * PX_PER_UNIT)   # design px of (0, 0)
ANSWER = [art_layout.point(PICTURE, "Magnet Answer %d" % i) for i in range(MAGNETS)]
BOARD = (590, 1430, 250, 710)  # where a magnet's centre may go, a magnet's radius inside the frame: x0, x1, y0, y1 (design px)
TOLERANCE = 12                 # units (27 px): the starting row never counts as placed


def unit(x, y):
    return [round((x - ORIGIN[0]) / PX_PER_UNIT, 3), round(-(y - ORIGIN[1]) / PX_PER_UNIT, 3)]


SCREEN_CENTRE, SCREEN_WH = art_layout.sprite(PICTURE, "screen_down.svg")   # the pulled-down sheet
# The sheet rolled up: its bottom handle shows under the case, where the art draws the handle.
HANDLE_DY = art_layout.point(PICTURE, "Screen Handle")[1] - SCREEN_CENTRE[1]   # below the sheet's centre
SCREEN_REST_Y = art_layout.sprite(PICTURE, "screen_up.svg")[0][1] - HANDLE_DY
# The first card is held up in the middle of the board's close-up, and a click anywhere on
# the screen (design px of the picture at the close-up's scale) puts it back.
HINT_ZOOM = art_layout.screen_centre(PICTURE, VIEW)
HINT_CLOSE_WH = tuple(v / art_layout.frame(PICTURE, VIEW)[2] for v in (1920, 1080))


def place(f):
    pic = f.picture_path(CELL)
    frame = pic + "/Magnets"
    x0, y0 = unit(BOARD[0], BOARD[2])
    x1, y1 = unit(BOARD[1], BOARD[3])
    s = 2 * PX_PER_UNIT  # world units per magnet unit
    magnets = []
    for i, (x, y) in enumerate(START):
        magnets.append(picture_apart({"name": "Magnet %d" % i, "pos": unit(x, y) + [0],
                        "sprite": {"image": art("fourth", "magnet_%d.svg" % i),
                                   "size": [round(2 * MAGNET_PX[0] / s, 3), round(2 * MAGNET_PX[1] / s, 3)], "order": 6},
                        "click": {"size": [round(2 * 60 / s, 3), round(2 * 60 / s, 3)]},
                        "components": [comp("WhiteboardMagnet", manager=frame, magetNumber=i, minX=x0, maxX=x1,
                                            minY=y1, maxY=y0, sortOrder=6, dragSortOrder=7)]}))
    p = [art_layout.whole(v) for v in local(*ORIGIN)]
    # Behind the close-up's way in (depth 0), which is off inside the close-up.
    f.add(CELL, {"name": "Magnets", "pos": [p[0], p[1], 1], "scale": [s, s],
                 "components": [comp("WhiteboardMagnetManager", magnets=["%s/Magnet %d" % (frame, i) for i in range(7)],
                                     centerPos=[0, 4.5], magetAnswerPos=[unit(*a) + [0] for a in ANSWER],
                                     clearPosGap=TOLERANCE, magnetMouseUpSfx="audio/named/magnet_drop.ogg",
                                     steamManager="steamManager", mobilePosControlX=0, mobilePosControlY=24)],
                 "children": magnets})

    # The screen: both forms inside a box that clips the sheet to below its case.
    roll = pic + "/Screen Roll"
    up, down = roll + "/Screen Rolled Up", roll + "/Screen Pulled Down"
    sheet_wh = size(*SCREEN_WH)
    cards = [("Cloche Key", "key_cloche.svg", "Cloche key"), ("Cabinet Key", "key_cabinet.svg", "Cabinet key")]
    kids = []
    for name, file, key in cards:
        (x, y), (w, h) = art_layout.sprite(PICTURE, file)
        kids.append(picture_apart({"name": name, "active": False, "pos": [2 * (x - SCREEN_CENTRE[0]), -2 * (y - SCREEN_CENTRE[1]), -1],
                     "sprite": {"image": art("fourth", file), "size": size(w, h), "order": 9},
                     "click": {"size": size(w + 20, h + 30)},
                     "components": [comp("GetItem", sfxNumber=3, **museum_items.fields(key))]}))
    hints = []
    for h in range(2):
        (x, y), wh = art_layout.sprite(PICTURE, "elixir_hint_%d.svg" % h)
        c = ([comp("ElixirHintZoom", nowPosition=VIEW, elixirHintZoom=pic + "/Elixir Hint Zoom")] if h == 0 else
             [comp("OnClickTextPrint", nowPosition=VIEW, textNumber=481, textTime=4)])
        hints.append(picture_apart({"name": "Elixir Card %d" % h, "active": False,
                      "pos": [2 * (x - SCREEN_CENTRE[0]), -2 * (y - SCREEN_CENTRE[1]), -1],
                      "sprite": {"image": art("fourth", "elixir_hint_%d.svg" % h), "size": size(*wh), "order": 9},
                      "click": {"size": size(*wh)}, "components": c}))
    manager = comp("RollDownScreenManager", screens=[up, down], screenMoveDownTime=0.55, screenMoveBoundTime=0.12,
                   screenMoveBoundY=24, screenMoveUpTime=0.45, magnetManager=frame,
                   keys=[down + "/Cloche Key", down + "/Cabinet Key"],
                   elixirHints=[down + "/Elixir Card 0", down + "/Elixir Card 1"], solvedMarks=[pic + "/Board Solved"])
    rest = 2 * (SCREEN_CENTRE[1] - SCREEN_REST_Y)
    # The pulled-down sheet covers the board: a magnet at the board's left edge still
    # shows beside it, but no magnet moves until the screen is up.
    magnet_paths = ["%s/Magnet %d" % (frame, i) for i in range(7)]
    covered = [comp("OnEnableColliderOff", colliderObject=m) for m in magnet_paths]
    uncovered = [comp("OnEnableColliderOn", colliderObject=m) for m in magnet_paths]
    f.add(CELL, {"name": "Screen Roll", "pos": local(*SCREEN_CENTRE) + [1], "clip": sheet_wh,
                 "components": [manager], "children": [
                     picture_apart({"name": "Screen Rolled Up", "pos": [0, rest, -1],
                      "sprite": {"image": art("fourth", "screen_down.svg"), "size": sheet_wh, "order": 8},
                      "click": {"size": size(200, 110), "offset": [0, -2 * HANDLE_DY]},
                      "components": [comp("RollDownScreenUp", manager=roll, nowPosition=VIEW)] + uncovered}),
                     picture_apart({"name": "Screen Pulled Down", "active": False, "pos": [0, 0, -1],
                      "sprite": {"image": art("fourth", "screen_down.svg"), "size": sheet_wh, "order": 8},
                      "click": {"size": sheet_wh},
                      "components": [comp("RollDownScreenDown", manager=roll, nowPosition=VIEW)] + covered,
                      "children": kids + hints})]})
    f.saved.extend([up, down] + [down + "/" + k["name"] for k in kids + hints])
    f.add(CELL, {"name": "Board Solved", "active": False, "components": [comp("MagnetIfCleared", magnetManager=frame)]},
          saved=True)
    # The first card's close-up: the recipe's five colours; a click anywhere closes it.
    zoom = pic + "/Elixir Hint Zoom"
    f.add(CELL, {"name": "Elixir Hint Zoom", "active": False, "pos": local(*HINT_ZOOM) + [-5],
                 "sprite": {"image": art("fourth", "elixir_hint_zoom.svg"),
                            "size": size(*art_layout.sprite(PICTURE, "elixir_hint_zoom.svg")[1]), "order": 20},
                 "click": {"size": [art_layout.whole(round(v, 2)) for v in size(*HINT_CLOSE_WH)]},
                 "components": [comp("ElixirHintZoomOut", nowPosition=VIEW, elixirHintZoom=zoom)]})
