"""The inventory bar on the camera: its panel, the strip of ten slots on two
pages, each slot's selection frame, the item pictures and the page arrows.

The strip is drawn at half size, so its numbers are strip units (half a
world unit). Page 1 holds slots 0-4 in a column at x 0, page 2 slots 5-9 at
x PAGE_X; rows run down from ROW_TOP in steps of ROW_PITCH. The game puts an
item's picture into slot n at the same place (GameManager::SlotPosition),
and the scene check compares the two.
"""
import museum_items
from kit import STRIP, comp

SLOTS = 10
ROWS = 5             # slots on a page
PAGE_X = 964         # x of page 2's column
ROW_TOP = 1260       # y of the first row
ROW_PITCH = 730      # rows run down this far apart
SLOT_SIZE = 600      # a slot's well and click area
STRIP_SCALE = 0.5

INVENTORY = "Main Camera/Inventory"
BAR = {"pos": [17, -100, 0], "size": [340, 1825]}   # the panel behind one page
WINDOW_HALF_WIDTH = 150   # a slot farther than this from the bar's centre is hidden
ARROWS = {"size": [180, 120], "click": [240, 170], "x": 17, "down_y": -1080, "up_y": 880, "time": 0.5}


def slot_position(n):
    return [0 if n < ROWS else PAGE_X, ROW_TOP - ROW_PITCH * (n % ROWS), 0]


def slot(n, selected):
    o = {"name": "Slot %d%s" % (n, " Selected" if selected else "")}
    if selected:
        o["active"] = False
    o.update({"pos": slot_position(n),
              "sprite": {"image": "art/ui/slot_selected.svg" if selected else "art/ui/slot.svg",
                         "size": [SLOT_SIZE, SLOT_SIZE], "order": 701},
              "click": {"size": [SLOT_SIZE, SLOT_SIZE]},
              "components": [comp("InventoryScript", **({"choise": True} if selected else {}), number=n)]})
    return o


def page_arrow(name, other, y, image, move_x):
    return {"name": name, "active": False, "pos": [ARROWS["x"], y, 0],
            "sprite": {"image": image, "size": ARROWS["size"], "order": 703}, "click": {"size": ARROWS["click"]},
            "components": [comp("InventoryMove", arrow=INVENTORY + "/" + other, inventory=STRIP,
                                moveX=move_x, moveTime=ARROWS["time"])]}


def inventory():
    """The inventory, hidden until a game begins."""
    page = round(PAGE_X * STRIP_SCALE)   # how far the strip slides to show the other page
    strip = {"name": "Strip", "pos": [17, 0, 600], "scale": [STRIP_SCALE, STRIP_SCALE],
             "children": [slot(n, False) for n in range(SLOTS)] + [slot(n, True) for n in range(SLOTS)]
             + museum_items.strip_pictures()}
    return {"name": "Inventory", "pos": [1733, 100, 10],
            "components": [comp("InventoryWindow", strip=STRIP, window=INVENTORY + "/Bar", halfWidth=WINDOW_HALF_WIDTH)],
            "children": [{"name": "Bar", "pos": BAR["pos"],
                          "sprite": {"image": "art/ui/inventory_bar.svg", "size": BAR["size"], "order": 700}},
                         strip,
                         page_arrow("To Page 2", "To Page 1", ARROWS["down_y"], "art/ui/inventory_arrow_down.svg", -page),
                         page_arrow("To Page 1", "To Page 2", ARROWS["up_y"], "art/ui/inventory_arrow_up.svg", page)],
            "active": False}
