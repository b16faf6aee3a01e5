"""The pot shelf of storage slot 2 ("Storage Room Pot"): the magnifying glass
and the pot stand on its top board. The glass lies against the pot's handle,
so the pot can be taken only once the glass is gone; until then a click on
the pot says so.

Click areas inside the close-up carry no picture of their own (their picture
is a child) and lie behind the close-up's way in (z 1 and more): in the main
view the way in answers, in the close-up (where its click area is off) they do.
"""
import art_layout
from kit import art, comp, drawn, local, size
import museum_items

FLOOR = "storage"

CELL = "Slot 2"
VIEW = "Storage Room Pot"
GLASS_IN_THE_WAY = 200  # "The magnifying glass is lying against its handle."
PICTURE = "storage/slot2.svg"


def picture(file, order):
    return {"name": "Picture", "pos": [0, 0, 0], "sprite": drawn(art("storage", file), order)}


def place(f):
    assert f.find_child(CELL, VIEW), "the pot shelf's way in is missing from the layout"
    P = f.picture_path(CELL)
    held = P + "/Pot Held"
    p = local(*art_layout.point(PICTURE, "Pot"))
    f.add(CELL, {"name": "Pot", "pos": [p[0], p[1], 1.5], "click": {"size": size(160, 110)},
                 "components": [comp("GetItem", sfxNumber=3, **museum_items.fields("Pot"))],
                 "children": [picture("item_pot.svg", 3)]}, saved=True)
    # In front of the pot while the glass is there.
    f.add(CELL, {"name": "Pot Held", "pos": [p[0], p[1], 1.2], "click": {"size": size(160, 110)},
                 "components": [comp("OnClickTextPrint", nowPosition=VIEW, textNumber=GLASS_IN_THE_WAY,
                                     textTime=3)]}, saved=True)
    p = local(*art_layout.point(PICTURE, "Magnifying Glass"))
    f.add(CELL, {"name": "Magnifying Glass", "pos": [p[0], p[1], 1], "click": {"size": size(150, 80)},
                 "components": [comp("GetItem", sfxNumber=3, offObjects=[held],
                                     **museum_items.fields("Magnifying glass"))],
                 "children": [picture("item_magnifying_glass.svg", 4)]}, saved=True)
