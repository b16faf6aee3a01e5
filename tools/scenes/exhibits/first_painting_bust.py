"""Three first-floor exhibits that each take one item.

- "Dress Painting" (its own cell, at the end of "1st Corridor"): the Feather
  goes into the lady's hat; the picture colours in, the spider climbs off the
  frame, the painted pigeon moves, and the Gold bead goes into the inventory.
- "Bust" (slot 1): the Gold bead into the forehead socket opens the mouth,
  where the Gold coin lies.
- The rose glass bottle on "1st Table 2" (slot 3): Water makes a rose grow in
  it; the rose is picked up as the Flower.

Clickables inside a close-up carry no picture of their own and lie behind the
close-up's way in (z 1): in the main view the way in answers, in the close-up
(where its click area is off) they do. See docs/museum/first.md.
"""
import art_layout
import kit
import museum_items
from kit import comp, rel

FLOOR = "first"


def picture(name, image, order, wh=None, dx=0, dy=0, active=True):
    """A picture child, drawn at `wh` design pixels (by default the size it was drawn at)."""
    o = {"name": name, "pos": rel(dx, dy), "sprite": kit.sprite(image, *(wh or kit.drawn_size(image)), order)}
    if not active:
        o["active"] = False
    return o


def dress_painting(f):
    cell = "Dress Painting"
    pic = f.picture_path(cell)
    at = art_layout.points("first/dress_painting.svg")
    colour = f.add(cell, kit.obj("Colour", at=at["Colour"], image=kit.art("first", "dress_painting_colour.svg"), order=2, active=False), saved=True)
    plume = f.add(cell, kit.obj("Plume", at=at["Plume"], image=kit.art("first", "dress_plume.svg"),
                                order=3, active=False), saved=True)
    # The painted pigeon: in the lower corner before, on the lady's fan after.
    pigeon_before = f.add(cell, kit.obj("Painted Pigeon", at=at["Painted Pigeon"], image=kit.art("first", "dress_pigeon.svg"), order=4), saved=True)
    pigeon_after = f.add(cell, kit.obj("Painted Pigeon Moved", at=at["Painted Pigeon Moved"],
                                       image=kit.art("first", "dress_pigeon.svg"), order=4,
                                       active=False), saved=True)
    # The spider hangs from the frame on its thread; it climbs 190 px up and rests at the top.
    thread = f.add(cell, {"name": "Spider Thread", "pos": kit.local(*at["Spider Thread"]) + [0],
                          "sprite": kit.sprite("art/ui/white.svg", 2, 182, 5, color=[0.86, 0.86, 0.86, 0.7])},
                   saved=True)
    spider = f.add(cell, kit.obj("Spider", at=at["Spider"], image=kit.art("first", "dress_spider.svg"),
                                 order=6), saved=True)
    spider_top = f.add(cell, kit.obj("Spider At The Top", at=at["Spider At The Top"], image=kit.art("first", "dress_spider.svg"), order=6, active=False), saved=True)
    gold_bead = museum_items.fields("Gold bead")
    canvas = art_layout.way("first/dress_painting.svg", "Canvas")
    f.add(cell, kit.obj("Canvas", at=canvas["at"], click=canvas["size"], comps=[
        comp("DressPainting", nowPosition=cell, needItemString="Feather", itemName=gold_bead["itemName"],
             itemImage=gold_bead["itemImage"], colorPaints=[colour, plume], delayTime1=1.0,
             spiders=[spider, thread, spider_top], spiderMoveTime=1.5,
             pigeons=[pigeon_before, pigeon_after])]))
    assert pic


def bust(f):
    cell, view = "Slot 1", "Bust"
    pic = f.picture_path(cell)
    at = art_layout.points("first/slot1.svg")
    socket = art_layout.way("first/slot1.svg", "Bead Socket")
    bead = f.add(cell, kit.obj("Gold Bead", at=socket["at"], image=kit.art("first", "gold_bead.svg"),
                               order=6, active=False), saved=True)
    # The closed mouth is drawn in the bust; its marker is where the open mouth starts from.
    closed = f.add(cell, kit.obj("Mouth Closed", at=at["Bust Mouth Closed"]), saved=True)
    mx, my = at["Bust Mouth Open"]
    opened = f.add(cell, kit.obj("Mouth Open", at=(mx, my), image=kit.art("first", "bust_mouth_open.svg"), order=6, active=False), saved=True)
    empty = f.add(cell, kit.obj("Mouth Empty", at=(mx, my)), saved=True)
    coin = f.add(cell, kit.obj("Gold Coin", at=(mx, my + 2), click=(56, 50), z=1, active=False,
                               comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Gold coin"))],
                               children=[picture("Picture", kit.art("storage", "coin_gold.svg"), 7, wh=(30, 30))]), saved=True)
    f.add(cell, kit.obj("Bead Socket", at=socket["at"], click=socket["size"], z=1, comps=[
        comp("Bust", nowPosition=view, goldBead=bead, mouthOpenDelayTime=0.5, mouths=[closed, opened],
             mouthSFX="audio/named/bust_mouth.ogg", mouthOpenTime=1.0, goldCoins=[empty, coin])]))
    assert pic


def rose_bottle(f):
    cell, view = "Slot 3", "1st Table 2"
    bx, by = art_layout.point("first/slot3.svg", "Rose Bottle")
    # The glass stays on the table; the bottle's click area goes when the rose is in it.
    f.add(cell, kit.obj("Rose Bottle Glass", at=(bx, by), image=kit.art("first", "rose_bottle.svg"), order=5))
    rose = f.add(cell, kit.obj("Rose", at=(bx, by - 70), click=(90, 150), z=1, active=False,
                               comps=[comp("GetItem", sfxNumber=3, **museum_items.fields("Flower"))],
                               children=[picture("Picture", kit.art("first", "rose.svg"), 4)]), saved=True)
    f.add(cell, kit.obj("Rose Bottle", at=(bx, by), click=(120, 260), z=1, comps=[
        comp("RoseGlassBottle", nowPosition=view, rose=rose, falseText="@firstfloor.rose_bottle_empty")]),
        saved=True)


def place(f):
    dress_painting(f)
    bust(f)
    rose_bottle(f)
