"""The staff-only door in first-floor slot 0 ("Authorized Personnel Only Sign").

The handle jiggles for anything but the Staff key. The key opens the door:
the open leaf shows, the doorway into "Authorized Personnel Only" appears
and the sign's close-up way in goes away. See docs/museum/first.md, slot 0.
"""
import art_layout
import kit
from kit import comp

FLOOR = "first"
CELL = "Slot 0"
VIEW = "Authorized Personnel Only Sign"
KEY = "Staff key"
LOCKED_MESSAGE = 250
PICTURE = "first/slot0.svg"


def place(f):
    pic = f.picture_path(CELL)
    closed = pic + "/Staff Door Closed"
    handle = closed + "/Handle"
    at = art_layout.points(PICTURE)
    open_leaf = f.add(CELL, kit.obj("Staff Door Open", at=at["Staff Door Open"], image=kit.art("first", "apo_door_open.svg"), order=2, active=False), saved=True)
    doorway = f.find_child(CELL, "Authorized Personnel Only")
    sign = f.find_child(CELL, VIEW)
    assert doorway is not None and sign is not None, "the layout lost the staff-only door's ways in"
    # The handle's click area sits behind the sign's way in (z 1), so in the main view the door
    # zooms; in the close-up that way in is off and the handle answers.
    lever = {"name": "Lever", "pos": [0, 0, 0],
             "sprite": kit.drawn(kit.art("first", "apo_door_handle.svg"), 3)}
    (hx, hy), (dx, dy) = at["Staff Door Handle"], at["Staff Door Closed"]
    handle_obj = {"name": "Handle", "pos": kit.rel(hx - dx, hy - dy, 1),
                  "click": {"size": kit.size(70, 90)},
                  "components": [
                      comp("LockDoorHandle", nowPosition=VIEW, itemString=KEY, doorknob=handle + "/Lever",
                           sfxNumber=17, textNumber=LOCKED_MESSAGE, rotateZ=-30),
                      comp("UseItem", nowPosition=VIEW, itemString=KEY, useItem=True, trueSoundNumber=92,
                           trueOnObjects=[open_leaf, pic + "/Authorized Personnel Only"],
                           trueOffObjects=[closed, pic + "/" + VIEW]),
                  ],
                  "children": [lever]}
    f.add(CELL, kit.obj("Staff Door Closed", at=at["Staff Door Closed"], image=kit.art("first", "apo_door_closed.svg"), order=2, children=[handle_obj]), saved=True)
