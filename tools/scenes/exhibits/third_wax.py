"""The wax figures of "3rd Exhibition Hall 2": the Extension cord goes into
the floor socket, then each arm steps down, out, up, out at a click. With
the eight arms as the photograph on the back wall shows them, the monocle
drops from the second figure's eye and swings on its chain: "Wax Figure
Monocle" gives the Monocle. After the haunted doll a carving knife sits in
the third figure's coat ("Wax Figure Body Knife"). Every place, size and click
area inside the hall is the art's (third/layout.json)."""
import art_layout
import kit
import museum_items
from kit import art, comp

FLOOR = "third"
CELL = "Hall 2"
VIEW = "3rd Exhibition Hall 2"
KNIFE = "Wax Knife"           # shown by the haunted doll
PICTURE = "third/hall2.svg"
MONOCLE_PIVOT = art_layout.point(PICTURE, "Monocle Chain Top")
POSES = ("down", "ext", "up")   # an arm's pictures, in the order a click steps through them


def arm_picture(name, n, side, pose, active):
    """An arm's picture where the art drew it (its box comes from the arm's angle)."""
    file = "wax_%d_%s_%s.svg" % (n, side, pose)
    at, wh = art_layout.sprite(PICTURE, file)
    return kit.obj(name, at=tuple(map(kit.tenth, at)), image=art("third", file), wh=tuple(map(kit.tenth, wh)),
                   order=5, active=active)


def path(f, name):
    return "%s/%s" % (f.picture_path(CELL), name)


def place(f):
    pic = f.picture_path(CELL)
    cord = f.add(CELL, kit.drawn_obj("Cord", PICTURE, "wax_cord.svg", 4, active=False), saved=True)
    socket = art_layout.way(PICTURE, "Floor Socket")
    f.add(CELL, kit.obj("Floor Socket", at=socket["at"], click=socket["size"], comps=[
        comp("UseItem", nowPosition=VIEW, itemString="Extension cord", trueOnObjects=[cord],
             trueOffObjects=[pic + "/Floor Socket"])]), saved=True)
    in_eye = f.add(CELL, kit.drawn_obj("Monocle In Eye", PICTURE, "monocle_on.svg", 7), saved=True)
    # The swing turns about the chain's top; at rest (a quarter turn) the monocle hangs straight down.
    (_, hang_y), hang_wh = art_layout.sprite(PICTURE, "monocle_hanging.svg")
    swing = kit.obj("Monocle Swing", at=MONOCLE_PIVOT, active=False, comps=[comp("WaxFigureMonocleRotate")], children=[
        {"name": "Monocle", "pos": [-2 * (hang_y - MONOCLE_PIVOT[1]), 0, 1], "euler": [0, 0, -90],
         "click": {"size": kit.size(*hang_wh)},
         "components": [comp("GetItem", sfxNumber=3, offObjects=[pic + "/Monocle Swing"],
                             **museum_items.fields("Monocle"))],
         "children": [{"name": "Picture", "pos": [0, 0, 0],
                       "sprite": kit.drawn_sprite(PICTURE, "monocle_hanging.svg", 7)}]}])
    swing_path = f.add(CELL, swing, saved=True)
    f.saved.append(swing_path + "/Monocle")
    f.add(CELL, kit.obj("Wax Figures", comps=[comp("WaxFigureManager", monocles=[in_eye, swing_path],
                                                     electricWire=cord)]))
    for n in range(4):
        for side in "lr":
            arms = []
            for i, pose in enumerate(POSES):
                arms.append(f.add(CELL, arm_picture("Wax %d %s %s" % (n, side.upper(), pose), n, side, pose, i == 0),
                                  saved=True))
            # Behind the close-ups' ways in (whose centres are free of arms) and behind the fallen
            # monocle, which swings across the second figure's right arm.
            area = art_layout.way(PICTURE, "Wax %d %s Arm" % (n, side.upper()))
            f.add(CELL, kit.obj("Wax %d %s Arm" % (n, side.upper()), at=area["at"], click=area["size"], z=1.2,
                                comps=[comp("WaxFigure", waxFigureManager=pic + "/Wax Figures", nowPosition=VIEW,
                                            waxFigureNumber=n, leftArm=side == "l", rightArm=side == "r", arms=arms,
                                            monocleImage=in_eye)]))
    # The knife lies behind the coat's way in (z 1): from the hall a click opens the close-up first.
    # A click area wins over any without a picture, so the knife's picture is a child of its own.
    knife_at, knife_wh = art_layout.sprite(PICTURE, "wax_knife.svg")
    f.add(CELL, kit.obj(KNIFE, at=knife_at, click=knife_wh, z=1, active=False,
                        comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Carving knife"))],
                        children=[{"name": "Picture", "pos": [0, 0, 0],
                                   "sprite": kit.drawn_sprite(PICTURE, "wax_knife.svg", 7)}]), saved=True)
