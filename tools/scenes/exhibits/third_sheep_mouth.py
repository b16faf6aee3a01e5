"""Inside the moon sheep's mouth ("Sheep's Mouth", entered at the rabbit's head in
"Rabbit Mortar"). Each tooth types its letter into the message line and the uvula
wipes it; A BLUE OWL SINGS typed on a clean line solves it: the view goes back to
the mortar, where a sheep comes up out of the plain, and the way into the mouth
closes. The hint (a blue owl singing, drawn in the throat) is placed and shown by
the haunted doll's scene (exhibits/third_haunted_doll.py, OWL). The teeth, the uvula and their click areas
are where the art drew them (third/layout.json)."""
import art_layout
import kit
from kit import comp

import exhibits.third_mortar as mortar

FLOOR = "third"
CELL = "Sheep's Mouth"
VIEW = "Sheep's Mouth"
PICTURE = "third/sheep_mouth.svg"
UPPER = "ABLUEOW"   # the teeth's letters, left to right
LOWER = "SING E"
SPACE_MARK = "_"   # what the space tooth shows


def place(f):
    pic = f.picture_path(CELL)
    moon = f.picture_path(mortar.CELL)
    clear = f.add(CELL, kit.obj("Mouth Solved", active=False), saved=True)
    way_in = moon + "/Sheep's Mouth"
    f.saved.append(way_in)
    typing = dict(nowPosition=VIEW, clear=clear, delayTime1=0.5, delayTime2=0.3,
                  sheeps=[way_in, moon + "/" + mortar.RISING], sheepMoveY=mortar.RISE, sheepMoveTime=1.6,
                  mortar=moon + "/" + mortar.MORTAR, keyCard=moon + "/" + mortar.STANDING)
    # Each tooth hangs from its root (the upper row's top edge, the lower row's bottom edge) so it
    # wobbles about it; its letter is a label on the tooth.
    for row, teeth, upper in (("Upper", UPPER, True), ("Lower", LOWER, False)):
        for i, letter in enumerate(teeth):
            file = "tooth_%s_%d.svg" % (row.lower(), i)
            (x, y), (_, h) = art_layout.sprite(PICTURE, file)
            y = kit.tenth(y)   # the rows are drawn on curves
            root_y = y - h / 2 if upper else y + h / 2
            to_centre = kit.rel(0, y - root_y)
            f.add(CELL, kit.obj("Tooth %s %d" % (row, i), at=(x, root_y), z=1, children=[
                {"name": "Picture", "pos": to_centre, "sprite": kit.drawn_sprite(PICTURE, file, 3)},
                {"name": "Letter", "pos": kit.rel(0, y - root_y + (12 if upper else -12)),
                 "text": {"size": 44, "box": kit.size(80, 60), "order": 4, "color": "#3a2a3a", "align": "center",
                          "value": SPACE_MARK if letter == " " else letter}}],
                comps=[comp("TeethText", addText=letter, **typing),
                       comp("TeethShake", nextTooth_UpTrue_DownFalse=upper, nowPosition=VIEW)]))
            area = art_layout.way(PICTURE, "Tooth %s %d" % (row, i))
            f.find_child(CELL, "Tooth %s %d" % (row, i))["click"] = {
                "size": kit.size(*area["size"]), "offset": kit.rel(area["at"][0] - x, kit.tenth(area["at"][1]) - root_y)[:2]}
    # The uvula hangs from the back of the throat.
    top = art_layout.point(PICTURE, "Uvula Top")
    centre = art_layout.sprite(PICTURE, "uvula.svg")[0]
    f.add(CELL, kit.obj("Uvula", at=top, z=1, children=[
        {"name": "Picture", "pos": kit.rel(centre[0] - top[0], centre[1] - top[1]),
         "sprite": kit.drawn_sprite(PICTURE, "uvula.svg", 3)}],
        comps=[comp("UvulaText", nowPosition=VIEW, clear=clear),
               comp("Uvula", nowPosition=VIEW, leftMoves=[9, 12, 4], rightMoves=[-18, -7], moveTimes=[0.1, 0.2, 0.16,
                                                                                                       0.12, 0.08])]))
    area = art_layout.way(PICTURE, "Uvula")
    f.find_child(CELL, "Uvula")["click"] = {"size": kit.size(*area["size"]),
                                            "offset": kit.rel(area["at"][0] - top[0], area["at"][1] - top[1])[:2]}
