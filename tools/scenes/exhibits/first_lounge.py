"""The staff lounge's pick-ups: the Staff key on the key board, the Paper cup on
the counter, and the Spoon lying beside the dripper (seen in its close-up)."""
import art_layout
import museum_items
from kit import art, comp, obj

FLOOR = "first"
CELL = "Staff Lounge"
PICTURE = "first/staff_lounge.svg"


def pick_up(name, key, at, image, click=True):
    return obj(name, at=at, image=art("first", image), order=6, click=click,
               comps=[comp("GetItem", sfxNumber=3, **museum_items.fields(key))])


def place(f):
    at = art_layout.points(PICTURE)
    f.add(CELL, pick_up("Staff Key", "Staff key", at["Staff Key"], "staff_key.svg", click=(120, 80)),
          saved=True)
    f.add(CELL, pick_up("Paper Cup", "Paper cup", at["Paper Cup"], "paper_cup.svg"), saved=True)
    f.add(CELL, pick_up("Spoon", "Spoon", at["Spoon"], "spoon.svg", click=(130, 50)), saved=True)
