"""The fish on its plaque in second-floor slot 1 ("Fish Tape").

A click opens and shuts its mouth; the Coffee plays the scene: the coffee
pours into its mouth, its pupil turns red and trembles, a tear runs, a ghost
rises behind the plaque, the close-up is undone and the ghost jumps at the
player under a red veil. Then the fish is gone: the Knife lies on the plaque
over a bloody six-dial pattern (the pattern rotor's hint, whose trigger the
fourth floor adds to "Fish Rotor Hint"), and the plaque's way in now looks at
them ("Fish Tape Pattern Rotor Hint"). Centres and sizes are those of
docs/museum/second.md, slot 1.
"""
import museum_items
from exhibits.fourth_laptop import BLOOD as CCTV_BLOOD, GHOST as CCTV_GHOST
from exhibits.fourth_rotor import GIVE_UP as ROTOR_GIVE_UP
from kit import art, comp, obj

FLOOR = "second"
CELL = "Slot 1"
VIEW = "Fish Tape"
KNIFE_VIEW = "Fish Tape Pattern Rotor Hint"

FISH = (1370, 377)
HINGE = (1244, 376)       # the lower jaw turns about its right end
JAW = (1219, 382)
PUPIL = (1236, 346)
TEAR = (1236, 395)
COFFEE = (1171, 332)      # the pour, drawn inside the close-up
MOUTH_INSIDE = (1220, 383)


def rel(at, origin):
    """A child's local place: design pixels `at` seen from its parent's centre `origin`."""
    return [2 * (at[0] - origin[0]), -2 * (at[1] - origin[1]), 0]


def picture(name, file, wh, order, at=(0, 0), origin=(0, 0), active=True):
    o = {"name": name, "pos": rel(at, origin) if at != (0, 0) else [0, 0, 0],
         "sprite": {"image": art("second", file), "size": [2 * wh[0], 2 * wh[1]], "order": order}}
    if not active:
        o["active"] = False
    return o


def frames(stem, wh, order):
    return [picture("Frame %d" % i, "%s_%d.svg" % (stem, i), wh, order, active=i == 0) for i in range(3)]


def place(f):
    pic = f.picture_path(CELL)
    fish = pic + "/Fish"
    # The first sight of the bloody pattern arms the pattern rotor's give-up and puts the
    # blood in the CCTV monitor's fourth picture (both on the fourth floor).
    hint = f.add(CELL, obj("Fish Rotor Hint", at=(1365, 380), image=art("second", "fish_rotor_hint.svg"),
                           wh=(330, 220), order=3, active=False,
                           comps=[comp("FishTapePatternRotorHint", cctvGhost=CCTV_GHOST, cctvBlood=CCTV_BLOOD,
                                       patternRotorGiveUpButton=ROTOR_GIVE_UP)]), saved=True)
    # Clickable objects carry their pictures as children: a click area with a picture of its own
    # would win over the plaque's way in, whose click area has none.
    knife = f.add(CELL, obj("Fish Knife", at=(1399, 382), active=False, click=(330, 110), z=1,
                            comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Knife"))],
                            children=[picture("Picture", "fish_knife.svg", (330, 92), 4)]), saved=True)
    pupil_at = rel(PUPIL, FISH)
    tear = fish + "/Tear"
    f.add(CELL, obj("Fish", at=FISH, image=art("second", "fish.svg"), wh=(420, 230), order=5, children=[
        picture("Pupil", "fish_pupil.svg", (28, 28), 6, PUPIL, FISH),
        picture("Mouth Inside", "fish_mouth_inside.svg", (56, 30), 6, MOUTH_INSIDE, FISH),
        {"name": "Mouth", "pos": rel(HINGE, FISH), "children": [picture("Jaw", "fish_mouth.svg", (66, 40), 7, JAW, HINGE)]},
        {"name": "Tear", "active": False, "pos": rel(TEAR, FISH),
         "components": [comp("FishTear", tears=[tear + "/Frame %d" % i for i in range(3)], frameDelay=0.35)],
         "children": frames("fish_tear", (28, 90), 8)},
    ]), saved=True)
    f.saved.append(tear)
    pour = pic + "/Fish Coffee"
    f.add(CELL, obj("Fish Coffee", at=COFFEE, active=False,
                    comps=[comp("FishCoffee", coffee=[pour + "/Frame %d" % i for i in range(3)], frameDelay=0.4)],
                    children=frames("fish_coffee", (150, 140), 9)))
    ghosts = [f.add(CELL, obj("Fish Ghost Rising", at=(1520, 385), image=art("second", "fish_ghost_0.svg"),
                              wh=(140, 190), order=10, active=False)),
              f.add(CELL, obj("Fish Ghost Scare", at=(960, 570), image=art("second", "fish_ghost_1.svg"),
                              wh=(1120, 1020), order=60, active=False))]
    # The fish's own click area lies behind the plaque's way in (off inside the close-up) and behind the knife.
    f.add(CELL, obj("Fish Click", at=FISH, z=1.2, click=(420, 230), comps=[comp(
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
