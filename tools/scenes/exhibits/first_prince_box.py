"""The little prince box on "1st Table 1" (first-floor slot 3).

Click the box: it opens and a toy sheep rises out of it. Its head is sewn
shut until the Scissors cut the stitches (message 4 without them); then a
click tips the head back about the neck and a pigeon rises out of its back.
The pigeon coos at the first click and flies to the end of the table at the
second, and the egg it sat on is left behind. Taking the Egg also puts the
Scissors away (their last use), with a message.

Drawing order, back to front: pigeon, egg, sheep body, sheep head, box, so
that the sheep rises out of the box and the pigeon out of the sheep. The
click areas carry no picture and lie behind the table's way in, nearest
first: egg, pigeon, sheep, box. See docs/museum/first.md, slot 3.
"""
import art_layout
import kit
import museum_items
from kit import comp, rel

FLOOR = "first"
CELL = "Slot 3"
VIEW = "1st Table 1"
RETIRED_MESSAGE = 251

BOX_AT = art_layout.point("first/slot3.svg", "Prince Box")
SHEEP_AT = (BOX_AT[0], BOX_AT[1] - 100)   # risen out of the box
NECK = (-24, -6)            # the head's pivot, from the sheep's centre
HEAD = (-12, -8)            # the head's centre, from the pivot
PIGEON_AT = (585, 404)      # on the sheep's back
LANDING = (690, 578)        # on the table, beside the box


def sprite_obj(name, file, order, wh=None, at=(0, 0), active=True, **extra):
    """A picture object, drawn at `wh` design pixels (by default the size it was drawn at)."""
    image = kit.art("first", file)
    o = {"name": name, "pos": rel(*at), "sprite": kit.sprite(image, *(wh or kit.drawn_size(image)), order)}
    if not active:
        o["active"] = False
    o.update(extra)
    return o


def place(f):
    pic = f.picture_path(CELL)
    box_closed = f.add(CELL, kit.obj("Prince Box Closed", at=BOX_AT, image=kit.art("first", "prince_box_closed.svg"), order=7), saved=True)
    box_open = f.add(CELL, kit.obj("Prince Box Open", at=BOX_AT, image=kit.art("first", "prince_box_open.svg"), order=7, active=False), saved=True)

    # The pigeon: the component sits on the parent of its four pictures.
    pigeon = pic + "/Prince Pigeon"
    poses = ["Resting", "Cooing", "Flying", "Landed"]
    landing = (LANDING[0] - PIGEON_AT[0], LANDING[1] - PIGEON_AT[1])
    pigeon_obj = kit.obj("Prince Pigeon", at=PIGEON_AT, click=(90, 70), z=0.6, active=False, comps=[
        comp("TheLittlePrinceBoxPigeon", nowPosition=VIEW, pigeons=[pigeon + "/" + p for p in poses],
             targetPos=rel(*landing)[:2], flyTime=1.2, egg=pic + "/Egg")],
        children=[sprite_obj("Resting", "pigeon.svg", 3),
                  sprite_obj("Cooing", "pigeon_coo.svg", 3, active=False),
                  sprite_obj("Flying", "pigeon_flying.svg", 9, active=False),
                  sprite_obj("Landed", "pigeon.svg", 3, at=landing, active=False)])
    f.add(CELL, pigeon_obj, saved=True)
    f.saved.extend(pigeon + "/" + p for p in poses)

    # The egg it sat on. Taking it retires the Scissors: the message first, the scissors out,
    # then the egg in (so that it always finds a free slot).
    scissors = "Scissors"
    f.add(CELL, kit.obj("Egg", at=(PIGEON_AT[0], PIGEON_AT[1] + 12), click=(60, 64), z=0.4, active=False, comps=[
        comp("OnClickTextPrint", nowPosition=VIEW, textNumber=RETIRED_MESSAGE, textTime=3),
        comp("RemoveItem", nowPosition=VIEW, itemString=scissors, itemImage=museum_items.image_path(scissors)),
        dict(comp("GetItem", sfxNumber=3, printItemString=False), **museum_items.fields("Egg"))],
        children=[sprite_obj("Picture", "egg.svg", 4, wh=(40, 47))]), saved=True)

    # The sheep, its head upright (sewn shut) and tipped back about the neck.
    sheep = pic + "/Sheep"
    head_up, head_back = sheep + "/Head", sheep + "/Head Tipped"
    f.add(CELL, kit.obj("Sheep", at=SHEEP_AT, click=(120, 120), z=0.8, active=False, comps=[
        comp("TheLittlePrinceBoxSheep", nowPosition=VIEW, stitchMarks=head_up + "/Stitches", itemString="Scissors",
             heads=[head_up, head_back], headRotateTime=0.6, delayTime=0.3, pigeon=pigeon,
             pigeonMoveY=140, pigeonMoveTime=1.0),
        comp("OnEnableObjectOnOff", onObjects=[box_open], offObjects=[box_closed])],
        children=[sprite_obj("Body", "prince_sheep_body.svg", 5),
                  {"name": "Head", "pos": rel(*NECK), "children": [
                      sprite_obj("Picture", "prince_sheep_head.svg", 6, at=HEAD),
                      sprite_obj("Stitches", "prince_stitches.svg", 6, at=HEAD)]},
                  {"name": "Head Tipped", "pos": rel(*NECK), "euler": [0, 0, -135], "active": False, "children": [
                      sprite_obj("Picture", "prince_sheep_head.svg", 6, at=HEAD)]}]), saved=True)
    f.saved.extend([head_up, head_up + "/Stitches", head_back])

    f.add(CELL, kit.obj("Prince Box", at=BOX_AT, click=(150, 90), z=1, comps=[
        comp("TheLittlePrinceBox", nowPosition=VIEW, sheep=sheep, delayTime=0.3, sheepMoveY=140,
             sheepMoveTime=1.0)]))
