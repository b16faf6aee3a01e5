"""The bookcase in the CCTV room ("Bookcase"): seven books out of order. Click one
and it lifts, click another and the two change places; in rainbow order the
bookcase takes its solved form, the books in order and a power socket uncovered
at the left: the laptop's power. See docs/museum/cctv.md, Bookcase."""
from kit import art, comp, obj

FLOOR = "fourth"
CELL = "Bookcase"
VIEW = "Bookcase"

# Place i of the shelf is centred on x 582 + 96 i (design px), the books stand with
# their picture's centre at y 601; book i of the art stands in place i at the start.
START = [3, 0, 5, 1, 6, 2, 4]   # the colour (= the place it belongs in) of the book in each place
SHELF_AT = (870, 601)            # place 3, the middle of the row
PLACE_STEP = 96
LIFT = 40                        # design px a picked book rises


def place(f):
    pic = f.picture_path(CELL)
    puzzle = pic + "/Bookcase Puzzle"
    manager = pic + "/Bookcase Manager"
    books = []
    for i, colour in enumerate(START):
        books.append({"name": "Book %d" % i, "pos": [2 * PLACE_STEP * (i - 3), 0, 0],
                      "sprite": {"image": art("cctv", "book_%d.svg" % i), "size": [176, 644], "order": 5},
                      "click": {"size": [176, 600]},
                      "components": [comp("BookcasePuzzle", manager=manager, nowPosition=VIEW,
                                          correctIndex=colour, currentIndex=i)]})
    f.add(CELL, obj("Bookcase Puzzle", at=SHELF_AT, children=books), saved=True)
    solved = f.add(CELL, obj("Bookcase Solved", at=(880, 480), image=art("cctv", "bookcase_solved.svg"),
                             wh=(1080, 560), order=5, active=False), saved=True)
    f.add(CELL, obj("Bookcase Manager", comps=[comp(
        "BookcasePuzzleManager", books=[puzzle + "/" + b["name"] for b in books], raiseY=2 * LIFT, dropTime=0.3,
        bookcases=[puzzle, solved])]))
