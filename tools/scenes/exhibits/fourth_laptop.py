"""The CCTV room's screens: the laptop ("Laptop") and the big monitor.

The laptop is dead until the bookcase has uncovered its power socket; then its
lock screen takes four digits (2 7 1 9, the plush doll's seam) and the unlock
key; a wrong code shows a screen the player clicks away. The unlocked desktop
releases the maintenance door's lock panel (its way in is gated on it).

The monitor shows the next camera picture on each click: corridor, the
bookcase in order, elevator, and a fourth place holding the ghost, or the
blood once the fish plaque's pattern has been seen on the second floor. The
plaque's trigger shows `BLOOD` and hides `GHOST` (and shows the rotor's give-up,
fourth_rotor.GIVE_UP); the picture a click shows is never saved, only the
ghost and the blood are. See docs/museum/cctv.md."""
import art_layout
from exhibits import fourth_bookcase
from kit import art, comp, local, obj, size

FLOOR = "fourth"
CELL = "Laptop"
VIEW = "Laptop"
ROOM = "CCTV Room"
ANSWER = art_layout.answer("third", "tear marks")   # the plush doll's opened seam shows it
NO_POWER_MESSAGE = 440

ROOT = "Fourth Floor"
GHOST = ROOT + "/CCTV Room/Picture/CCTV Monitor/Fourth Camera/Ghost"
BLOOD = ROOT + "/CCTV Room/Picture/CCTV Monitor/Fourth Camera/Blood"
WELCOME = ROOT + "/Laptop/Picture/Laptop Welcome"
ROTOR_LOCKED = ROOT + "/Pattern Rotor/Picture/Rotor Locked"   # fourth_rotor places it
# The fish plaque's trigger on the second floor (second_fish.py places it): the blood's
# CCTVBlood removes it once the blood shows.
FISH_HINT = "Second Floor/Slot 1/Picture/Fish Rotor Hint"
FISH_HINT_PLACED = True

PICTURE = "cctv/laptop.svg"
ROOM_PICTURE = "cctv/cctv_room.svg"
SCREEN = dict(zip(("at", "wh"), art_layout.sprite(PICTURE, "laptop_no_power.svg")))   # the screens cover it all
WHEELS = [art_layout.way(PICTURE, "Wheel %d" % i) for i in range(len(ANSWER))]
DIGIT_WH = art_layout.sprite(PICTURE, "laptop_digit_0.svg")[1]
UNLOCK = art_layout.way(PICTURE, "Unlock Key")
MONITOR = art_layout.way(ROOM_PICTURE, "CCTV Monitor")


def screen(name, file, **kw):
    """One of the laptop's full screens, where the art drew it."""
    at, wh = art_layout.sprite(PICTURE, file)
    return obj(name, at=at, image=art("cctv", file), wh=wh, **kw)


def clip(name):
    return "audio/named/%s.ogg" % name


def place(f):
    pic = f.picture_path(CELL)
    manager = pic + "/Laptop Password"
    entry = pic + "/Enter Password"
    wrong = pic + "/Wrong Password"
    wrong_click = pic + "/Wrong Password Click"
    unlock = pic + "/Unlock Key"
    f.add(CELL, obj("Laptop Password", comps=[comp("LaptopPasswordManager", answer=ANSWER)]))

    cx, cy = SCREEN["at"]
    wheels = []
    for i, way in enumerate(WHEELS):
        x, y = local(*way["at"])
        ex, ey = local(cx, cy)
        w = entry + "/Wheel %d" % i
        digits = [obj("Digit %d" % d, image=art("cctv", "laptop_digit_%d.svg" % d), wh=DIGIT_WH, active=d == 0)
                  for d in range(10)]
        wheels.append({"name": "Wheel %d" % i, "pos": [x - ex, y - ey, 0], "click": {"size": size(*way["size"])},
                       "components": [comp("LaptopPassword", manager=manager, slotIndex=i,
                                           numbers=[w + "/Digit %d" % d for d in range(10)],
                                           sfx=clip("laptop_digit"))],
                       "children": digits})
    f.add(CELL, obj("Enter Password", at=SCREEN["at"], children=wheels), saved=True)
    # The unlock key and the wrong screen's click area stay shown: only their click areas
    # are switched, so that their timed steps are never cut short by a screen they hide.
    # The wrong screen's click lies behind the wheels, which are hidden while it shows.
    f.add(CELL, obj("Unlock Key", at=UNLOCK["at"], click=UNLOCK["size"], comps=[comp(
        "LaptopUnlockButton", manager=manager, nowPosition=VIEW, enterPassword=entry,
        wrongPasswords=[wrong_click, wrong], welcome=pic + "/Laptop Welcome", sfx=clip("laptop_enter"),
        ifOnClear=f.picture_path(fourth_bookcase.CELL) + "/Bookcase Solved")]))
    f.add(CELL, screen("Wrong Password", "laptop_wrong.svg", order=6, active=False), saved=True)
    f.add(CELL, dict(obj("Wrong Password Click", at=SCREEN["at"], z=0.5, comps=[comp(
        "WrongPassword", nowPosition=VIEW, wrongPassword=wrong, enterPasswords=[unlock, entry],
        sfx=clip("laptop_dismiss"))]), click={"size": size(*SCREEN["wh"]), "enabled": False}))
    # The desktop releases the lock panel beside the maintenance door.
    f.add(CELL, screen("Laptop Welcome", "laptop_welcome.svg", order=6, active=False, comps=[comp("OnEnableObjectOnOff", offObjects=[ROTOR_LOCKED])]), saved=True)
    # Dead until the bookcase uncovers the socket: the black screen takes every click.
    no_power = f.add(CELL, screen("Laptop No Power", "laptop_no_power.svg", order=7, click=True, z=-2,
                               comps=[comp("OnClickTextPrint", nowPosition=VIEW, textNumber=NO_POWER_MESSAGE,
                                           textTime=3)]), saved=True)
    solved = f.find_child(fourth_bookcase.CELL, "Bookcase Solved")
    solved.setdefault("components", []).append(comp("OnEnableObjectOnOff", offObjects=[no_power]))

    # The monitor in the CCTV room.
    room = f.picture_path(ROOM)
    mon = room + "/CCTV Monitor"
    pictures = ["Corridor", "Bookcase", "Elevator", "Fourth Camera"]

    def picture(name, file, active):
        at, wh = art_layout.sprite(ROOM_PICTURE, file)
        assert at == tuple(MONITOR["at"]), "%s is not drawn on the monitor" % file
        o = {"name": name, "sprite": {"image": art("cctv", file), "size": size(*wh), "order": 5}}
        if not active:
            o["active"] = False
        return o
    fourth = {"name": "Fourth Camera", "active": False, "children": [
        picture("Ghost", "cctv_pic_ghost.svg", True),
        dict(picture("Blood", "cctv_pic_blood.svg", False),
             components=[comp("CCTVBlood", **({"hint": FISH_HINT} if FISH_HINT_PLACED else {}))])]}
    f.add(ROOM, obj("CCTV Monitor", at=MONITOR["at"], click=MONITOR["size"], comps=[comp(
        "CCTVScene", nowPosition=ROOM, scenes=[mon + "/" + p for p in pictures], sfx=clip("cctv_switch"))],
        children=[picture("Corridor", "cctv_pic_corridor.svg", True), picture("Bookcase", "cctv_pic_bookcase.svg", False),
                  picture("Elevator", "cctv_pic_elevator.svg", False), fourth]))
    f.saved.extend([GHOST, BLOOD])
