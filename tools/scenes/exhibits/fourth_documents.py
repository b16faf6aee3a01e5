"""The curator's desk papers ("Desk Documents") and the investigation board's
photograph ("Investigation Board", fourth-floor slot 2).

The three papers lie in a pile; pressing one brings it to the top and it can be
slid about the desk top. They carry the flower pot's three orders. The board's
photograph opens over the close-up and a click anywhere closes it again; it is a
look, not a state, so it is not saved (a save with it open would leave it over
the main view). See docs/museum/fourth.md."""
import art_layout
from kit import art, comp, local, obj, size, sprite

FLOOR = "fourth"
CELL = "Desk Documents"
BOARD_CELL = "Slot 2"
BOARD_VIEW = "Investigation Board"
PICTURE = "fourth/desk_documents.svg"
BOARD = "fourth/slot2.svg"

# (file, centre, size) in design px; the list is the pile from the bottom up.
PAPERS = [("document_%d.svg" % d,) + art_layout.sprite(PICTURE, "document_%d.svg" % d) for d in range(3)]
# The papers stay wholly inside the desk top's gold border (x0, y0, x1, y1).
DESK = art_layout.point(PICTURE, "Desk Top Left") + art_layout.point(PICTURE, "Desk Bottom Right")

# The opened photograph fills the board's close-up: centred on the screen, drawn at the
# size the close-up's scale shrinks it back to.
PHOTO_AT = [art_layout.whole(v) for v in local(*art_layout.screen_centre(BOARD, BOARD_VIEW))]   # world units
PHOTO_SCALE = art_layout.frame(BOARD, BOARD_VIEW)[2]
PHOTO_WH = tuple(art_layout.whole(v / PHOTO_SCALE) for v in art_layout.sprite(BOARD, "investigation_picture.svg")[1])
CLOSE_WH = tuple(art_layout.whole(v / PHOTO_SCALE) for v in (1920, 1080))   # the whole screen
PHOTOGRAPH = art_layout.way(BOARD, "Investigation Photograph")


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
    f.add(BOARD_CELL, obj("Investigation Photograph", at=PHOTOGRAPH["at"], z=1, click=PHOTOGRAPH["size"], comps=[comp(
        "InvestigationBoardZoom", nowPosition=BOARD_VIEW, pictureZoom=close, picture=photo)]))
    f.add(BOARD_CELL, {"name": "Investigation Picture", "active": False, "pos": PHOTO_AT + [0],
                       "sprite": sprite(art("fourth", "investigation_picture.svg"), *PHOTO_WH, order=9)})
    # The close click covers the close-up, in front of everything of the slot.
    f.add(BOARD_CELL, {"name": "Investigation Picture Close", "active": False, "pos": PHOTO_AT + [-3],
                       "click": {"size": size(*CLOSE_WH)},
                       "components": [comp("InvestigationBoardZoomOut", nowPosition=BOARD_VIEW, pictures=[photo])]})
