"""The egg cup on the round table of 3rd-floor slot 3 ("3rd Table" -> "Egg Cup"):
the Egg goes into the cup, the Spoon cracks it; a daffodil grows out of the shell,
the bonsai beside it blossoms and a butterfly settles on it. Taking the Butterfly
retires the Spoon. Centres and sizes are the art's (third/layout.json, slot 3)."""
import art_layout
import kit
import museum_items
from kit import comp

FLOOR = "third"
CELL = "Slot 3"
TABLE_VIEW, VIEW = "3rd Table", "Egg Cup"
RETIRED_MESSAGE = 361
PICTURE = "third/slot3.svg"
SPROUT = (7, 95.5)          # where the daffodil starts, in its holder's frame (world units)
SPROUT_AT = art_layout.point(PICTURE, "Daffodil Sprout")   # ... which is the crack of the shell
GROW_TIME = 1.2
# Drawn smaller than its picture, so that the whole flower stays inside the cup's close-up.
DAFFODIL_SCALE = 0.62
DAFFODIL_AT = (480, 613)
FLIP_FRAME = 0.3


def place(f):
    pic = f.picture_path(CELL)
    whole = f.add(CELL, kit.drawn_obj("Egg Whole", PICTURE, "egg_whole.svg", 6, active=False), saved=True)
    cracked = f.add(CELL, kit.drawn_obj("Egg Cracked", PICTURE, "egg_cracked.svg", 6, active=False), saved=True)
    # The daffodil hangs in a holder whose point SPROUT is the crack, so it grows out of the shell.
    hx, hy = kit.local(*SPROUT_AT)
    holder = [hx - SPROUT[0], hy - SPROUT[1]]
    fx, fy = kit.local(*DAFFODIL_AT)
    blossom = f.add(CELL, kit.drawn_obj("Bonsai Blossom", PICTURE, "egg_tree_2.svg", 5, active=False), saved=True)
    tree_at = art_layout.sprite(PICTURE, "egg_tree_0.svg")[0]   # the flip-book's frames share one place
    flipbook = pic + "/Bonsai Flipbook"
    frames = [flipbook + "/Frame %d" % i for i in range(3)]
    f.add(CELL, kit.obj("Bonsai Flipbook", at=tree_at, active=False, comps=[
        comp("EggTree", trees=frames + [blossom], delayTime=GROW_TIME, frameDelay=FLIP_FRAME)],
        children=[{"name": "Frame %d" % i, "pos": [0, 0, 0], "active": i == 0,
                   "sprite": kit.drawn_sprite(PICTURE, "egg_tree_%d.svg" % i, 5)} for i in range(3)]), saved=True)
    f.saved.extend(frames)
    f.add(CELL, {"name": "Daffodil Holder", "pos": holder + [0], "children": [
        {"name": "Daffodil", "active": False, "pos": [fx - holder[0], fy - holder[1], 0],
         "scale": [DAFFODIL_SCALE, DAFFODIL_SCALE, 1], "sprite": kit.drawn_sprite(PICTURE, "daffodil.svg", 5),
         "components": [comp("OnEnableObjectOnOff", onObjects=[flipbook])]}]})
    daffodil = pic + "/Daffodil Holder/Daffodil"
    f.saved.append(daffodil)
    flying = f.add(CELL, kit.drawn_obj("Butterfly Flying", PICTURE, "butterfly_flying.svg", 8, active=False), saved=True)
    # The resting butterfly is the pick-up; it lies behind the ways in of the table and the cup.
    retire = []
    for view in (TABLE_VIEW, VIEW):
        retire += [comp("OnClickTextPrint", nowPosition=view, textNumber=RETIRED_MESSAGE, textTime=3),
                   comp("RemoveItem", nowPosition=view, itemString="Spoon",
                        itemImage=museum_items.image_path("Spoon"))]
    rest = f.add(CELL, kit.drawn_obj("Butterfly", PICTURE, "butterfly_rest.svg", 8, click=(70, 50), z=2, active=False,
                                     comps=retire + [dict(comp("GetItem", sfxNumber=3, printItemString=False),
                                                          **museum_items.fields("Butterfly"))]), saved=True)
    cup = art_layout.way(PICTURE, "Cup")
    f.add(CELL, kit.obj("Cup", at=cup["at"], click=cup["size"], z=2, comps=[
        comp("EggCup", nowPosition=VIEW, eggs=[whole, cracked], daffodilDelayTime=0.6, daffodil=daffodil,
             growTime=GROW_TIME, beforeButterflyDelayTime=0.4, butterflys=[flying, rest], butterflyTime=1.2,
             afterButterflyDelayTime=0.25)]))
