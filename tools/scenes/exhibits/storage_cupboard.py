"""The doll cupboard of storage slot 0: four symbol dials under its glazed
doors. Set to moon, star, fish, heart they open the doors, and the teddy bear
can be taken from the bottom shelf.
"""
import art_layout
from kit import art, comp, drawn, local, rel, size
import museum_items
import museum_layout

FLOOR = "storage"

CELL = "Slot 0"
DIALS_VIEW = "Doll Cupboard Password"
OPEN_VIEW = "Doll Cupboard"
# The opened cupboard's framing is the close-up's own (museum_layout).
OPEN_FRAME = next(e["frame"] for e in museum_layout.ENTRIES[FLOOR] if e["view"] == OPEN_VIEW)
from exhibits.second_shadow import EASY_MODE_BUTTON  # noqa: E402

SYMBOLS = ["moon", "star", "heart", "bell", "fish", "leaf"]  # the rolling order of every dial
START = "bell"
PICTURE = "storage/slot0.svg"
DOORS_AT = art_layout.point(PICTURE, "Cupboard Doors")
TEDDY_AT = art_layout.point(PICTURE, "Teddy Bear")
ANSWER = art_layout.answer("second", "shadow order")   # the shadows on the second floor's shadow hall wall


def place(f):
    P = f.picture_path(CELL)
    dials_zoom = P + "/" + DIALS_VIEW
    open_zoom = P + "/" + OPEN_VIEW
    assert f.find_child(CELL, DIALS_VIEW) and f.find_child(CELL, OPEN_VIEW), "the cupboard's ways in are missing"
    # The dial rail's way in is hidden once the cupboard is open.
    if dials_zoom not in f.saved:
        f.saved.append(dials_zoom)

    p = local(*DOORS_AT)
    f.add(CELL, {"name": "Cupboard Doors Closed", "pos": [p[0], p[1], 0],
                 "sprite": drawn(art("storage", "doll_cupboard_doors.svg"), 3)}, saved=True)
    # The teddy bear sits behind the doors, on the bottom shelf: it is part of the opened cupboard.
    teddy = f.add(CELL, {"name": "Cupboard Doors Open", "active": False, "pos": [p[0], p[1], 0],
                         "sprite": drawn(art("storage", "doll_cupboard_doors_open.svg"), 3),
                         "children": [{"name": "Teddy bear", "pos": rel(TEDDY_AT[0] - DOORS_AT[0], TEDDY_AT[1] - DOORS_AT[1], 1),
                                       "click": {"size": size(120, 120)},
                                       "components": [comp("GetItem", sfxNumber=3,
                                                           **museum_items.fields("Teddy bear"))],
                                       "children": [{"name": "Picture", "pos": [0, 0, 0],
                                                     "sprite": drawn(art("storage", "teddy_bear.svg"), 
                                                                      4)}]}]},
                  saved=True) + "/Teddy bear"
    f.saved.append(teddy)

    manager = P + "/Cupboard Lock"
    dials = []
    for d in range(4):
        dial = art_layout.way(PICTURE, "Dial %d" % d)
        p = local(*dial["at"])
        path = P + "/Dial %d" % d
        dials.append(path)
        symbols = []
        for s in SYMBOLS:
            o = {"name": s.capitalize(), "pos": [0, 0, 0],
                 "sprite": drawn(art("storage", "dial_symbol_%s.svg" % s), 5)}
            if s != START:
                o["active"] = False
            symbols.append(o)
        f.add(CELL, {"name": "Dial %d" % d, "pos": [p[0], p[1], 1], "click": {"size": size(*dial["size"])},
                     "components": [comp("DollCupboardMatchPassword", nowPosition=DIALS_VIEW,
                                         numbers=[path + "/" + o["name"] for o in symbols], moveY=29,
                                         moveTime=0.3, passwordManager=manager)],
                     "children": symbols})
        f.saved.extend(path + "/" + o["name"] for o in symbols)
    # Its precondition is the lock itself, which is always there: a code set early is never
    # left waiting for a re-check.
    f.add(CELL, {"name": "Cupboard Lock", "components": [comp(
        "DollCupboardPasswordManager",
        answers=[dials[d] + "/" + s.capitalize() for d, s in enumerate(ANSWER)],
        ifOnClear=manager, buttons=dials, moveTime=0.3, clearDelayTime=0.6, changeNowPosition=OPEN_VIEW,
        ChangeBG=P, changeBGPosX=OPEN_FRAME[0], changeBGPosY=OPEN_FRAME[1], changeBGScale=OPEN_FRAME[2],
        doors=[P + "/Cupboard Doors Closed", P + "/Cupboard Doors Open"], zooms=[dials_zoom, open_zoom],
        shadowExhibitEazyModeButton=EASY_MODE_BUTTON)]})
