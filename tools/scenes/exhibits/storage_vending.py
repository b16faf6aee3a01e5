"""The vending machine of storage slot 3.

"Vending Machine Top" shows the button column, whose panel follows the token
in the slot: [0] none (a lit arrow towards the slot), [1] after the Silver
coin (one water button), [2] the green-juice panel (no token opens it: it is
decoration), [3] after the Gold coin (twelve rune keys, key k types 'A' + k,
k = 2 x row + column). "Vending Machine Bottom" holds the coin slot, the
return button, the return tray and the outlet.

- The Silver coin lies in the return tray at the start.
- The water button drops Water into the outlet and then stays lit; its block
  covers the drink buttons only.
- The return button always works: it drops the inserted token back into the
  tray, where it can be taken again.
- The burnt note's runes (BLEACH) typed on the rune keys drops the Ruby into the tray; the machine
  keeps the Gold coin, and the block shown with the Ruby covers the rune keys
  only.

The buttons and keys are children of their panel, so they answer only while
it is shown. Click areas inside a close-up carry no picture of their own and
lie behind the close-up's way in (z 1): in the main view the way in answers,
in the close-up (where its click area is off) they do.
"""
import art_layout
from exhibits.storage_board import PAIRS
from kit import art, comp, drawn, drawn_size, local, rel, size, sprite
import museum_items

FLOOR = "storage"

CELL = "Slot 3"
TOP = "Vending Machine Top"
BOTTOM = "Vending Machine Bottom"
TOKENS = ["Silver coin", "", "Gold coin"]   # the green-juice panel has no token
# The runes the second floor's burnt note names through the whizzer board's pairs.
ANSWER = "".join(chr(ord("A") + PAIRS.index(n)) for n in art_layout.answer("second", "burnt note"))
PICTURE = "storage/slot3.svg"
PANEL_AT = art_layout.point(PICTURE, "Vending Panel")      # the art's button column
TRAY_AT = art_layout.point(PICTURE, "Vending Tray Holder")  # tokens start falling 130 units below it
REST_Y = -176           # a token's resting place in the tray, in the holder's units


def way(name):
    """(centre, size) of a click area the art records for the machine."""
    w = art_layout.way(PICTURE, name)
    return tuple(w["at"]), tuple(w["size"])


def picture(file, order, name="Picture", wh=None):
    """A picture child, drawn at `wh` design pixels (by default the size it was drawn at)."""
    image = art("storage", file)
    return {"name": name, "pos": [0, 0, 0], "sprite": sprite(image, *(wh or drawn_size(image)), order)}


def token(name, item, file, dx, z, active):
    o = {"name": name, "pos": [2 * dx, REST_Y, z], "click": {"size": size(*drawn_size(art("storage", file)))},
         "components": [comp("GetItem", sfxNumber=3, **museum_items.fields(item))],
         "children": [picture(file, 6)]}
    if not active:
        o["active"] = False
    return o


def place(f):
    assert f.find_child(CELL, TOP) and f.find_child(CELL, BOTTOM), "the vending machine's ways in are missing"
    P = f.picture_path(CELL)
    panel = [P + "/Panel %d" % n for n in range(4)]
    tray = P + "/Tray"
    manager = P + "/Vending Machine"
    returner = P + "/Return Button"

    # ---- the front panels --------------------------------------------------------
    px, py = PANEL_AT
    panels = []
    for n in range(4):
        o = {"name": "Panel %d" % n, "pos": local(px, py) + [0],
             "sprite": drawn(art("storage", "vending_panel_%d.svg" % n), 3), "children": []}
        if n:
            o["active"] = False
        panels.append(o)
    # Panel 1: the water button, lit once pressed, then blocked.
    water = P + "/Water"
    lit = panel[1] + "/Water Button Lit"
    drink_block = panel[1] + "/Drink Block"
    (bx, by), button = way("Water Button")
    panels[1]["children"] += [
        {"name": "Water Button", "pos": rel(bx - px, by - py, 1), "click": {"size": size(*button)},
         "components": [comp("VendingMachineButton", nowPosition=TOP, drink=water, onButton=lit,
                             antiClick=drink_block)]},
        dict(picture("vending_button_lit.svg", 4, name="Water Button Lit"),
             pos=rel(bx - px, by - py), active=False),
        {"name": "Drink Block", "active": False, "pos": rel(bx - px, by - py, 0.5), "click": {"size": size(90, 70)}},
    ]
    # Panel 3: the rune keys, and the block that covers them once the Ruby has dropped.
    key_block = panel[3] + "/Key Block"
    for k in range(12):
        name = "Rune %s" % chr(ord("A") + k)
        (kx, ky), key = way(name)
        panels[3]["children"].append(
            {"name": name, "pos": rel(kx - px, ky - py, 1), "click": {"size": size(*key)},
             "components": [comp("VendingMachineTextButton", manager=manager, nowPosition=TOP,
                                 myChar=chr(ord("A") + k), redLight=panel[3] + "/" + name + "/Light",
                                 sfx="audio/named/vending_letter_key.ogg")],
             "children": [dict(picture("vending_key_light.svg", 5, name="Light"), active=False)]})
    panels[3]["children"].append({"name": "Key Block", "active": False, "pos": [0, 0, 0.5],
                                  "click": {"size": size(110, 370)}})
    for o in panels:
        f.add(CELL, o, saved=True)
    f.saved += [lit, drink_block, key_block]

    # ---- the slot, the return button, the tray and the outlet -------------------
    at, slot = way("Coin Slot")  # the slot's lower part: its top edge meets the top close-up's way in
    p = local(*at)
    f.add(CELL, {"name": "Coin Slot", "pos": [p[0], p[1], 1], "click": {"size": size(*slot)},
                 "components": [comp("VendingMachineCoinSlot", manager=manager, nowPosition=BOTTOM,
                                     itemStrings=TOKENS)]})
    # The green-juice panel's place in the tray stays empty: no token opens that panel.
    tokens = [token("Silver Coin", "Silver coin", "coin_silver.svg", -22, 0, True),
              {"name": "Green Token", "active": False, "pos": [0, REST_Y, 0]},
              token("Gold Coin", "Gold coin", "coin_gold.svg", 22, -0.1, False),
              token("Ruby", "Ruby", "ruby.svg", 14, -0.2, False)]
    f.add(CELL, {"name": "Tray", "pos": local(*TRAY_AT) + [1], "children": tokens})
    f.saved += [tray + "/" + o["name"] for o in tokens]
    at, button = way("Return Button")
    p = local(*at)
    f.add(CELL, {"name": "Return Button", "pos": [p[0], p[1], 1], "click": {"size": size(*button)},
                 "components": [comp("VendingMachineCoinReturnButton", manager=manager, nowPosition=BOTTOM,
                                     coins=[tray + "/" + o["name"] for o in tokens], coinDropTime1=0.35,
                                     coinDropTime2=0.2, dropJewelSfx="audio/named/vending_jewel_drop.ogg")]})
    # The bottle lies in the outlet, under its flap.
    p = local(*art_layout.point(PICTURE, "Vending Outlet"))
    bottle = dict(picture("item_water.svg", 6, wh=(48, 88)), euler=[0, 0, 90])
    f.add(CELL, {"name": "Water", "active": False, "pos": [p[0], p[1], 1], "click": {"size": size(110, 60)},
                 "components": [comp("GetItem", sfxNumber=3, **museum_items.fields("Water"))],
                 "children": [bottle]}, saved=True)

    f.add(CELL, {"name": "Vending Machine", "components": [comp(
        "VendingMachineManager", buttons=panel, antiClick=key_block, answer1=ANSWER,
        returnButtonScript=returner)]})
