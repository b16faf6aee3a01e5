"""The pick-ups of second-floor slot 3: the Water bottle on "2nd Table 1" and
the Extension cord on "2nd Table 2". Their click areas lie behind the tables'
ways in (z 1), so a click in the main view opens the close-up first.
Centres and sizes are those of docs/museum/second.md, slot 3."""
import museum_items
from kit import art, comp, obj, sprite

FLOOR = "second"
CELL = "Slot 3"


def pick_up(name, key, at, image, wh, click):
    """The picture is a child: a click area with a picture of its own would win over the way in."""
    picture = {"name": "Picture", "pos": [0, 0, 0], "sprite": sprite(art("second", image), wh[0], wh[1], 6)}
    return obj(name, at=at, click=click, z=1, comps=[comp("GetItem", sfxNumber=3, **museum_items.fields(key))],
               children=[picture])


def place(f):
    f.add(CELL, pick_up("Water Bottle", "Water", (472, 593), "water_bottle.svg", (48, 134), (70, 140)), saved=True)
    f.add(CELL, pick_up("Extension Cord", "Extension cord", (1131, 635), "extension_cord.svg", (214, 62), (220, 80)),
          saved=True)
