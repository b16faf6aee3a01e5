"""The egg cup on the round table of 3rd-floor slot 3 ("3rd Table" -> "Egg Cup"):
the Egg goes into the cup, the Spoon cracks it; a daffodil grows out of the shell,
the bonsai beside it blossoms and a butterfly settles on it. Taking the Butterfly
retires the Spoon. Centres are the art's (docs/museum/third.md, slot 3)."""
import kit
import museum_items
from kit import comp

FLOOR = "third"
CELL = "Slot 3"
TABLE_VIEW, VIEW = "3rd Table", "Egg Cup"
RETIRED_MESSAGE = 361
SPROUT = (7, 95.5)          # where the daffodil starts, in its holder's frame (world units)
SPROUT_AT = (480, 660)      # ... which is the crack of the shell, in design pixels
GROW_TIME = 1.2
DAFFODIL_SCALE = 0.62
TREE = ((640, 653), (88, 134))  # the bonsai's flip-book frames: centre and size
FLIP_FRAME = 0.3




def place(f):
    pic = f.picture_path(CELL)
    whole = f.add(CELL, kit.obj("Egg Whole", at=(470, 634), image=kit.art("third", "egg_whole.svg"), wh=(68, 76), order=6,
                                active=False), saved=True)
    cracked = f.add(CELL, kit.obj("Egg Cracked", at=(464, 625), image=kit.art("third", "egg_cracked.svg"), wh=(100, 90), order=6,
                                  active=False), saved=True)
    # The daffodil hangs in a holder whose point SPROUT is the crack, so it grows out of the shell.
    hx, hy = kit.local(*SPROUT_AT)
    holder = [hx - SPROUT[0], hy - SPROUT[1]]
    # Drawn smaller than its picture, so that the whole flower stays inside the cup's close-up.
    fx, fy = kit.local(480, 613)
    blossom = f.add(CELL, kit.obj("Bonsai Blossom", at=TREE[0], image=kit.art("third", "egg_tree_2.svg"), wh=TREE[1],
                                  order=5, active=False), saved=True)
    flipbook = pic + "/Bonsai Flipbook"
    frames = [flipbook + "/Frame %d" % i for i in range(3)]
    f.add(CELL, kit.obj("Bonsai Flipbook", at=TREE[0], active=False, comps=[
        comp("EggTree", trees=frames + [blossom], delayTime=GROW_TIME, frameDelay=FLIP_FRAME)],
        children=[{"name": "Frame %d" % i, "pos": [0, 0, 0], "active": i == 0,
                   "sprite": kit.sprite(kit.art("third", "egg_tree_%d.svg" % i), TREE[1][0], TREE[1][1], 5)} for i in range(3)]), saved=True)
    f.saved.extend(frames)
    f.add(CELL, {"name": "Daffodil Holder", "pos": holder + [0], "children": [
        {"name": "Daffodil", "active": False, "pos": [fx - holder[0], fy - holder[1], 0],
         "scale": [DAFFODIL_SCALE, DAFFODIL_SCALE, 1], "sprite": kit.sprite(kit.art("third", "daffodil.svg"), 88, 166, 5),
         "components": [comp("OnEnableObjectOnOff", onObjects=[flipbook])]}]})
    daffodil = pic + "/Daffodil Holder/Daffodil"
    f.saved.append(daffodil)
    flying = f.add(CELL, kit.obj("Butterfly Flying", at=(482, 592), image=kit.art("third", "butterfly_flying.svg"), wh=(40, 34),
                                 order=8, active=False), saved=True)
    # The resting butterfly is the pick-up; it lies behind the ways in of the table and the cup.
    retire = []
    for view in (TABLE_VIEW, VIEW):
        retire += [comp("OnClickTextPrint", nowPosition=view, textNumber=RETIRED_MESSAGE, textTime=3),
                   comp("RemoveItem", nowPosition=view, itemString="Spoon",
                        itemImage=museum_items.image_path("Spoon"))]
    rest = f.add(CELL, kit.obj("Butterfly", at=(640, 650), image=kit.art("third", "butterfly_rest.svg"), wh=(60, 40), order=8,
                               click=(70, 50), z=2, active=False,
                               comps=retire + [dict(comp("GetItem", sfxNumber=3, printItemString=False),
                                                    **museum_items.fields("Butterfly"))]), saved=True)
    f.add(CELL, kit.obj("Cup", at=(470, 660), click=(110, 120), z=2, comps=[
        comp("EggCup", nowPosition=VIEW, eggs=[whole, cracked], daffodilDelayTime=0.6, daffodil=daffodil,
             growTime=GROW_TIME, beforeButterflyDelayTime=0.4, butterflys=[flying, rest], butterflyTime=1.2,
             afterButterflyDelayTime=0.25)]))
