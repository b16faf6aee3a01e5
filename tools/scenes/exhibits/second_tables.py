"""The pick-ups of second-floor slot 3: the Water bottle on "2nd Table 1" and
the Extension cord on "2nd Table 2", each where the art draws it. Their click
areas lie behind the tables' ways in (z 1), so a click in the main view opens
the close-up first."""
import art_layout
import museum_items
from kit import art, comp, obj, sprite

FLOOR = "second"
CELL = "Slot 3"
PICTURE = "second/slot3.svg"
# Click areas a little larger than the pictures, so the small bottle is easy to hit.
BOTTLE_CLICK = (70, 140)
CORD_CLICK = (220, 80)


def pick_up(name, key, image, click):
    """The picture is a child: a click area with a picture of its own would win over the way in."""
    at, wh = art_layout.sprite(PICTURE, image)
    picture = {"name": "Picture", "pos": [0, 0, 0], "sprite": sprite(art("second", image), wh[0], wh[1], 6)}
    return obj(name, at=at, click=click, z=1, comps=[comp("GetItem", sfxNumber=3, **museum_items.fields(key))],
               children=[picture])


def place(f):
    f.add(CELL, pick_up("Water Bottle", "Water", "water_bottle.svg", BOTTLE_CLICK), saved=True)
    f.add(CELL, pick_up("Extension Cord", "Extension cord", "extension_cord.svg", CORD_CLICK), saved=True)
