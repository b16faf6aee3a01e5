"""The bookcase in the CCTV room ("Bookcase"): seven books out of order. Click one
and it lifts, click another and the two change places; in rainbow order the
bookcase takes its solved form, the books in order and a power socket uncovered
at the left: the laptop's power. See docs/museum/cctv.md, Bookcase."""
import art_layout
from kit import art, comp, obj, size

FLOOR = "fourth"
CELL = "Bookcase"
VIEW = "Bookcase"
PICTURE = "cctv/bookcase.svg"

# Book i of the art stands in place i at the start; a book takes its place's click area.
START = art_layout.answer("cctv", "book start")   # the colour (= the place it belongs in) of the book in each place
BOOKS = [art_layout.sprite(PICTURE, "book_%d.svg" % i) for i in range(len(START))]
PLACES = [art_layout.way(PICTURE, "Book %d" % i) for i in range(len(START))]
SHELF_AT = BOOKS[3][0]           # place 3, the middle of the row
LIFT = 40                        # design px a picked book rises


def place(f):
    pic = f.picture_path(CELL)
    puzzle = pic + "/Bookcase Puzzle"
    manager = pic + "/Bookcase Manager"
    books = []
    for i, colour in enumerate(START):
        (x, y), wh = BOOKS[i]
        assert tuple(PLACES[i]["at"]) == (x, y), "book %d's click area is not centred on the book" % i
        books.append({"name": "Book %d" % i, "pos": [2 * (x - SHELF_AT[0]), -2 * (y - SHELF_AT[1]), 0],
                      "sprite": {"image": art("cctv", "book_%d.svg" % i), "size": size(*wh), "order": 5},
                      "click": {"size": size(*PLACES[i]["size"])},
                      "components": [comp("BookcasePuzzle", manager=manager, nowPosition=VIEW,
                                          correctIndex=colour, currentIndex=i)]})
    f.add(CELL, obj("Bookcase Puzzle", at=SHELF_AT, children=books), saved=True)
    at, wh = art_layout.sprite(PICTURE, "bookcase_solved.svg")
    solved = f.add(CELL, obj("Bookcase Solved", at=at, image=art("cctv", "bookcase_solved.svg"),
                             wh=wh, order=5, active=False), saved=True)
    f.add(CELL, obj("Bookcase Manager", comps=[comp(
        "BookcasePuzzleManager", books=[puzzle + "/" + b["name"] for b in books], raiseY=2 * LIFT, dropTime=0.3,
        bookcases=[puzzle, solved])]))
