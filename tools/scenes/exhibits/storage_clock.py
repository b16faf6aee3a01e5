"""The grandfather clock of storage slot 2: the face whose hands open the case,
the chime hammer behind the case glass, the six chime tubes with their two
melodies, the pendulum, and the drawer with the cheese.

Click areas inside a close-up carry no sprite of their own (their picture is
a child), so that in the main view the close-up's own way in, which lies in
front of them, takes the click.
"""
import art_layout
from kit import art, comp, drawn, drawn_size, local, size, sprite
import museum_items

FLOOR = "storage"

CELL = "Slot 2"
FACE = "Grandfather Clock Face"
CENTER = "Grandfather Clock Center"
DRAWER = "Grandfather Clock Drawer"
BROKEN_MIRROR = "First Floor/Staff Lounge/Picture/Mirror Broken"

# The melodies and the time are drawn on the first floor: the score card behind
# the skeleton's skull, the cracked egg's shell, the wall clock drawing.
MELODY_1 = art_layout.answer("first", "melody 1")
MELODY_2 = art_layout.answer("first", "melody 2")
_H, _M = art_layout.answer("first", "clock time")
# As angles counter-clockwise from twelve (4:45: hour 360 - 142.5, minute 360 - 270).
HOUR_ANSWER, MINUTE_ANSWER = 360 - (_H % 12 * 30 + _M / 2), 360 - _M * 6
# The hands start at ten past ten.
HOUR_START, MINUTE_START = 55, 300
PICTURE = "storage/slot2.svg"
TUBE_GRIP = 24   # a tube's click area is wider than the tube
PENDULUM = drawn_size(art("storage", "pendulum.svg"))   # hung from its top centre


def pic(file, order, at=(0, 0), wh=None):
    """A picture child at a world offset from its parent, drawn at `wh` design pixels (by
    default the size it was drawn at)."""
    image = art("storage", file)
    return {"name": "Picture", "pos": [at[0], at[1], 0], "sprite": sprite(image, *(wh or drawn_size(image)), order)}


def place(f):
    P = f.picture_path(CELL)
    center_zoom = P + "/" + CENTER
    drawer_zoom = P + "/" + DRAWER
    drawer_door_way = P + "/Grandfather Clock Drawer Door"
    assert f.find_child(CELL, CENTER) and f.find_child(CELL, DRAWER) and \
        f.find_child(CELL, "Grandfather Clock Drawer Door"), "the clock's ways in are missing from the layout"

    # ---- the pendulum, drawn behind the tubes -------------------------------
    px, py = art_layout.point(PICTURE, "Pendulum Pivot")
    p = local(px, py + PENDULUM[1] // 2)
    still = f.add(CELL, {"name": "Pendulum Still", "pos": [p[0], p[1], 0],
                         "sprite": drawn(art("storage", "pendulum.svg"), 3)}, saved=True)
    p = local(px, py)  # the pivot: the holder turns, the picture hangs below it
    swing = f.add(CELL, {"name": "Pendulum Swing", "active": False, "pos": [p[0], p[1], 0],
                         "components": [comp("KeepShakeRotate", startShake=True, smoothStep=True,
                                             rotateObject=P + "/Pendulum Swing", time=1.1, moveZ=7)],
                         "children": [pic("pendulum.svg", 3, at=(0, -PENDULUM[1]))]}, saved=True)
    p = local(*art_layout.point(PICTURE, "Chime Tubes"))
    f.add(CELL, {"name": "Chime Tubes", "pos": [p[0], p[1], 0],
                 "sprite": drawn(art("storage", "chime_tubes.svg"), 4)})

    # ---- the face: two hands dragged round, checked at every release ---------
    hands = [P + "/Hour Hand", P + "/Minute Hand"]
    set_hands = [P + "/Hour Hand Set", P + "/Minute Hand Set"]
    check = comp("ClockClearCheck", hands=hands, answerZ=[HOUR_ANSWER, MINUTE_ANSWER], gap=15, delayTime=0.3,
                 clearOnObjects=set_hands, clearOffObjects=[P + "/Case Glass"] + hands)
    p = local(*art_layout.point(PICTURE, "Clock Hands"))
    # (file, grip size, grip centre above the pivot, start angle, depth, order). Near the
    # pivot, where the grips overlap, the shorter hour hand is in front: the minute hand can still
    # be taken by its longer end.
    for name, file, grip, lift, angle, z, order in [
            ("Hour Hand", "clock_hand_hour.svg", (44, 56), 30, HOUR_START, 0.9, 6),
            ("Minute Hand", "clock_hand_minute.svg", (32, 84), 44, MINUTE_START, 1, 7)]:
        f.add(CELL, {"name": name, "pos": [p[0], p[1], z], "euler": [0, 0, angle],
                     "click": {"size": size(*grip), "offset": [0, 2 * lift]},
                     "components": [comp("OnDragRotate"), dict(check)],
                     "children": [pic(file, order)]}, saved=True)
    for name, file, angle, order in [("Hour Hand Set", "clock_hand_hour.svg", HOUR_ANSWER, 6),
                                     ("Minute Hand Set", "clock_hand_minute.svg", MINUTE_ANSWER, 7)]:
        f.add(CELL, {"name": name, "active": False, "pos": [p[0], p[1], 0], "euler": [0, 0, angle],
                     "sprite": drawn(art("storage", file), order)}, saved=True)

    # ---- the case: the hammer behind the glass, which is locked until the face is set
    # It hangs head down by the case's right wall, beside the shortest tube: clear of the pendulum
    # and of the message line and Back arrow of the case's close-up.
    p = local(1217, 640)
    hammer = pic("chime_hammer.svg", 4, wh=(105, 42))
    hammer["euler"] = [0, 0, -90]
    f.add(CELL, {"name": "Chime Hammer", "pos": [p[0], p[1], 2], "click": {"size": size(44, 108)},
                 "components": [comp("GetItem", sfxNumber=3, **museum_items.fields("Chime hammer"))],
                 "children": [hammer]}, saved=True)
    case = art_layout.way(PICTURE, CENTER)   # the case window, which its close-up frames
    p = local(*case["at"])
    # The lock covers the case window behind the pendulum's way in (depth 1) and in front of the
    # tubes and the hammer (depth 2).
    f.add(CELL, {"name": "Case Glass", "pos": [p[0], p[1], 0],
                 "sprite": drawn(art("storage", "clock_case_glass.svg"), 8),
                 "children": [{"name": "Lock", "pos": [0, 0, 1.5], "click": {"size": size(*case["size"])},
                               "components": [comp("OnClickTextPrint", nowPosition=CENTER, textNumber=230,
                                                   textTime=3)]}]}, saved=True)

    # ---- the chime tubes ----------------------------------------------------
    manager = P + "/Chime Tube Manager"
    for i in range(6):
        tube = art_layout.way(PICTURE, "Tube %d" % i)
        p = local(*tube["at"])
        f.add(CELL, {"name": "Tube %d" % i, "pos": [p[0], p[1], 2], "click": {"size": size(TUBE_GRIP, tube["size"][1])},
                     "components": [comp("GrandFatherClockChimeTube", chimeTubeManager=manager, nowPosition=CENTER,
                                         itemString="Chime hammer", ChimeTubeNumber=i, sfxNumber=45 + i,
                                         note=P + "/Tube %d/Note" % i)],
                     "children": [{"name": "Note", "active": False, "pos": [0, 0, -1],
                                   "sprite": drawn(art("storage", "chime_note.svg"), 30)}]})

    # ---- the drawer -----------------------------------------------------------
    # Closed: the drawer front, which says so when clicked in the drawer's close-up.
    recess = art_layout.way(PICTURE, DRAWER)   # the drawer's recess, which its close-up frames
    p = local(*recess["at"])
    f.add(CELL, {"name": "Drawer Closed", "pos": [p[0], p[1], 0],
                 "sprite": drawn(art("storage", "clock_drawer_closed.svg"), 6),
                 "children": [{"name": "Lock", "pos": [0, 0, 1], "click": {"size": size(*recess["size"])},
                               "components": [comp("OnClickTextPrint", nowPosition=DRAWER, textNumber=231,
                                                   textTime=3)]}]}, saved=True)
    # Open: the drawer pulled out with the cheese in it. Taking the cheese retires the hammer
    # (the cheese can be reached from the main view as well as from the close-up).
    retire = [comp("RemoveItem", nowPosition=view, itemString="Chime hammer",
                   itemImage=museum_items.image_path("Chime hammer")) for view in (DRAWER, "")]
    ox, oy = art_layout.point(PICTURE, "Drawer Open")
    p = local(ox, oy)
    cheese = f.add(CELL, {"name": "Drawer Open", "active": False, "pos": [p[0], p[1], 0],
                          "sprite": drawn(art("storage", "clock_drawer_open.svg"), 5),
                          "children": [{"name": "Cheese", "pos": [0, 2 * (oy - 800), 1],
                                        "click": {"size": size(70, 50)},
                                        "components": retire + [comp("GetItem", sfxNumber=3,
                                                                     **museum_items.fields("Cheese"))],
                                        "children": [pic("cheese.svg", 7)]}]}, saved=True) + "/Cheese"
    f.saved.append(cheese)
    # The front that slides away when the drawer opens; showing it opens the drawer behind it
    # and the way to the inside of the front.
    p = local(*recess["at"])
    f.add(CELL, {"name": "Drawer Door", "active": False, "pos": [p[0], p[1], 0],
                 "sprite": drawn(art("storage", "clock_drawer_closed.svg"), 8),
                 "components": [comp("OnEnableObjectOnOff", onObjects=[P + "/Drawer Open", drawer_door_way])]},
          saved=True)

    f.add(CELL, {"name": "Chime Tube Manager", "components": [comp(
        "GrandFatherClockChimeTubeManager", answer1=MELODY_1, answer2=MELODY_2, noteMoveY=120, noteTime=1.0,
        pendulums=[still, swing], doors=[P + "/Drawer Closed", P + "/Drawer Door"],
        # Leaving the case for the drawer: the case's way in comes back, the drawer's goes.
        zooms=[center_zoom, drawer_zoom], cheese=cheese, brokenWashbasinMirror=BROKEN_MIRROR,
        doorMoveTime=0.8)]})
