"""The staff-only room's pick-ups and its skeleton: the Towel on the coat hook,
the Electrical tape on the work table (taken in the table's close-up), and in
"Skeleton" the skull that slides aside from the melody score card behind it
and the planchette pulled out of the chest pocket, then taken as Planchette.

Click areas inside a close-up have no picture of their own and lie one unit
behind the room's ways in, so in the room a click zooms in first."""
import art_layout
import kit
import museum_items
from kit import local

FLOOR = "first"
CELL = "Staff Only Room"
SKELETON = "Skeleton"

PICTURE = "first/apo_room.svg"
SKULL = art_layout.point(PICTURE, "Skull")
SKULL_ASIDE = (1352, 362)   # resting against the left shoulder
POCKET = art_layout.point(PICTURE, "Chest Pocket")
PLANCHETTE_IN = (1520, 402)  # tucked into the pocket, its tip showing
PLANCHETTE_OUT = (1590, 452)  # pulled out, caught on the right arm beside the pocket


def art(file):
    return kit.art("first", file)


def at(p, z=0):
    q = local(*p)
    return [q[0], q[1], z]


def place(f):
    # Towel: hangs on the coat hook in the room itself.
    f.add(CELL, {"name": "Towel", "pos": at(art_layout.point(PICTURE, "Towel")), "sprite": kit.drawn(art("towel.svg"), 5),
                 "click": {"size": kit.size(110, 140)},
                 "components": [kit.comp("GetItem", sfxNumber=3, **museum_items.fields("Towel"))]}, saved=True)
    # Electrical tape: on the work table, taken in "Authorized Personnel Only Table".
    f.add(CELL, {"name": "Electrical Tape", "pos": at(art_layout.point(PICTURE, "Electrical Tape"), 1), "click": {"size": kit.size(90, 70)},
                 "components": [kit.comp("GetItem", sfxNumber=3, **museum_items.fields("Electrical tape"))],
                 "children": [{"name": "Roll", "pos": [0, 0, -1],
                               "sprite": kit.drawn(art("electrical_tape.svg"), 5)}]}, saved=True)

    # The skull in place and moved aside; the score card is drawn behind it on the room's picture.
    skull = f.add(CELL, {"name": "Skull", "pos": at(SKULL), "sprite": kit.drawn(art("skeleton_skull.svg"), 6)},
                  saved=True)
    aside = f.add(CELL, {"name": "Skull Aside", "active": False, "pos": at(SKULL_ASIDE), "rot": 18,
                         "sprite": kit.drawn(art("skeleton_skull.svg"), 6)}, saved=True)
    f.add(CELL, {"name": "Skull Click", "pos": at(SKULL, 1), "click": {"size": kit.size(110, 120)},
                 "components": [kit.comp("SkeletonHead", nowPosition=SKELETON, heads=[skull, aside], moveTime=0.6)]})

    # The planchette in the chest pocket, pulled out, and picked up.
    tucked = f.add(CELL, {"name": "Planchette In Pocket", "pos": at(PLANCHETTE_IN),
                          "sprite": kit.drawn(art("planchette_small.svg"), 6)}, saved=True)
    f.add(CELL, {"name": "Pocket Front", "pos": at(POCKET), "sprite": kit.drawn(art("skeleton_pocket.svg"), 7)})
    out = f.add(CELL, {"name": "Planchette", "active": False, "pos": at(PLANCHETTE_OUT, 1),
                       "click": {"size": kit.size(80, 70)},
                       "components": [kit.comp("GetItem", sfxNumber=3, **museum_items.fields("Planchette"))],
                       "children": [{"name": "Image", "pos": [0, 0, -1],
                                     "sprite": kit.drawn(art("planchette_small.svg"), 8)}]}, saved=True)
    f.add(CELL, {"name": "Chest Pocket", "pos": at(POCKET, 1), "click": {"size": kit.size(44, 50)},
                 "components": [kit.comp("SkeletonChestPocket", nowPosition=SKELETON, planchettes=[tucked, out],
                                         moveTime=0.5)]})
