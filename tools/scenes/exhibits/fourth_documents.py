"""The curator's desk papers ("Desk Documents") and the investigation board's
photograph ("Investigation Board", fourth-floor slot 2).

The three papers lie in a pile; pressing one brings it to the top and it can be
slid about the desk top. They carry the flower pot's three orders. The board's
photograph opens over the close-up and a click anywhere closes it again; it is a
look, not a state, so it is not saved (a save with it open would leave it over
the main view). See docs/museum/fourth.md."""
from kit import art, comp, local, obj

FLOOR = "fourth"
CELL = "Desk Documents"
BOARD_CELL = "Slot 2"
BOARD_VIEW = "Investigation Board"

# (file, centre, size) in design px; the list is the pile from the bottom up.
PAPERS = [("document_0.svg", (505, 376), (490, 352)),
          ("document_1.svg", (985, 526), (570, 392)),
          ("document_2.svg", (745, 746), (770, 372))]
DESK = (180, 120, 1560, 960)   # the papers stay wholly inside this (x0, y0, x1, y1)

# The opened photograph fills the board's close-up (it shows x 0..960, y 127..667 of the slot).
PHOTO_AT, PHOTO_WH = (480, 397), (504, 404)


def place(f):
    pic = f.picture_path(CELL)
    names = ["Document %d" % i for i in range(len(PAPERS))]
    for i, (file, at, wh) in enumerate(PAPERS):
        x0, y0 = local(DESK[0] + wh[0] / 2, DESK[3] - wh[1] / 2)
        x1, y1 = local(DESK[2] - wh[0] / 2, DESK[1] + wh[1] / 2)
        others = [pic + "/" + n for n in names if n != names[i]]
        f.add(CELL, obj(names[i], at=at, image=art("fourth", file), wh=wh, order=i, click=True, z=-i,
                        comps=[comp("DocumentDrag", minX=x0, maxX=x1, minY=y0, maxY=y1,
                                    other1=others[0], other2=others[1])]))

    board = f.picture_path(BOARD_CELL)
    photo = board + "/Investigation Picture"
    close = board + "/Investigation Picture Close"
    f.add(BOARD_CELL, obj("Investigation Photograph", at=(380, 445), z=1, click=(120, 90), comps=[comp(
        "InvestigationBoardZoom", nowPosition=BOARD_VIEW, pictureZoom=close, picture=photo)]))
    f.add(BOARD_CELL, obj("Investigation Picture", at=PHOTO_AT, image=art("fourth", "investigation_picture.svg"),
                          wh=PHOTO_WH, order=9, active=False))
    # The close click covers the close-up, in front of everything of the slot.
    f.add(BOARD_CELL, obj("Investigation Picture Close", at=(480, 397), z=-3, click=(960, 540), active=False,
                          comps=[comp("InvestigationBoardZoomOut", nowPosition=BOARD_VIEW, pictures=[photo])]))
