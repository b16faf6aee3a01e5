"""The pattern rotor beside the maintenance door ("Pattern Rotor"), and the door.

Four buttons turn groups of the six spokes; at the goal (the blueprint in the
CCTV room and the fish plaque's blood) the lock opens, the camera steps back
to the door, the door slides up and the camera returns to the CCTV room, whose
door now leads to the fourth floor. The lock answers only once the laptop is
unlocked: until the desktop hides it, a cover over the panel says it is locked. The give-up button is
hidden until the fish plaque's trigger on the second floor shows `GIVE_UP`.
See docs/museum/cctv.md."""
import art_layout
from exhibits import fourth_laptop
from kit import art, comp, local, obj, rel, size

FLOOR = "fourth"
CELL = "Pattern Rotor"
VIEW = "Pattern Rotor"
DOOR_CELL = "Maintenance Room Door"
ROOM = "CCTV Room"
GOAL = art_layout.answer("cctv", "rotor goal")   # the blueprint's dials (and the fish plaque's blood)
PICTURE = "cctv/pattern_rotor.svg"
DOOR_PICTURE = "cctv/maintenance_door.svg"
ROOM_PICTURE = "cctv/cctv_room.svg"
SPOKES = [art_layout.sprite(PICTURE, "rotor_spoke_%d.svg" % i) for i in range(len(GOAL))]   # (centre, size)
BUTTONS = [art_layout.sprite(PICTURE, "rotor_button_%d.svg" % (b + 1)) for b in range(4)]
BUTTON_CLICKS = [art_layout.way(PICTURE, "Button %d" % (b + 1))["size"] for b in range(4)]
PANEL = art_layout.sprite(PICTURE, "rotor_open.svg")    # the lock panel: the opened lock covers it
PRESSED = art_layout.sprite(PICTURE, "rotor_button_shadow.svg")   # drawn over button 1
# The door close-up's small panel: its six dials where maintenance_door.svg draws them,
# and a spoke at their size.
PANEL_DIALS = [art_layout.point(DOOR_PICTURE, "Panel Dial %d" % i) for i in range(6)]
PANEL_POINTER_PX = (50, 50)
GIVE_UP = "Fourth Floor/Pattern Rotor/Picture/Rotor Give Up"
PANEL_LOCKED_MESSAGE = 441
DOOR_SOUND = 38   # the maintenance door slides up


def place(f):
    pic = f.picture_path(CELL)
    manager = pic + "/Rotor Manager"
    lock = pic + "/Rotor Lock"
    panel_at, panel_wh = PANEL
    lx, ly = local(*panel_at)
    press = rel(PRESSED[0][0] - BUTTONS[0][0][0], PRESSED[0][1] - BUTTONS[0][0][1])
    buttons = []
    for b, (at, wh) in enumerate(BUTTONS):
        # The brass button stays drawn on the opened lock; its click lives in the lock.
        f.add(CELL, obj("Button %d Brass" % (b + 1), at=at, image=art("cctv", "rotor_button_%d.svg" % (b + 1)),
                        wh=wh, order=5))
        x, y = local(*at)
        buttons.append({"name": "Button %d" % (b + 1), "pos": [x - lx, y - ly, 0],
                        "click": {"size": size(*BUTTON_CLICKS[b])},
                        "components": [comp("PatternRotorButton", nowPosition=VIEW, manager=manager, buttonId=b + 1,
                                            shadow=lock + "/Button %d/Pressed" % (b + 1))],
                        "children": [obj("Pressed", image=art("cctv", "rotor_button_shadow.svg"), wh=PRESSED[1],
                                         order=6, active=False, pos=press)]})
    f.add(CELL, obj("Rotor Lock", at=panel_at, children=buttons), saved=True)
    # The small panel beside the door in its close-up: its pointers stand up until the lock
    # opens, then at the goal, as the panel itself shows them.
    panel = {}
    for form, turns in (("Shut", [0] * 6), ("Open", GOAL)):
        panel[form] = f.add(DOOR_CELL, obj("Panel Pointers " + form, active=form == "Shut", children=[
            obj("Pointer %d" % i, image=art("cctv", "rotor_spoke_%d.svg" % i), wh=PANEL_POINTER_PX, order=5,
                pos=local(*at) + [0], rot=-60 * t)
            for i, (at, t) in enumerate(zip(PANEL_DIALS, turns))]), saved=True)
    opened = f.add(CELL, obj("Rotor Open", at=panel_at, image=art("cctv", "rotor_open.svg"), wh=panel_wh,
                             order=5, active=False, comps=[comp("OnEnableObjectOnOff", onObjects=[panel["Open"]],
                                                                offObjects=[panel["Shut"]])]), saved=True)
    # The spokes turn over the lock and the opened lock alike: the opening waits for them.
    spokes = [f.add(CELL, obj("Spoke %d" % i, at=at, image=art("cctv", "rotor_spoke_%d.svg" % i), wh=wh,
                              order=7)) for i, (at, wh) in enumerate(SPOKES)]
    at, wh = art_layout.sprite(PICTURE, "rotor_giveup.svg")
    armed_at, armed_wh = art_layout.sprite(PICTURE, "rotor_giveup_armed.svg")
    assert armed_at == at, "the armed give-up is not drawn over the give-up"
    give_up = f.add(CELL, obj("Rotor Give Up", at=at, image=art("cctv", "rotor_giveup.svg"), wh=wh,
                              order=6, click=True, active=False,
                              comps=[comp("PatternRotorGiveUp", manager=manager, shadow=GIVE_UP + "/Armed")],
                              children=[obj("Armed", image=art("cctv", "rotor_giveup_armed.svg"), wh=armed_wh,
                                            order=7, active=False)]), saved=True)
    assert give_up == GIVE_UP

    # The door: the sliding door in its close-up, and its closed and open forms in the room.
    # It slides up into the wall: its frame clips it.
    at, wh = art_layout.sprite(DOOR_PICTURE, "maintenance_door_slide.svg")
    frame = f.add(DOOR_CELL, obj("Door Frame", at=at, clip=size(*wh), children=[
        obj("Sliding Door", image=art("cctv", "maintenance_door_slide.svg"), wh=wh, order=4, pos=[0, 0, 0])]))
    slide = frame + "/Sliding Door"
    f.saved.append(slide)
    room = f.picture_path(ROOM)
    at, wh = art_layout.sprite(ROOM_PICTURE, "cctv_door_closed.svg")
    closed = f.add(ROOM, obj("Door Closed", at=at, image=art("cctv", "cctv_door_closed.svg"), wh=wh,
                             order=4), saved=True)
    at, wh = art_layout.sprite(ROOM_PICTURE, "cctv_door_open.svg")
    door_open = f.add(ROOM, obj("Door Open", at=at, image=art("cctv", "cctv_door_open.svg"), wh=wh,
                                order=4, active=False,
                                comps=[comp("OnEnableObjectOnOff", onObjects=[room + "/Maintenance Door Open"])]),
                      saved=True)
    f.add(CELL, obj("Rotor Manager", comps=[comp(
        "PatternRotorManager", spokes=spokes, rotateTime=0.5, goal=GOAL, patternRotors=[lock, opened],
        doors=[slide, closed, door_open], doorMoveTime=1.5, doorSfxNumber=DOOR_SOUND,
        ifOnClear=fourth_laptop.WELCOME, giveUpButton=give_up)]))
    # Until the laptop releases it the whole panel, give-up included, only says it is locked.
    locked = f.add(CELL, obj("Rotor Locked", at=panel_at, z=-1, click=panel_wh, comps=[comp(
        "OnClickTextPrint", nowPosition=VIEW, textNumber=PANEL_LOCKED_MESSAGE, textTime=3)]), saved=True)
    assert locked == fourth_laptop.ROTOR_LOCKED
