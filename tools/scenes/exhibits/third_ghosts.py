"""The ghost chain of the third floor and the window ghost of slot 0.

The first ghost hovers by the window of slot 0 from the start; clicking it
fades it and shows the second in slot 1, which shows the last ghost beside
the taped door of slot 2. The last one jumps at the player behind a red
flash, then the door opens: the way into "Do Not Enter" gives way to the
way into "Haunted Doll Room", which wears the open door. The door's dark
form (the museum after the elixir) lies over both ways and swallows their
clicks. The window ghost drops past the slot 0 window the first time that
view is really on screen, bounces, and rises out of sight.
All of them stand in main views, so every sequence ends in one.
"""
import kit
from kit import art, comp

FLOOR = "third"
VANISH = "audio/named/ghost_vanish.ogg"
JUMP = "audio/named/ghost_jump.ogg"
DROP = "audio/named/window_ghost_drop.ogg"
DOOR_AT = (1330, 525)          # the door pictures' centre (design px)
WINDOW_GHOST_AT = (380, 290)   # where it hangs at the window's top, unseen yet
WINDOW_GHOST_DROP_Y = 430      # design y it drops to, mid-window
DARK_DOOR = "Door Dark"


def rocking(name, at, next_ghost, active):
    return kit.obj(name, at=at, image=art("third", name.lower().replace(" ", "_") + ".svg"), wh=(140, 170),
                   order=8, click=True, active=active, comps=[
                       comp("GhostEvent", nextGhost=next_ghost, ghostSfx=VANISH, offObject=None),
                       comp("GhostWave", z=5, time=1.6)])


def child_sprite(name, image, at, parent_at, wh, order):
    p, q = kit.local(*at), kit.local(*parent_at)
    return {"name": name, "pos": [p[0] - q[0], p[1] - q[1], 0], "sprite": kit.sprite(art("third", image), wh[0], wh[1], order)}


def place(f):
    s2 = f.picture_path("Slot 2")
    closed_way = f.find_child("Slot 2", "Do Not Enter")
    open_way = f.find_child("Slot 2", "Haunted Doll Room")
    assert closed_way is not None and open_way is not None, "the layout lost the taped door's ways in"
    # The ways in wear the door pictures, so the door and its click area always go together.
    door = kit.local(*DOOR_AT)
    for way, image in ((closed_way, "door_closed.svg"), (open_way, "door_open.svg")):
        way.setdefault("children", []).append({
            "name": "Door", "pos": [door[0] - way["pos"][0], door[1] - way["pos"][1], 0],
            "sprite": kit.sprite(art("third", image), 380, 590, 2)})
    f.saved.append(s2 + "/Haunted Doll Room/Door")
    f.add("Slot 2", kit.obj(DARK_DOOR, at=DOOR_AT, image=art("third", "door_closed_dark.svg"), wh=(380, 590), order=3,
                            click=True, z=-2, active=False), saved=True)

    jump = f.add("Slot 2", kit.obj("Ghost Jump", at=(960, 560), image=art("third", "ghost_jump.svg"), wh=(800, 1040),
                                   order=30, active=False), saved=True)
    last_at = (1050, 465)
    last = kit.obj("Last Ghost", at=last_at, click=(140, 170), active=False, children=[
        dict(child_sprite("Rest", "ghost_last.svg", last_at, last_at, (140, 170), 8),
             components=[comp("GhostWave", z=5, time=1.6)])],
        comps=[comp("GhostLastEvent", ghost=[s2 + "/Last Ghost/Rest", jump], hitSfx=JUMP, horrorTime=0.9,
                    delayTime=0.8, doors=[s2 + "/Do Not Enter", s2 + "/Haunted Doll Room"])])
    last_path = f.add("Slot 2", last, saved=True)
    f.saved.append(last_path + "/Rest")
    for c in last["children"][0]["components"]:
        c["ghost"] = last_path + "/Rest"

    ghost1 = rocking("Ghost 1", (1060, 515), last_path, False)
    ghost1_path = f.add("Slot 1", ghost1, saved=True)
    ghost0 = rocking("Ghost 0", (640, 415), ghost1_path, True)
    ghost0_path = f.add("Slot 0", ghost0, saved=True)
    for o, p in ((ghost0, ghost0_path), (ghost1, ghost1_path)):
        o["components"][0]["offObject"] = p
        o["components"][1]["ghost"] = p

    drop_to = kit.local(0, WINDOW_GHOST_DROP_Y)[1]
    f.add("Slot 0", kit.obj("Window Ghost", at=WINDOW_GHOST_AT, image=art("third", "window_ghost.svg"), wh=(140, 160),
                            order=3, comps=[comp("WindowGhost", delayTime1=0.6, downTargetY=drop_to,
                                                 downTargetMoveTime=0.55, downSfx=DROP, downSfxGapTime=0.15,
                                                 reboundY=36, reboundTime=0.22, delayTime2=0.9, redFadeOutTime=1.2,
                                                 upMoveY=1100, upMoveTime=0.45, upMoveDelayTime=0.15)]),
          saved=True)
