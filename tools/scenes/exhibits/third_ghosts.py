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
import art_layout
import kit
import museum_layout
from kit import art, comp

FLOOR = "third"
VANISH = "audio/named/ghost_vanish.ogg"
JUMP = "audio/named/ghost_jump.ogg"
DROP = "audio/named/window_ghost_drop.ogg"
WINDOW_GHOST_DROP_Y = 430      # design y it drops to, mid-window
DARK_DOOR = "Door Dark"


def drawn(cell, file):
    """(centre, size) of a sprite as the art drew it in the cell's picture."""
    return art_layout.sprite(museum_layout.picture(FLOOR, cell), file)


def rocking(name, cell, next_ghost, active):
    file = name.lower().replace(" ", "_") + ".svg"
    at, wh = drawn(cell, file)
    return kit.obj(name, at=at, image=art("third", file), wh=wh, order=8, click=True, active=active, comps=[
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
    for way, image in ((closed_way, "door_closed.svg"), (open_way, "door_open.svg")):
        at, wh = drawn("Slot 2", image)
        door = kit.local(*at)
        way.setdefault("children", []).append({
            "name": "Door", "pos": [door[0] - way["pos"][0], door[1] - way["pos"][1], 0],
            "sprite": kit.sprite(art("third", image), wh[0], wh[1], 2)})
    f.saved.append(s2 + "/Haunted Doll Room/Door")
    s2_picture = museum_layout.picture(FLOOR, "Slot 2")
    f.add("Slot 2", kit.drawn_obj(DARK_DOOR, s2_picture, "door_closed_dark.svg", 3, click=True, z=-2, active=False),
          saved=True)

    jump = f.add("Slot 2", kit.drawn_obj("Ghost Jump", s2_picture, "ghost_jump.svg", 30, active=False), saved=True)
    last_at, wh = drawn("Slot 2", "ghost_last.svg")
    last = kit.obj("Last Ghost", at=last_at, click=wh, active=False, children=[
        dict(child_sprite("Rest", "ghost_last.svg", last_at, last_at, wh, 8),
             components=[comp("GhostWave", z=5, time=1.6)])],
        comps=[comp("GhostLastEvent", ghost=[s2 + "/Last Ghost/Rest", jump], hitSfx=JUMP, horrorTime=0.9,
                    delayTime=0.8, doors=[s2 + "/Do Not Enter", s2 + "/Haunted Doll Room"])])
    last_path = f.add("Slot 2", last, saved=True)
    f.saved.append(last_path + "/Rest")
    for c in last["children"][0]["components"]:
        c["ghost"] = last_path + "/Rest"

    ghost1 = rocking("Ghost 1", "Slot 1", last_path, False)
    ghost1_path = f.add("Slot 1", ghost1, saved=True)
    ghost0 = rocking("Ghost 0", "Slot 0", ghost1_path, True)
    ghost0_path = f.add("Slot 0", ghost0, saved=True)
    for o, p in ((ghost0, ghost0_path), (ghost1, ghost1_path)):
        o["components"][0]["offObject"] = p
        o["components"][1]["ghost"] = p

    drop_to = kit.local(0, WINDOW_GHOST_DROP_Y)[1]
    # It waits at the window's top, unseen yet.
    drop = comp("WindowGhost", delayTime1=0.6, downTargetY=drop_to, downTargetMoveTime=0.55, downSfx=DROP,
                downSfxGapTime=0.15, reboundY=36, reboundTime=0.22, delayTime2=0.9, redFadeOutTime=1.2,
                upMoveY=1100, upMoveTime=0.45, upMoveDelayTime=0.15)
    f.add("Slot 0", kit.drawn_obj("Window Ghost", museum_layout.picture(FLOOR, "Slot 0"), "window_ghost.svg", 3,
                                  comps=[drop]), saved=True)
