"""Inside the moon sheep's mouth ("Sheep's Mouth", entered at the rabbit's head in
"Rabbit Mortar"). Each tooth types its letter into the message line and the uvula
wipes it; A BLUE OWL SINGS typed on a clean line solves it: the view goes back to
the mortar, where a sheep comes up out of the plain, and the way into the mouth
closes. The hint (a blue owl singing, drawn in the throat) is shown by the haunted
doll's scene: its object is HINT below. Centres are the art's (docs/museum/third.md)."""
import kit
from kit import comp

import exhibits.third_mortar as mortar

FLOOR = "third"
CELL = "Sheep's Mouth"
VIEW = "Sheep's Mouth"
HINT = "Owl Hint"   # Third Floor/Sheep's Mouth/Picture/Owl Hint
UPPER = [((600, 255.1), "A"), ((720, 245), "B"), ((840, 239), "L"), ((960, 237), "U"), ((1080, 239), "E"),
         ((1200, 245), "O"), ((1320, 255.1), "W")]
LOWER = [((660, 841.3), "S"), ((780, 848.8), "I"), ((900, 852.5), "N"), ((1020, 852.5), "G"), ((1140, 848.8), " "),
         ((1260, 841.3), "E")]
SPACE_MARK = "_"   # what the space tooth shows
TOOTH = (100, 148)




def place(f):
    pic = f.picture_path(CELL)
    moon = f.picture_path(mortar.CELL)
    clear = f.add(CELL, kit.obj("Mouth Solved", active=False), saved=True)
    f.add(CELL, kit.obj(HINT, at=(985, 580), image=kit.art("third", "sheep_mouth_hint.svg"), wh=(210, 200), order=2,
                        active=False), saved=True)
    way_in = moon + "/Sheep's Mouth"
    f.saved.append(way_in)
    typing = dict(nowPosition=VIEW, clear=clear, delayTime1=0.5, delayTime2=0.3,
                  sheeps=[way_in, moon + "/" + mortar.RISING], sheepMoveY=mortar.RISE, sheepMoveTime=1.6,
                  mortar=moon + "/" + mortar.MORTAR, keyCard=moon + "/" + mortar.STANDING)
    # Each tooth hangs from its root (the upper row's top edge, the lower row's bottom edge) so it
    # wobbles about it; its letter is a label on the tooth.
    for row, teeth, upper in (("Upper", UPPER, True), ("Lower", LOWER, False)):
        for i, ((x, y), letter) in enumerate(teeth):
            half = TOOTH[1] / 2
            root_y = y - half if upper else y + half
            to_centre = kit.rel(0, y - root_y)
            f.add(CELL, kit.obj("Tooth %s %d" % (row, i), at=(x, root_y), z=1, children=[
                {"name": "Picture", "pos": to_centre, "sprite": kit.sprite(kit.art("third", "tooth_%s_%d.svg" % (row.lower(), i)),
                                                                           TOOTH[0], TOOTH[1], 3)},
                {"name": "Letter", "pos": kit.rel(0, y - root_y + (12 if upper else -12)),
                 "text": {"size": 44, "box": kit.size(80, 60), "order": 4, "color": "#3a2a3a", "align": "center",
                          "value": SPACE_MARK if letter == " " else letter}}],
                comps=[comp("TeethText", addText=letter, **typing),
                       comp("TeethShake", nextTooth_UpTrue_DownFalse=upper, nowPosition=VIEW)]))
            f.find_child(CELL, "Tooth %s %d" % (row, i))["click"] = {"size": kit.size(92, 140), "offset": to_centre[:2]}
    # The uvula hangs from the back of the throat at (960, 380).
    top = (960, 380)
    to_centre = kit.rel(0, 456 - top[1])
    f.add(CELL, kit.obj("Uvula", at=top, z=1, children=[
        {"name": "Picture", "pos": to_centre, "sprite": kit.sprite(kit.art("third", "uvula.svg"), 68, 160, 3)}],
        comps=[comp("UvulaText", nowPosition=VIEW, clear=clear),
               comp("Uvula", nowPosition=VIEW, leftMoves=[9, 12, 4], rightMoves=[-18, -7], moveTimes=[0.1, 0.2, 0.16,
                                                                                                       0.12, 0.08])]))
    f.find_child(CELL, "Uvula")["click"] = {"size": kit.size(80, 160), "offset": to_centre[:2]}
