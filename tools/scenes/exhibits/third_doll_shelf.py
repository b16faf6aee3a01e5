"""The doll sorting shelf of "3rd Exhibition Hall 1". The Teddy bear goes
into the empty place (row 2, column 0; it counts as eye kind 1); then two
dolls swap at a time. Brass studs mark the places that keep their doll. When
every row, column and corner square holds each eye kind once, the glass
lock opens and the plush doll on top can be looked at ("Unique Plush
Doll"); the Carving knife cuts its seam open on the tear marks (2719).
The start, the studs and the answer are the art's own tables (third_dolls.py);
the places, their click areas and the pictures' sizes are its layout
(third/layout.json)."""
import os
import sys

import art_layout
import kit
import museum_items
from kit import comp

sys.path.insert(0, os.path.join(kit.ROOT, "assets", "art", "museum"))
sys.path.insert(0, os.path.join(kit.ROOT, "assets", "art", "museum", "third"))
import third_dolls as third_art  # noqa: E402

FLOOR = "third"
CELL = "Hall 1"
VIEW = "Doll Sorting Shelf"
PLUSH_VIEW = "Unique Plush Doll"
PICTURE = "third/hall1.svg"
LIFT = 30            # world units a picked doll rises
DOLL_Y = 4           # a doll's resting local y in its place (2 px above the place's centre)
KNIFE_RETIRED_MESSAGE = 520
TEDDY_Y = 10


def answers(start, locked, limit=2):
    """The arrangements of the shelf's dolls that meet the rule, up to `limit` (None: the teddy, kind 1)."""
    kinds = [[1 if k is None else k for k in row] for row in start]
    left = {k: 0 for k in range(1, 5)}
    for r in range(4):
        for c in range(4):
            if (r, c) not in locked:
                left[kinds[r][c]] += 1
    grid = [[kinds[r][c] if (r, c) in locked else 0 for c in range(4)] for r in range(4)]
    found = []

    def fits(r, c, k):
        return all(grid[r][j] != k for j in range(4) if j != c) and all(grid[i][c] != k for i in range(4) if i != r) and \
            all(grid[i][j] != k for i in range(r // 2 * 2, r // 2 * 2 + 2) for j in range(c // 2 * 2, c // 2 * 2 + 2)
                if (i, j) != (r, c))

    def fill(at):
        if len(found) >= limit:
            return
        if at == 16:
            found.append([row[:] for row in grid])
            return
        r, c = divmod(at, 4)
        if (r, c) in locked:
            if fits(r, c, grid[r][c]):
                fill(at + 1)
            return
        for k in range(1, 5):
            if left[k] and fits(r, c, k):
                grid[r][c], left[k] = k, left[k] - 1
                fill(at + 1)
                grid[r][c], left[k] = 0, left[k] + 1
    fill(0)
    return found


def place(f):
    found = answers(third_art.SHELF_START, third_art.SHELF_LOCKED)
    assert found == [third_art.SHELF_SOLUTION], "the shelf's studs must leave exactly its one drawn answer: %s" % found
    pic = f.picture_path(CELL)
    plush_way = f.find_child(CELL, PLUSH_VIEW)
    assert plush_way is not None, "the layout lost the plush doll's way in"
    teddy = None
    slots = []
    for r in range(4):
        for c in range(4):
            name = "Shelf Slot %d%d" % (r, c)
            kind = third_art.SHELF_START[r][c]
            if kind is None:
                doll = {"name": "Teddy Bear", "active": False, "pos": [0, TEDDY_Y, 0],
                        "sprite": kit.drawn_sprite(PICTURE, "teddy_bear.svg", 5),
                        "components": [comp("Doll", eyeType=1, baseLocalY=TEDDY_Y)]}
                teddy = "%s/%s/Teddy Bear" % (pic, name)
            else:
                doll = {"name": "Doll", "pos": [0, DOLL_Y, 0],
                        "sprite": kit.drawn_sprite(PICTURE, "shelf_doll_%d%d.svg" % (r, c), 5),
                        "components": [comp("Doll", eyeType=kind, baseLocalY=DOLL_Y)]}
            area = art_layout.way(PICTURE, name)
            slots.append(kit.obj(name, at=area["at"], click=area["size"], z=1,
                                 comps=[comp("ShelfSlot", nowPosition=VIEW, row=r, col=c,
                                             isLocked=(r, c) in third_art.SHELF_LOCKED,
                                             teddyBearSlolt=kind is None, manager=pic + "/Doll Shelf")],
                                 children=[doll]))
    slot_paths = []
    for s in slots:
        s["components"][0]["teddyBear"] = teddy
        slot_paths.append(f.add(CELL, s))
    f.saved.append(teddy)
    closed = f.add(CELL, kit.drawn_obj("Shelf Glass", PICTURE, "shelf_glass_closed.svg", 6), saved=True)
    opened = f.add(CELL, kit.drawn_obj("Shelf Glass Open", PICTURE, "shelf_glass_open.svg", 6, active=False,
                                       comps=[comp("DollsShelfOpened", manager=pic + "/Doll Shelf")]), saved=True)
    f.add(CELL, kit.obj("Doll Shelf", comps=[comp("DollsShelfManager", allSlots=slot_paths, lift=LIFT,
                                                  glassLocks=[closed, opened], moveTime=0.6,
                                                  doolZoom=pic + "/" + PLUSH_VIEW)]))
    # The plush doll's seam and what the knife opens, inside "Unique Plush Doll" (behind its way in).
    # The seam cut open retires the Carving knife: it has no use left.
    tears = f.add(CELL, kit.drawn_obj("Plush Tear Marks", PICTURE, "plush_tear_marks.svg", 8, active=False, comps=[
        comp("RetireItem", itemString="Carving knife", textNumber=KNIFE_RETIRED_MESSAGE,
             itemImage=museum_items.image_path("Carving knife"), textTime=3)]), saved=True)
    f.add(CELL, kit.drawn_obj("Plush Doll", PICTURE, "plush_doll.svg", 6))
    stitches_at = art_layout.sprite(PICTURE, "plush_stitches.svg")[0]
    f.add(CELL, kit.obj("Plush Stitches", at=stitches_at, click=(90, 60), z=1, comps=[
        comp("DollStitchMarks", nowPosition=PLUSH_VIEW, itemString="Carving knife", tearMarks=tears)], children=[
        {"name": "Picture", "pos": [0, 0, 0], "sprite": kit.drawn_sprite(PICTURE, "plush_stitches.svg", 7)}]),
          saved=True)
