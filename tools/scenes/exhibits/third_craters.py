"""The craters of the moon ("Moon"): the new-moon token is carried into craters
0, 1, 2, ... in turn and waxes a phase at each; a wrong crater turns it back to
the new moon, and at the seventh it comes up as the Full moon (a pick-up). The
Monocle used on a crater is dipped in and comes back from crater 9 as the Ring,
from any other crater unchanged. The craters' click areas and the sprites are the art's (third/layout.json)."""
import art_layout
import kit
import museum_items
from kit import comp

FLOOR = "third"
CELL = "Moon"
VIEW = "Moon"
PICTURE = "third/moon.svg"
CRATERS = [art_layout.way(PICTURE, "Crater %d" % i) for i in range(13)]   # click centre and size
TRUE_CRATER = art_layout.answer("third", "true crater")   # ringed on the chart
SHALLOW = 12
TOKEN_AT, TOKEN_SIZE = art_layout.sprite(PICTURE, "carrier_stage_0.svg")   # every phase is drawn there
DROP_RANGE = 140  # world units: 70 design pixels either way
DIP = dict(delayTime1=0.2, moveDownTime=0.45, moveUpTime=0.6, upDelayTime=0.35)
MASK = (180, 110)  # design pixels below a crater's centre that hide a dipping token
LIFT = 125  # world units above a crater's centre where a dip ends (the item group rests there)


def place(f):
    pic = f.picture_path(CELL)
    # A crater's mask is the ground in front of it: a copy of the moon's own picture, cut to the
    # strip below the crater's centre, drawn over whatever sinks into it.
    masks = []
    for i, crater in enumerate(CRATERS):
        x, y = crater["at"]
        masks.append(f.add(CELL, kit.obj("Crater Mask %d" % i, at=(x, y + MASK[1] / 2), active=False,
                                         clip=kit.size(*MASK), children=[
                                             {"name": "Ground", "pos": kit.rel(960 - x, 540 - y - MASK[1] / 2),
                                              "sprite": kit.sprite(kit.art("third", "moon.svg"), 1920, 1080, 4)}])))
    # The monocle's dip: a group that rests where the true crater brings it up.
    tx, ty = kit.local(*CRATERS[TRUE_CRATER]["at"])
    group = pic + "/Dipped Monocle"
    f.add(CELL, {"name": "Dipped Monocle", "active": False, "pos": [tx, ty + LIFT, 0.4], "children": [
        {"name": "Monocle", "pos": [0, 0, 0], "click": {"size": kit.size(60, 60)},
         "sprite": kit.drawn_sprite(PICTURE, "crater_monocle.svg", 3),
         "components": [dict(comp("GetItem", sfxNumber=3, activeOffGameObject=False, offObjects=[group]),
                             **museum_items.fields("Monocle"))]},
        {"name": "Ring", "active": False, "pos": [0, 0, 0], "click": {"size": kit.size(60, 66)},
         "sprite": kit.drawn_sprite(PICTURE, "crater_ring.svg", 3),
         "components": [dict(comp("GetItem", sfxNumber=3, activeOffGameObject=False, offObjects=[group]),
                             **museum_items.fields("Ring"))]}]}, saved=True)
    f.saved.extend([group + "/Monocle", group + "/Ring"])
    craters = []
    for i, crater in enumerate(CRATERS):
        craters.append(f.add(CELL, kit.obj("Crater %d" % i, at=crater["at"], click=crater["size"], z=1,
                                           comps=[comp("CraterPuzzleCrater", nowPosition=VIEW, itemString="Monocle",
                                                       objects=group, glasses=group + "/Monocle",
                                                       ring=group + "/Ring", mask=masks[i], mortar=i == SHALLOW,
                                                       trueCrater=i == TRUE_CRATER, **DIP)])))
    # The token: eight phases under one carrier; the full moon is its own pick-up.
    token = pic + "/Moon Token"
    phases = [token + "/Phase %d" % k for k in range(8)]
    children = []
    for k in range(8):
        o = {"name": "Phase %d" % k, "pos": [0, 0, -0.2 if k == 7 else 0],
             "sprite": kit.drawn_sprite(PICTURE, "carrier_stage_%d.svg" % k, 2)}
        if k:
            o["active"] = False
        if k == 7:
            o["click"] = {"size": kit.size(*TOKEN_SIZE)}
            o["components"] = [dict(comp("GetItem", sfxNumber=3), **museum_items.fields("Full moon"))]
        children.append(o)
    f.add(CELL, kit.obj("Moon Token", at=TOKEN_AT, click=(96, 96), z=0.5, children=children, comps=[
        comp("CraterPuzzleObjects", objects=phases, craters=craters, dropRange=DROP_RANGE, masks=masks,
             returnMoveTime=0.35, steamManager="steamManager", mobilePosControlX=0, mobilePosControlY=110,
             **DIP)]))
    f.saved.extend(phases)
