// The CCTV room's bookcase: a book lifts, the lifted one drops again, a
// second book swaps places with it, and the order completed by a swap
// solves the bookcase while the two books still fall.
#include <string>

#include "exhibit_staffroom_fixture.h"
#include "game/exhibits/fourthfloor/bookcase.h"

namespace {

// Three books at x -200, 0, 200, standing in places 1, 0, 2 (places 0 and 1 swapped).
std::string shelf(int place0, int place1, int place2) {
    auto book = [](int i, int x, int correct, int current) {
        return R"({"name": "Book )" + std::to_string(i) + R"(", "pos": [)" + std::to_string(x) +
               R"(, 0, 0], "click": {"size": [150, 300]}, "components": [{"type": "BookcasePuzzle",
               "manager": "Manager", "nowPosition": "Bookcase", "correctIndex": )" + std::to_string(correct) +
               R"(, "currentIndex": )" + std::to_string(current) + "}]}";
    };
    return R"({"name": "Puzzle", "children": [)" + book(0, -200, place0, 0) + "," + book(1, 0, place1, 1) + "," +
           book(2, 200, place2, 2) + R"(]},
      {"name": "Solved", "active": false},
      {"name": "Manager", "components": [{"type": "BookcasePuzzleManager", "raiseY": 40, "dropTime": 0.3,
         "books": ["Puzzle/Book 0", "Puzzle/Book 1", "Puzzle/Book 2"], "bookcases": ["Puzzle", "Solved"]}]})";
}

struct Bookcase : staffroom::Room {
    explicit Bookcase(const std::string& objects = shelf(1, 0, 2)) : staffroom::Room(objects) {
        gm->nowPosition = "Bookcase";
    }
    std::string book(int i) { return "Puzzle/Book " + std::to_string(i); }
    int place(int i) { return obj(book(i))->get<game::BookcasePuzzle>()->currentIndex; }
};

TEST(ExhibitFourthFloorBookcase, LiftDropAndSwap) {
    Bookcase b;
    b.h.click(b.book(0));
    EXPECT_FLOAT_EQ(b.y(b.book(0)), 40) << "the first click lifts the book";
    EXPECT_EQ(b.lastSound(), staffroom::sfx(1));
    // The lifted book clicked again drops back without any swap.
    b.h.click(b.book(0));
    b.h.seconds(0.4);
    EXPECT_FLOAT_EQ(b.y(b.book(0)), 0);
    EXPECT_FLOAT_EQ(b.x(b.book(0)), -200);
    EXPECT_EQ(b.place(0), 0);

    // Book 2 then book 1: they change places and both fall back to the shelf.
    b.h.click(b.book(2));
    b.h.click(b.book(1));
    EXPECT_FLOAT_EQ(b.x(b.book(2)), 0);
    EXPECT_FLOAT_EQ(b.x(b.book(1)), 200);
    EXPECT_EQ(b.place(2), 1);
    EXPECT_EQ(b.place(1), 2);
    EXPECT_GT(b.y(b.book(1)), 0);
    b.h.seconds(0.4);
    EXPECT_FLOAT_EQ(b.y(b.book(1)), 0);
    EXPECT_FLOAT_EQ(b.y(b.book(2)), 0);
    EXPECT_FALSE(b.shown("Solved"));

    // Out of its view a book does not answer.
    b.gm->nowPosition = "CCTV Room";
    b.h.click(b.book(0));
    EXPECT_FLOAT_EQ(b.y(b.book(0)), 0);
}

TEST(ExhibitFourthFloorBookcase, TheSwapThatCompletesTheOrderSolvesItWhileTheBooksFall) {
    Bookcase b;
    b.h.click(b.book(1));
    b.h.click(b.book(0));
    EXPECT_TRUE(b.shown("Solved")) << "the clear starts at once";
    EXPECT_FALSE(b.shown("Puzzle"));
    EXPECT_EQ(b.arrowsShown(), "");
    b.h.seconds(2.1);
    EXPECT_TRUE(b.backOnly());
    EXPECT_EQ(b.obj("Manager")->get<game::BookcasePuzzleManager>()->selected, nullptr);
}

TEST(ExhibitFourthFloorBookcase, AnOrderAlreadyRightIsFoundOnlyAfterASwap) {
    Bookcase b(shelf(0, 1, 2));
    b.h.seconds(0.5);
    EXPECT_FALSE(b.shown("Solved"));
    b.h.click(b.book(0));
    b.h.click(b.book(1));
    EXPECT_FALSE(b.shown("Solved"));
    b.h.seconds(0.4);
    b.h.click(b.book(1));
    b.h.click(b.book(0));
    EXPECT_TRUE(b.shown("Solved"));
}

}  // namespace
