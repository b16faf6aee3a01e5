"""The window sill of "1st Exhibition Hall 2": what the second pigeon leaves
there (its body, a Feather and a Cigarette butt), all hidden until it has
flown, and the sill's close-up way in, which it shows. See docs/museum/first.md.
"""
import art_layout
import kit
import museum_items
from kit import comp

FLOOR = "first"
CELL = "Hall 2"
ZOOM = "1st Exhibition Hall 2 Pigeon"   # the sill's way in (gated in the layout)
CORPSE, FEATHER, BUTT = "Pigeon Corpse", "Feather", "Cigarette Butt"
PICTURE = "first/hall2.svg"


def path(f, name):
    return "%s/%s" % (f.picture_path(CELL), name)


def pick_up(name, key, at, click, image, order):
    """An item lying in the close-up. Its click area has no picture of its own and lies behind
    the sill's way in (z 1), so a click in the hall always opens the close-up first."""
    take = comp("GetItem", sfxNumber=3, **museum_items.fields(key))
    picture = {"name": "Picture", "pos": [0, 0, 0], "sprite": kit.drawn(kit.art("first", image), order)}
    return kit.obj(name, at=at, click=click, comps=[take], active=False, z=1, children=[picture])


def place(f):
    assert f.find_child(CELL, ZOOM) is not None, "the layout lost the sill's way in"
    at = art_layout.points(PICTURE)
    f.add(CELL, kit.obj(CORPSE, at=at[CORPSE], image=kit.art("first", "pigeon_corpse.svg"), order=5,
                        active=False), saved=True)
    f.add(CELL, pick_up(FEATHER, "Feather", at[FEATHER], (120, 50), "feather.svg", 6), saved=True)
    f.add(CELL, pick_up(BUTT, "Cigarette butt", at[BUTT], (80, 36), "cigarette_butt.svg", 7),
          saved=True)
