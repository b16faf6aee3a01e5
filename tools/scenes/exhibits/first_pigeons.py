"""The two startled pigeons of the first floor.

The first sits on the slot 0 window sill and flies off to the left the first
time it is on screen; when it has gone, the second shows on the sill of the
slot 3 window, between the two tables, and flies off to the upper right when
it is seen. It leaves its traces on the sill of "1st Exhibition Hall 2" and
opens that sill's close-up. Both stand in main views, so both flights end in
a main view. The player only ever sees them take off, so both wear the
flying picture.
"""
import art_layout
import kit
from kit import comp
from exhibits import first_hall2 as hall2

FLOOR = "first"
FLY_TIME = 1.25   # the length of sound effect 42's flight


def pigeon(name, at, fly_to, fly, active):
    o = kit.obj(name, at=at, image=kit.art("first", "pigeon_flying.svg"), order=8,
                comps=[dict(comp(fly, targetPos=kit.local(*fly_to), flyTime=FLY_TIME))], active=active)
    return o


def place(f):
    second = pigeon("Pigeon", art_layout.point("first/slot3.svg", "Pigeon"), (2150, -150), "FlyPigeon2", False)
    second["components"][0].update(
        pigeonZoom=hall2.path(f, hall2.ZOOM), pigeonCorpse=hall2.path(f, hall2.CORPSE),
        pigeonFeather=hall2.path(f, hall2.FEATHER), cigaretteButt=hall2.path(f, hall2.BUTT))
    second_path = f.add("Slot 3", second, saved=True)
    first = pigeon("Pigeon", art_layout.point("first/slot0.svg", "Pigeon"), (-260, 120), "FlyPigeon1", True)
    first["components"][0]["nextPigeon"] = second_path
    f.add("Slot 0", first, saved=True)
