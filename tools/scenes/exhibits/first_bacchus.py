"""Bacchus in "1st Exhibition Hall 1": the four things he holds (a bouquet of
four blossoms, the wine glass, the fruit bowl, the bottle), his ageing face
with the speech bubble of counts, the scare with blood on the screen after the
seventh wrong try, and the coffee filter lowered on its string at the clear.

Every click area of the exhibit lies inside the close-up "Bacchus": they are
plain click areas (no picture of their own) one unit behind the way into the
close-up, so in the hall a click on the statue zooms in, and in the close-up
(where that way in is switched off) the statue's pieces take the clicks.
"""
import art_layout
import kit
import museum_items
from kit import local

FLOOR = "first"
CELL = "Hall 1"
VIEW = "Bacchus"

PICTURE = "first/hall1.svg"
FACE = art_layout.point(PICTURE, "Bacchus Face")
FLOWER_HEADS = [art_layout.point(PICTURE, "Bacchus Flower %d" % k) for k in range(4)]
GLASS = art_layout.point(PICTURE, "Bacchus Glass")
FRUIT = art_layout.point(PICTURE, "Bacchus Fruit")
BOTTLE = art_layout.point(PICTURE, "Bacchus Bottle")
BUBBLE = art_layout.point(PICTURE, "Bacchus Bubble")
COUNTS = [art_layout.point(PICTURE, "Bacchus Count %s" % row) for row in ("Right", "Similar", "Wrong")]
FILTER = art_layout.point(PICTURE, "Coffee Filter")
# The close-up's framing (P (840, 450), scale 2 on screen around (840, 565)): the point of the
# hall picture at the centre of the screen, and the picture's size that fills the screen.
SCREEN_CENTRE = (900, 437.5)
SCREEN_SIZE = (960, 540)

# Liquids rise from the bottom of the glass and the bottle with their fixed start, rise and growth
# (glass: start (0, 22) scale (100, 0) -> (0, 36) scale (100, 30); bottle: (0, -77.22) scale
# (130, 0) -> (0, -38) scale (130, 80)). Each sits in a holder stretched so that the full liquid
# fills the drawn bowl: holder offset y, holder scale y, and the liquid picture's size.
GLASS_LIQUID = dict(holder_y=-58.6, stretch=2.571, size=[0.92, 0.933], end=[0, 36, 0], scale=[100, 30])
BOTTLE_LIQUID = dict(holder_y=39.29, stretch=2.2959, size=[0.8, 0.98], end=[0, -38, 0], scale=[130, 80])


def art(file):
    return kit.art("first", file)


def sprite_obj(name, image, order, wh=None, pos=None, active=True, **extra):
    """A picture object, drawn at `wh` design pixels (by default the size it was drawn at)."""
    o = {"name": name, "sprite": kit.sprite(art(image), *(wh or kit.drawn_size(art(image))), order)}
    if pos is not None:
        o["pos"] = pos
    if not active:
        o["active"] = False
    o.update(extra)
    return o


def click_obj(name, at, wh, comps, children=None, active=True):
    """A click area without a picture, one unit behind the ways in of the hall."""
    p = local(*at)
    o = {"name": name, "pos": [p[0], p[1], 1], "click": {"size": kit.size(*wh)}, "components": comps}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def liquid_holder(kind, geometry):
    liquids = []
    for i in range(4):
        o = {"name": "Liquid %d" % i, "pos": list(geometry["end"]), "scale": list(geometry["scale"]),
             "sprite": {"image": art("bacchus_%s_%d.svg" % (kind, i)), "size": list(geometry["size"]), "order": 6}}
        if i != 3:
            o["active"] = False
        liquids.append(o)
    return {"name": "Liquids", "pos": [0, geometry["holder_y"], 0], "scale": [1, geometry["stretch"]],
            "children": liquids}


def place(f):
    pic = f.picture_path(CELL)
    manager = f.add(CELL, {"name": "Bacchus Manager", "components": [kit.comp("BacchusPuzzleManager")]})

    # The face: seven ageing steps, the scare face and the clear face, one shown at a time.
    faces = [sprite_obj("Face %d" % i, "bacchus_face_%d.svg" % i, 6, pos=[0, 0, 0], active=i == 0)
             for i in range(7)]
    faces += [sprite_obj("Face Fail", "bacchus_face_fail.svg", 6, pos=[0, 0, 0], active=False),
              sprite_obj("Face Clear", "bacchus_face_clear.svg", 6, pos=[0, 0, 0], active=False)]
    p = local(*FACE)
    face_set = f.add(CELL, {"name": "Bacchus Faces", "pos": [p[0], p[1], 0], "children": faces})
    face_paths = ["%s/Face %d" % (face_set, i) for i in range(7)]
    fail_face, clear_face = face_set + "/Face Fail", face_set + "/Face Clear"
    f.saved.extend(face_paths + [fail_face, clear_face])

    common = dict(puzzleManager=manager, nowPosition=VIEW, clearFace=clear_face)

    # The bouquet: all four blossoms show; the chosen one is large and upright (scale 0.5), the
    # others small (0.3). Flower 3 is chosen at the start.
    flowers = []
    for i, at in enumerate(FLOWER_HEADS):
        chosen = i == 3
        blossom = sprite_obj("Blossom", "bacchus_flower_%d.svg" % i, 6, wh=(180, 180), pos=[0, 0, -1],
                             scale=[0.5, 0.5] if chosen else [0.3, 0.3], rot=0 if chosen else 90)
        flowers.append(click_obj("Flower %d" % i, at, (70, 70),
                                 [kit.comp("BacchusFlower", flowerManager=pic + "/Bacchus Flowers", flowerNumber=i,
                                           **common)], children=[blossom]))
    bouquet = f.add(CELL, {"name": "Bacchus Flowers", "children": flowers,
                           "components": [kit.comp("BacchusFlowerManager",
                                                   flowers=["%s/Bacchus Flowers/Flower %d/Blossom" % (pic, i)
                                                            for i in range(4)],
                                                   flowerColliders=["%s/Bacchus Flowers/Flower %d" % (pic, i)
                                                                    for i in range(4)],
                                                   flowerChangeTime=0.3)]})
    flower_clicks = ["%s/Flower %d" % (bouquet, i) for i in range(4)]

    glass = f.add(CELL, click_obj("Bacchus Glass", GLASS, (90, 130), [
        kit.comp("BacchusWineGlass", liquids=["%s/Bacchus Glass/Liquids/Liquid %d" % (pic, i) for i in range(4)],
                 liquidTime=0.3, **common)],
        children=[sprite_obj("Glass", "bacchus_glass.svg", 7, pos=[0, 0, -1]),
                  liquid_holder("glass", GLASS_LIQUID)]))
    bottle = f.add(CELL, click_obj("Bacchus Bottle", BOTTLE, (80, 170), [
        kit.comp("BacchusBottle", liquids=["%s/Bacchus Bottle/Liquids/Liquid %d" % (pic, i) for i in range(4)],
                 liquidTime=0.3, **common)],
        children=[sprite_obj("Bottle", "bacchus_bottle.svg", 7, pos=[0, 0, -1]),
                  liquid_holder("bottle", BOTTLE_LIQUID)]))
    # Fruits change at a scale of 0.8: their pictures are drawn 1 / 0.8 the size of the bowl's.
    fruits = [sprite_obj("Fruit %d" % i, "bacchus_fruit_%d.svg" % i, 6, wh=(200, 137.5), pos=[0, 0, -1],
                         scale=[0.8, 0.8], active=i == 3) for i in range(4)]
    fruit = f.add(CELL, click_obj("Bacchus Fruit", FRUIT, (160, 110), [
        kit.comp("BacchusFruit", fruits=["%s/Bacchus Fruit/Fruit %d" % (pic, i) for i in range(4)],
                 changeSchale=0.1, changeTime=0.15, **common)], children=fruits))

    # The speech bubble (its signs are drawn on it) with the three counts, and the blood over the
    # close-up; failSfxNumber 30 is the low bell and shadowy swell.
    bubble = f.add(CELL, dict(sprite_obj("Bacchus Bubble", "bacchus_bubble.svg", 20, active=False),
                              pos=local(*BUBBLE) + [0]))
    rows = {}
    for row, at in zip(["Right", "Similar", "Wrong"], COUNTS):
        rows[row] = [f.add(CELL, dict(sprite_obj("Count %s %d" % (row, d), "bacchus_count_%d.svg" % d, 21,
                                                 active=False), pos=local(*at) + [0]))
                     for d in range(5)]
    bloods = [f.add(CELL, dict(sprite_obj("Screen Blood %d" % i, file, 40, wh=SCREEN_SIZE, active=False),
                               pos=local(*SCREEN_CENTRE) + [0]))
              for i, file in enumerate(["screen_blood.svg", "screen_blood_1.svg", "screen_blood_2.svg"])]

    # The coffee filter: hidden until the clear lowers it. The clear starts it at local height 85
    # and lets it down to where it hangs; its frame puts that start above the top of the close-up.
    fx, fy = local(*FILTER)
    drop_y = 795
    filt = kit.comp("GetItem", sfxNumber=3, **museum_items.fields("Coffee filter"))
    drop = f.add(CELL, {"name": "Coffee Filter Drop", "pos": [fx, drop_y, 0], "children": [
        {"name": "Coffee Filter", "active": False, "pos": [0, fy - drop_y, 1], "click": {"size": kit.size(120, 100)},
         "components": [filt],
         "children": [sprite_obj("String", "coffee_filter_hanging.svg", 8, pos=[0, 460, -1])]}]})
    coffee_filter = drop + "/Coffee Filter"
    f.saved.append(coffee_filter)

    # The face submits. During the scare its own click area and every input's are off.
    face = pic + "/Bacchus Face"
    f.add(CELL, click_obj("Bacchus Face", FACE, (140, 160), [kit.comp(
        "BacchusFace", puzzleManager=manager, nowPosition=VIEW, faces=face_paths, failFace=fail_face,
        clearFace=clear_face, bubble=bubble, bubbleSigns=[], RightNumberImages=rows["Right"],
        SimilarNumberImages=rows["Similar"], WrongNumbersImages=rows["Wrong"],
        selectObjects=[face] + flower_clicks + [glass, fruit, bottle],
        coffeeFilter=coffee_filter, coffeeFilterMoveTime=1.5, failSfxNumber=30, failDelayTime1=1.0,
        screenBloodDelayTime=0.4, failDelayTime2=1.0, bloodFadeOutTime=1.5, screenBloods=bloods)]))
