"""The steel stair door of storage slot 2 and its keypad ("Door Lock").

The keypad takes the eyepiece in its socket first; until then every key
beeps. With the eyepiece in, the keys 3 8 1 6 open the door: the closed leaf
gives way to the open one, and the open door shows the stairs up behind it
and the keypad's green lamp. The shut door says it is locked.

See docs/museum/storage.md ("Door Lock", slot 2).
"""
import art_layout
from kit import art, comp, drawn, local, size, sprite

FLOOR = "storage"

ROOM = "Slot 2"
CELL = "Door Lock"
VIEW = "Door Lock"
ANSWER = art_layout.answer(FLOOR, "door code")   # the staff notice beside the lift shows it
EMPTY_SOCKET = 201   # "An empty brass socket. Something round would fit in it."
DOOR_LOCKED = 202    # "The steel door is locked. There is a keypad beside it."
KEYPAD_WITHOUT_EYEPIECE = 682  # "The keys only beep. ..." (the empty socket needs its part first)

ROOM_PICTURE, PICTURE = "storage/slot2.svg", "storage/door_lock.svg"
# The key numbers: 1-9, star (10), 0 and hash (11).
KEYS = list(range(1, 10)) + [10, 0, 11]


def key_name(n):
    return {10: "Key Star", 11: "Key Hash"}.get(n, "Key %d" % n)


def place(f):
    room = f.picture_path(ROOM)
    P = f.picture_path(CELL)
    closed = f.find_child(ROOM, "Stair Door Closed")
    opened = f.find_child(ROOM, "Stair Door Open")
    stairs = f.find_child(ROOM, "Stairs Up")
    assert closed and opened and stairs and f.find_child(ROOM, VIEW), "the stair door's pieces are missing"

    # ---- the keypad ----------------------------------------------------------
    eyepiece = P + "/Eyepiece"
    socket = art_layout.way(PICTURE, "Eyepiece Socket")
    p = local(*socket["at"])
    f.add(CELL, {"name": "Eyepiece", "active": False, "pos": [p[0], p[1], 0],
                 "sprite": drawn(art("storage", "door_lock_eyepiece.svg"), 4)}, saved=True)
    lamp = P + "/Open Lamp"
    p = local(*art_layout.point(PICTURE, "Open Lamp"))   # beside the socket
    f.add(CELL, {"name": "Open Lamp", "active": False, "pos": [p[0], p[1], 0],
                 "sprite": drawn(art("storage", "door_lock_led_open.svg"), 4)}, saved=True)
    # The same two on the keypad box as the room shows it.
    box_eyepiece = room + "/Keypad Eyepiece"
    p = local(*art_layout.point(ROOM_PICTURE, "Keypad Eyepiece"))
    f.add(ROOM, {"name": "Keypad Eyepiece", "active": False, "pos": [p[0], p[1], 0],
                 "sprite": sprite(art("storage", "door_lock_eyepiece.svg"), 30, 30, 3)}, saved=True)
    box_lamp = room + "/Keypad Open Lamp"
    p = local(*art_layout.point(ROOM_PICTURE, "Keypad Open Lamp"))   # beside the keypad box's eyepiece ring
    f.add(ROOM, {"name": "Keypad Open Lamp", "active": False, "pos": [p[0], p[1], 0],
                 "sprite": sprite(art("storage", "door_lock_led_open.svg"), 12, 12, 3)}, saved=True)
    p = local(*socket["at"])
    f.add(CELL, {"name": "Eyepiece Socket", "pos": [p[0], p[1], 1], "click": {"size": size(*socket["size"])},
                 "components": [comp("UseItem", nowPosition=VIEW, itemString="Eyepiece", trueSoundNumber=5,
                                     trueOnObjects=[eyepiece, box_eyepiece],
                                     trueOffObjects=[P + "/Eyepiece Socket"],
                                     falseTextNumber=EMPTY_SOCKET, falseTextTime=3)]}, saved=True)
    manager = P + "/Keypad"
    for n in KEYS:
        name = key_name(n)
        key = art_layout.way(PICTURE, name)
        p = local(*key["at"])
        f.add(CELL, {"name": name, "pos": [p[0], p[1], 1], "click": {"size": size(*key["size"])},
                     "components": [comp("DoorLockButton", buttonManager=manager, nowPosition=VIEW,
                                         buttonNumber=n, shadow=P + "/" + name + "/Pressed")],
                     "children": [{"name": "Pressed", "active": False, "pos": [0, 0, 0],
                                   "sprite": drawn(art("storage", "door_lock_key_pressed.svg"), 5)}]})
    f.add(CELL, {"name": "Keypad", "components": [comp(
        "DoorLockButtonManager", answer=ANSWER, inputAnswer=[0] * len(ANSWER),
        doors=[room + "/Stair Door Closed", room + "/Stair Door Open"], eyepiece=eyepiece, clearDelayTime=0.3,
        lockedTextNumber=KEYPAD_WITHOUT_EYEPIECE)]})

    # ---- the door in the room --------------------------------------------------
    # The shut door: a click on it, behind the stairs' own click area, says it is locked.
    closed.setdefault("children", []).append(
        {"name": "Locked", "pos": [0, 0, 1], "click": {"size": size(240, 560)},
         "components": [comp("OnClickTextPrint", nowPosition="", textNumber=DOOR_LOCKED, textTime=3)]})
    # The open door brings the stairs and the keypad's green lamps with it (also when a save
    # that has it open is loaded: they are saved too).
    opened.setdefault("components", []).append(
        comp("OnEnableObjectOnOff", onObjects=[room + "/Stairs Up", lamp, box_lamp]))
