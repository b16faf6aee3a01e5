"""The wax figures of "3rd Exhibition Hall 2": the Extension cord goes into
the floor socket, then each arm steps down, out, up, out at a click. With
the eight arms as the photograph on the back wall shows them, the monocle
drops from the second figure's eye and swings on its chain: "Wax Figure
Monocle" gives the Monocle. After the haunted doll a carving knife sits in
the third figure's coat ("Wax Figure Body Knife")."""
import kit
import museum_items
from kit import art, comp

FLOOR = "third"
CELL = "Hall 2"
VIEW = "3rd Exhibition Hall 2"
KNIFE = "Wax Knife"           # shown by the haunted doll
MONOCLE_PIVOT = (800, 420)    # the chain's top
# Arm pictures per figure and side: (file part, centre, size) for down, out, up.
ARM = {"l": [("down", (350.2, 524.2), (87.7, 232.3)), ("ext", (277, 440), (234, 64)), ("up", (340, 357.9), (108, 228.2))],
       "r": [("down", (489.8, 524.2), (87.7, 232.3)), ("ext", (563, 440), (234, 64)), ("up", (500, 357.9), (108, 228.2))]}
FIGURE_STEP = 340             # design px between the figures
CLICK = {"l": 302, "r": 538}  # the arms' click centres (figure 0), y 500, 140 x 220


def path(f, name):
    return "%s/%s" % (f.picture_path(CELL), name)


def place(f):
    pic = f.picture_path(CELL)
    cord = f.add(CELL, kit.obj("Cord", at=(1370, 860), image=art("third", "wax_cord.svg"), wh=(560, 80), order=4,
                               active=False), saved=True)
    f.add(CELL, kit.obj("Floor Socket", at=(1630, 840), click=(90, 60), comps=[
        comp("UseItem", nowPosition=VIEW, itemString="Extension cord", trueOnObjects=[cord],
             trueOffObjects=[pic + "/Floor Socket"])]), saved=True)
    in_eye = f.add(CELL, kit.obj("Monocle In Eye", at=(776, 392), image=art("third", "monocle_on.svg"), wh=(40, 100),
                                 order=7), saved=True)
    # The swing turns about the chain's top; at rest (a quarter turn) the monocle hangs straight down.
    swing = kit.obj("Monocle Swing", at=MONOCLE_PIVOT, active=False, comps=[comp("WaxFigureMonocleRotate")], children=[
        {"name": "Monocle", "pos": [-108, 0, 1], "euler": [0, 0, -90], "click": {"size": kit.size(40, 116)},
         "components": [comp("GetItem", sfxNumber=3, offObjects=[pic + "/Monocle Swing"],
                             **museum_items.fields("Monocle"))],
         "children": [{"name": "Picture", "pos": [0, 0, 0],
                       "sprite": kit.sprite(art("third", "monocle_hanging.svg"), 40, 116, 7)}]}])
    swing_path = f.add(CELL, swing, saved=True)
    f.saved.append(swing_path + "/Monocle")
    f.add(CELL, kit.obj("Wax Figures", comps=[comp("WaxFigureManager", monocles=[in_eye, swing_path],
                                                     electricWire=cord)]))
    for n in range(4):
        dx = n * FIGURE_STEP
        for side in "lr":
            arms = []
            for i, (pose, (x, y), wh) in enumerate(ARM[side]):
                arms.append(f.add(CELL, kit.obj("Wax %d %s %s" % (n, side.upper(), pose), at=(x + dx, y),
                                                image=art("third", "wax_%d_%s_%s.svg" % (n, side, pose)), wh=wh,
                                                order=5, active=(i == 0)), saved=True))
            # Behind the close-ups' ways in (whose centres are free of arms) and behind the fallen
            # monocle, which swings across the second figure's right arm.
            f.add(CELL, kit.obj("Wax %d %s Arm" % (n, side.upper()), at=(CLICK[side] + dx, 500), click=(140, 220), z=1.2,
                                comps=[comp("WaxFigure", waxFigureManager=pic + "/Wax Figures", nowPosition=VIEW,
                                            waxFigureNumber=n, leftArm=side == "l", rightArm=side == "r", arms=arms,
                                            monocleImage=in_eye)]))
    # The knife lies behind the coat's way in (z 1): from the hall a click opens the close-up first.
    # A click area wins over any without a picture, so the knife's picture is a child of its own.
    f.add(CELL, kit.obj(KNIFE, at=(1136, 534), click=(100, 80), z=1, active=False,
                        comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Carving knife"))],
                        children=[{"name": "Picture", "pos": [0, 0, 0],
                                   "sprite": kit.sprite(art("third", "wax_knife.svg"), 100, 80, 7)}]), saved=True)
