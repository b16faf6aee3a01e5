"""The fish on its plaque in second-floor slot 1 ("Fish Tape").

A click opens and shuts its mouth; the Coffee plays the scene: the coffee
pours into its mouth, its pupil turns red and trembles, a tear runs, a ghost
rises behind the plaque, the close-up is undone and the ghost jumps at the
player under a red veil. Then the fish is gone: the Knife lies on the plaque
over a bloody six-dial pattern (the pattern rotor's hint, whose trigger the
fourth floor adds to "Fish Rotor Hint"), and the plaque's way in now looks at
them ("Fish Tape Pattern Rotor Hint"). Every picture is placed where the art
draws it, and the jaw turns about the hinge the art names (second/layout.json).
"""
import art_layout
import museum_items
from exhibits.fourth_laptop import BLOOD as CCTV_BLOOD, GHOST as CCTV_GHOST
from exhibits.fourth_rotor import GIVE_UP as ROTOR_GIVE_UP
from kit import art, comp, obj

FLOOR = "second"
CELL = "Slot 1"
VIEW = "Fish Tape"
KNIFE_VIEW = "Fish Tape Pattern Rotor Hint"

PICTURE = "second/slot1.svg"
HINGE = art_layout.point(PICTURE, "Fish Jaw Hinge")   # the lower jaw turns about its right end
KNIFE_CLICK = (330, 110)  # a little taller than the blade, so it is easy to pick up


def drawn(file):
    """(centre, size) of one of the slot's sprites."""
    return art_layout.sprite(PICTURE, file)


FISH, FISH_WH = drawn("fish.svg")


def rel(at, origin):
    """A child's local place: design pixels `at` seen from its parent's centre `origin`."""
    return [2 * (at[0] - origin[0]), -2 * (at[1] - origin[1]), 0]


def picture(name, file, order, origin=None, active=True):
    """A child drawn with `file`, placed where the art draws it seen from its parent's centre
    `origin` (or at the parent's centre)."""
    at, wh = drawn(file)
    o = {"name": name, "pos": rel(at, origin) if origin else [0, 0, 0],
         "sprite": {"image": art("second", file), "size": [2 * wh[0], 2 * wh[1]], "order": order}}
    if not active:
        o["active"] = False
    return o


def hidden(name, file, order):
    """A hidden object of the slot drawn with `file`, where the art draws it."""
    at, wh = drawn(file)
    return obj(name, at=at, image=art("second", file), wh=wh, order=order, active=False)


def frames(stem, order):
    return [picture("Frame %d" % i, "%s_%d.svg" % (stem, i), order, active=i == 0) for i in range(3)]


def place(f):
    pic = f.picture_path(CELL)
    fish = pic + "/Fish"
    # The first sight of the bloody pattern arms the pattern rotor's give-up and puts the
    # blood in the CCTV monitor's fourth picture (both on the fourth floor).
    hint_at, hint_wh = drawn("fish_rotor_hint.svg")
    hint = f.add(CELL, obj("Fish Rotor Hint", at=hint_at, image=art("second", "fish_rotor_hint.svg"),
                           wh=hint_wh, order=3, active=False,
                           comps=[comp("FishTapePatternRotorHint", cctvGhost=CCTV_GHOST, cctvBlood=CCTV_BLOOD,
                                       patternRotorGiveUpButton=ROTOR_GIVE_UP)]), saved=True)
    # Clickable objects carry their pictures as children: a click area with a picture of its own
    # would win over the plaque's way in, whose click area has none.
    knife = f.add(CELL, obj("Fish Knife", at=drawn("fish_knife.svg")[0], active=False, click=KNIFE_CLICK, z=1,
                            comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Knife"))],
                            children=[picture("Picture", "fish_knife.svg", 4)]), saved=True)
    pupil_at = rel(drawn("fish_pupil.svg")[0], FISH)
    tear = fish + "/Tear"
    f.add(CELL, obj("Fish", at=FISH, image=art("second", "fish.svg"), wh=FISH_WH, order=5, children=[
        picture("Pupil", "fish_pupil.svg", 6, FISH),
        picture("Mouth Inside", "fish_mouth_inside.svg", 6, FISH),
        {"name": "Mouth", "pos": rel(HINGE, FISH), "children": [picture("Jaw", "fish_mouth.svg", 7, HINGE)]},
        {"name": "Tear", "active": False, "pos": rel(drawn("fish_tear_0.svg")[0], FISH),
         "components": [comp("FishTear", tears=[tear + "/Frame %d" % i for i in range(3)], frameDelay=0.35)],
         "children": frames("fish_tear", 8)},
    ]), saved=True)
    f.saved.append(tear)
    pour = pic + "/Fish Coffee"
    # The pour, drawn inside the close-up: its frames are children at its centre.
    f.add(CELL, obj("Fish Coffee", at=drawn("fish_coffee_0.svg")[0], active=False,
                    comps=[comp("FishCoffee", coffee=[pour + "/Frame %d" % i for i in range(3)], frameDelay=0.4)],
                    children=frames("fish_coffee", 9)))
    ghosts = [f.add(CELL, hidden("Fish Ghost Rising", "fish_ghost_0.svg", 10)),
              f.add(CELL, hidden("Fish Ghost Scare", "fish_ghost_1.svg", 60))]
    # The fish's own click area, over its picture, lies behind the plaque's way in (off inside the
    # close-up) and behind the knife.
    f.add(CELL, obj("Fish Click", at=FISH, z=1.2, click=FISH_WH, comps=[comp(
        "FishTape", nowPosition=VIEW, itemString="Coffee",
        screenshotIcons=["Main Camera/Camera Icon", "Main Camera/Album Icon"],
        fish=fish, fishMouse=fish + "/Mouth", fishMouseRotateZ=25, fishMouseTime=0.25,
        coffee=pour, coffeeSfx1="audio/named/fish_coffee.ogg", coffeeDelayTime=0.2,
        pupil=fish + "/Pupil", pupilChangeTime=1.2, pupilPosition=pupil_at, pupilShake=3,
        tear=tear, ghost=ghosts, knife=knife, knifeZoom=pic + "/" + KNIFE_VIEW,
        clearOnObjects=[hint], clearOffObjects=[pic + "/" + VIEW],
        sfxNumber1="audio/named/fish_scare.ogg",
        delayTime1=1.0, delayTime2=0.5, delayTime3=0.6, delayTime4=1.2, delayTime5=0.2,
        bgChangeTime=1.0, horrorTime=1.4)]))
