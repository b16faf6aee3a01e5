"""The flower pot under the glass cloche ("4th Floor Flower Pot", 4th floor
slot 1): the Cloche key raises the cloche, the Flower starts the puzzle, and
three rows of 3, 5 and 7 flowers are sorted into the orders of the desk
documents. The LEDs under the trough count the flowers in place; when the
last row is solved five clear LEDs light in the elixir's colour order."""
import art_layout
from kit import art, comp, local, size
from exhibits.fourth_whiteboard import picture_apart

FLOOR = "fourth"
CELL = "Slot 1"
VIEW = "4th Floor Flower Pot"
PICTURE = "fourth/slot1.svg"

KINDS = 7                  # 0 red, 1 orange, 2 yellow, 3 green, 4 blue, 5 violet, 6 white
CENTRE, FLOWER_WH = art_layout.sprite(PICTURE, "flower_0.svg")   # a flower in the middle place (3)
PLACES = [art_layout.point(PICTURE, "Flower Place %d" % n) for n in range(KINDS)]
PX_PER_UNIT = (PLACES[1][0] - PLACES[0][0]) / 99   # the places stand 99 units apart in the puzzle's own numbers
(_, LED_Y), LED_WH = art_layout.sprite(PICTURE, "led_off.svg")   # the LED strip under the places
START = [[0, 1, 2], [0, 2, 1, 4, 3], [0, 1, 2, 3, 4, 5, 6]]   # flower kinds left to right; none in its place
ANSWER = art_layout.answer(FLOOR, "flower orders")   # as the desk documents draw them
RISE = 80                  # units the new outer flowers of a row rise from the trough
CLEAR_LEDS = len(art_layout.answer(FLOOR, "elixir recipe"))   # the recipe's length: sockets 1..5


def u(px):
    """Design pixels -> the puzzle's units."""
    return round(px / PX_PER_UNIT, 3)


def place(f):
    pic = f.picture_path(CELL)
    frame = pic + "/Flower Pot"
    puzzle = frame + "/Flower Puzzle"
    rows = puzzle + "/Rows"
    slots = puzzle + "/Flower Slots"
    strip = frame + "/LED Strip"
    flower_wh = [u(v) for v in FLOWER_WH]
    led_wh = [u(v) for v in LED_WH]
    led_y = -u(LED_Y - CENTRE[1])

    def flower(name, kind, slot, order=5, active=True):
        o = {"name": name, "pos": [(slot - 3) * 99, 0, 0],
             "sprite": {"image": art("fourth", "flower_%d.svg" % kind), "size": flower_wh, "order": order}}
        if not active:
            o["active"] = False
        return o

    def led(name, file, slot, order=6):
        return {"name": name, "active": False, "pos": [(slot - 3) * 99, led_y, 0],
                "sprite": {"image": art("fourth", file), "size": led_wh, "order": order}}

    levels, flowers, answers, lit = [], [], [], []
    for k, start in enumerate(START):
        base = 2 - k
        level = rows + "/Level %d" % (k + 1)
        levels.append({"name": "Level %d" % (k + 1), "active": False,
                       "children": [flower("Flower %d" % kind, kind, base + i) for i, kind in enumerate(start)]})
        flowers.append([level + "/Flower %d" % kind for kind in start])
        answers.append([level + "/Flower %d" % kind for kind in ANSWER[k]])
        lit.append([strip + "/Level %d LED %d" % (k + 1, i) for i in range(len(start))])
    strip_kids = [dict(led("Socket %d" % n, "led_off.svg", n, 5), active=True) for n in range(KINDS)]
    for k, start in enumerate(START):
        strip_kids += [led("Level %d LED %d" % (k + 1, i), "led_on.svg", 2 - k + i) for i in range(len(start))]
    clear_kids = [dict(led("Socket %d" % n, "led_off.svg", n, 5), active=True) for n in range(KINDS)]
    clear_kids += [dict(led("Clear LED %d" % i, "led_clear_%d.svg" % i, 1 + i), active=True)
                   for i in range(CLEAR_LEDS)]
    slot_objs = []
    for n in range(KINDS):
        slot_objs.append({"name": "Slot %d" % n, "pos": [(n - 3) * 99, 0, -1], "click": {"size": [92, u(140)]},
                          "components": [comp("FlowerSortPuzzleSlot", manager=frame, slotNumber=n,
                                              dragMinX_L1=-99, dragMaxX_L1=99, dragMinX_L2=-198, dragMaxX_L2=198,
                                              dragMinX_L3=-297, dragMaxX_L3=297, sortOrder=5, dragSortOrder=6)]})
    slot_paths = [slots + "/Slot %d" % n for n in range(KINDS)]
    manager = comp("FlowerSortPuzzleManager", flowerPars=[rows + "/Level %d" % (k + 1) for k in range(3)],
                   flowers1=flowers[0], flowers2=flowers[1], flowers3=flowers[2],
                   flowers1Answer=answers[0], flowers2Answer=answers[1], flowers3Answer=answers[2],
                   ledLights1=lit[0], ledLights2=lit[1], ledLights3=lit[2], flowerSortTime=0.25,
                   flowerSlots=slot_paths, clearDelayTime=0.6, moveY=RISE, moveTime=0.6,
                   flowerSortPuzzles=[puzzle, frame + "/Flower Puzzle Solved"],
                   ledLights=[strip, frame + "/Clear LEDs"],
                   clearLedLights=[frame + "/Clear LEDs/Clear LED %d" % i for i in range(CLEAR_LEDS)],
                   clearledLightDelayTime=1.0, clearledLightTime=1.2)
    scale = 2 * PX_PER_UNIT
    p = local(*CENTRE)
    # Everything lies behind the close-up's way in (depth 0), which is off inside the close-up.
    f.add(CELL, {"name": "Flower Pot", "pos": [p[0], p[1], 2], "scale": [scale, scale], "components": [manager],
                 "children": [
                     {"name": "Flower Puzzle", "children": [
                         # The rows are cut at the trough's top, so a flower lowered into it is hidden.
                         {"name": "Rows", "clip": [u(620), flower_wh[1]], "children": levels},
                         {"name": "Flower Slots", "active": False, "children": slot_objs}]},
                     {"name": "Flower Puzzle Solved", "active": False,
                      "children": [flower("Flower %d" % kind, kind, n) for n, kind in enumerate(ANSWER[2])]},
                     {"name": "LED Strip", "children": strip_kids},
                     {"name": "Clear LEDs", "active": False, "children": clear_kids}]})
    f.saved.extend([frame + "/" + n for n in ("Flower Puzzle", "Flower Puzzle Solved", "LED Strip", "Clear LEDs")])
    f.saved.extend([rows + "/Level %d" % (k + 1) for k in range(3)] + [slots])

    # The cloche over it, and the start: the Flower used on the opened trough.
    start = pic + "/Flower Start"
    way = art_layout.way(PICTURE, "Flower Start")
    f.add(CELL, {"name": "Flower Start", "active": False, "pos": local(*way["at"]) + [1.5],
                 "click": {"size": size(*way["size"])},
                 "components": [comp("FlowerSortPuzzleStart", nowPosition=VIEW, itemString="Flower",
                                     flowerPars=[rows + "/Level %d" % (k + 1) for k in range(3)],
                                     flowers=flowers[0], flowerSlot=slots, flowerSlots=slot_paths, delayTime1=0.3,
                                     moveY=RISE, moveTime=0.6, refusalTextNumber=482)]}, saved=True)
    (at, wh) = art_layout.sprite(PICTURE, "cloche_open.svg")
    opened = f.add(CELL, {"name": "Cloche Open", "active": False, "pos": local(*at) + [0],
                          "sprite": {"image": art("fourth", "cloche_open.svg"), "size": size(*wh), "order": 7}},
                   saved=True)
    closed = pic + "/Cloche Closed"
    (at, wh) = art_layout.sprite(PICTURE, "cloche_closed.svg")
    f.add(CELL, picture_apart({"name": "Cloche Closed", "pos": local(*at) + [1],
                 "sprite": {"image": art("fourth", "cloche_closed.svg"), "size": size(*wh), "order": 7},
                 "click": {"size": size(*wh)},
                 "components": [comp("UseItem", nowPosition=VIEW, itemString="Cloche key", trueSoundNumber=93,
                                     trueOnObjects=[opened, start], trueOffObjects=[closed], falseTextNumber=480)]}),
          saved=True)
