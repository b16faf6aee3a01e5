// The doll sorting shelf: the teddy bear first, then swaps of two dolls at a
// time; studded places keep their doll; the rule (every row, column and
// corner square holds each eye kind once) opens the glass lock.
#include <array>
#include <string>

#include "engine/log.h"
#include "exhibit_firstfloor_fixture.h"
#include "game/exhibits/thirdfloor/doll_shelf.h"

namespace {

using Grid = std::array<std::array<int, 4>, 4>;
// One swap from the answer [[1,2,3,4],[3,4,1,2],[2,1,4,3],[4,3,2,1]]: (0,1) and (0,2) are exchanged.
// 0 is the teddy's empty place (it counts as kind 1). (0,0) and (2,1) carry studs.
const Grid kStart{{{1, 3, 2, 4}, {3, 4, 1, 2}, {2, 1, 4, 3}, {4, 3, 2, 0}}};
// Written into each slot and set as the current view, so both sides compare equal; a slot ignores
// taps in another view.
constexpr const char* kView = "Doll Sorting Shelf";

std::string slotName(int r, int c) { return "Slot " + std::to_string(r) + std::to_string(c); }

// Builds the sixteen slots from kStart, row 0 at the top and column 0 at the left: slot (3,3)
// lands at (-900 + 900, 600 - 900) = (0, -300). Slots are 300 apart and 250 wide, so a tap at a
// slot's middle hits no neighbour. With opened set, the glass starts open, as in a continued game.
std::string shelf(bool opened = false) {
    std::string out, all;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            int k = kStart[size_t(r)][size_t(c)];
            // Both studded places already hold kind 1, as they do in the answer, so the puzzle can
            // be finished without moving them.
            bool locked = (r == 0 && c == 0) || (r == 2 && c == 1);
            // The teddy's doll exists from the start but is inactive. Its eyeType is 1, not the 0
            // that marks its place in kStart, and each doll's pos y equals its baseLocalY, the
            // height it returns to when put down.
            std::string doll = k == 0 ? R"({"name": "Teddy", "active": false, "pos": [0, 6, 0], "sprite": {"size": [80, 80]},
                  "components": [{"type": "Doll", "eyeType": 1, "baseLocalY": 6}]})"
                                      : R"({"name": "Doll", "pos": [0, 4, 0], "sprite": {"size": [80, 80]},
                  "components": [{"type": "Doll", "eyeType": )" + std::to_string(k) + R"(, "baseLocalY": 4}]})";
            out += R"(,{"name": ")" + slotName(r, c) + R"(", "pos": [)" + std::to_string(-900 + 300 * c) + ", " +
                   std::to_string(600 - 300 * r) + R"(, 0], "click": {"size": [250, 250]},
              "components": [{"type": "ShelfSlot", "nowPosition": ")" + kView + R"(", "row": )" + std::to_string(r) +
                   R"(, "col": )" + std::to_string(c) + R"(, "isLocked": )" + (locked ? "true" : "false") +
                   R"(, "manager": "Shelf", "teddyBearSlolt": )" + (k == 0 ? "true" : "false") +
                   R"(, "teddyBear": "Slot 33/Teddy"}], "children": [)" + doll + "]}";
            all += std::string(all.empty() ? "" : ", ") + "\"" + slotName(r, c) + "\"";
        }
    out += R"(,{"name": "Glass Closed", "active": )" + std::string(opened ? "false" : "true") + R"(, "pos": [0, 0, 5]},
      {"name": "Glass Open", "active": )" + std::string(opened ? "true" : "false") + R"(, "pos": [0, 0, 5], "click": {"size": [10, 10]},
       "components": [{"type": "DollsShelfOpened", "manager": "Shelf"}]},
      {"name": "Plush Zoom", "active": false},
      {"name": "Shelf", "components": [{"type": "DollsShelfManager", "allSlots": [)" + all + R"(], "lift": 30,
        "glassLocks": ["Glass Closed", "Glass Open"], "moveTime": 0.5, "doolZoom": "Plush Zoom"}]})";
    return out;
}

struct Shelf {
    explicit Shelf(bool opened = false) : room(shelf(opened), {"Teddy bear", "Scissors"}) {
        room.gm->nowPosition = kView;
        // The shelf reads its two messages at indexes 400 and 401, so the list must be long enough
        // before they are filled.
        room.gm->textArr[0].text.resize(402);
        room.gm->textArr[0].text[400] = "One place is empty.";
        room.gm->textArr[0].text[401] = "A stud holds it.";
        // Borrowed from the room, which owns the component; it stays valid as long as the room
        // member does.
        manager = room.obj("Shelf")->get<game::DollsShelfManager>();
    }
    void tap(int r, int c) { room.click(slotName(r, c)); }
    // Looks the doll up through the grid, so after a swap it reports the doll now in that place,
    // not the one that began there. The place must not be empty.
    float dollY(int r, int c) { return manager->grid[size_t(r)][size_t(c)]->object().localPosition().y; }
    int eye(int r, int c) { return manager->GetEye(r, c); }
    // Needed before a test can swap anything: until the teddy sits in (3,3), a tap picks no doll.
    void placeTeddy() {
        room.pickAndHold("Teddy bear");
        tap(3, 3);
    }
    fftest::Room room;
    game::DollsShelfManager* manager = nullptr;
};

TEST(ExhibitThirdFloorDollShelf, OnlyTheTeddyBearInItsOwnPlaceWakesTheShelf) {
    Shelf s;
    s.tap(0, 1);
    // A selR of -1 means that no doll is chosen.
    EXPECT_EQ(s.manager->selR, -1) << "no doll moves before the teddy sits in its place";
    EXPECT_EQ(s.room.message(), "One place is empty.");
    s.room.pickAndHold("Scissors");
    s.tap(3, 3);
    EXPECT_FALSE(s.room.shown("Slot 33/Teddy"));
    EXPECT_EQ(s.room.held(), "Scissors");
    s.room.pickAndHold("Teddy bear");
    s.tap(0, 1);
    EXPECT_FALSE(s.room.shown("Slot 33/Teddy")) << "only its own place takes it";
    s.tap(3, 3);
    EXPECT_TRUE(s.room.shown("Slot 33/Teddy"));
    EXPECT_EQ(s.room.slotOf("Teddy bear"), -1) << "used up";
    EXPECT_EQ(s.eye(3, 3), 1) << "it counts as eye kind 1";
    // Elsewhere, or in another view, the shelf does not answer.
    s.room.gm->nowPosition = "3rd Exhibition Hall 1";
    // The teddy is in place and (0,1) has no stud, so the view is what makes this tap fail.
    s.tap(0, 1);
    EXPECT_EQ(s.manager->selR, -1);
}

TEST(ExhibitThirdFloorDollShelf, AStuddedPlaceIsNeitherPickedNorSwappedInto) {
    Shelf s;
    s.placeTeddy();
    s.tap(0, 0);
    EXPECT_EQ(s.manager->selR, -1) << "a studded doll cannot be picked";
    EXPECT_EQ(s.room.message(), "A stud holds it.");
    s.tap(0, 1);
    EXPECT_EQ(s.manager->selR, 0);
    EXPECT_EQ(s.manager->selC, 1);
    EXPECT_FLOAT_EQ(s.dollY(0, 1), 4 + 30) << "the picked doll rises";
    // The choice of (0,1) is still standing from the tap above, so each tap here is an attempted
    // swap into a studded place. Neither may disturb the choice or either eye kind.
    for (auto [r, c] : {std::pair{0, 0}, std::pair{2, 1}}) {
        s.tap(r, c);
        EXPECT_EQ(s.manager->selR, 0) << "the refused swap keeps the choice";
        EXPECT_EQ(s.eye(r, c), kStart[size_t(r)][size_t(c)]);
        EXPECT_EQ(s.eye(0, 1), 3);
    }
    s.tap(0, 1);
    EXPECT_EQ(s.manager->selR, -1);
    EXPECT_FLOAT_EQ(s.dollY(0, 1), 4) << "put back down";
}

TEST(ExhibitThirdFloorDollShelf, TheSwapThatMeetsTheRuleOpensTheGlassOnce) {
    Shelf s;
    s.placeTeddy();
    // A swap that keeps the rule broken: both dolls land at rest in the other place.
    s.tap(1, 0);
    s.tap(1, 1);
    EXPECT_EQ(s.eye(1, 0), 4);
    EXPECT_EQ(s.eye(1, 1), 3);
    EXPECT_FLOAT_EQ(s.dollY(1, 0), 4);
    // The doll object is moved under its new slot as well, so the grid and the object tree agree.
    EXPECT_EQ(s.manager->grid[1][0]->object().parent(), s.room.obj("Slot 10"));
    // Twice the moveTime of 0.5, so a glass that opened late would be noticed.
    s.room.h.seconds(1);
    EXPECT_TRUE(s.room.shown("Glass Closed"));
    s.tap(1, 0);
    s.tap(1, 1);  // back as it was
    s.tap(0, 1);
    s.tap(0, 2);
    // Exchanging the 3 at (0,1) with the 2 at (0,2) turns row 0 into 1, 2, 3, 4, which completes
    // the answer; the teddy counts as the last 1.
    EXPECT_FALSE(s.room.shown("Glass Closed"));
    EXPECT_TRUE(s.room.shown("Glass Open"));
    EXPECT_FALSE(s.room.clickable("Glass Open")) << "while it swings";
    EXPECT_FALSE(s.room.shown("Plush Zoom"));
    // Just past moveTime 0.5: the open glass takes clicks and the zoom object appears once the
    // swing is over.
    s.room.h.seconds(0.52);
    EXPECT_TRUE(s.room.clickable("Glass Open"));
    EXPECT_TRUE(s.room.shown("Plush Zoom"));
    // Afterwards the shelf keeps its dolls.
    s.tap(1, 0);
    EXPECT_EQ(s.manager->selR, -1);
}

TEST(ExhibitThirdFloorDollShelf, TheRuleWantsEveryRowColumnAndCornerSquare) {
    Shelf s;
    // Writes the eye kinds straight into the dolls, so ClearCheck can be tried on grids that no
    // swaps could reach. The teddy has not been placed here, yet its doll is already in the grid
    // and its kind is counted.
    auto set = [&](const Grid& g) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) s.manager->grid[size_t(r)][size_t(c)]->eyeType = g[size_t(r)][size_t(c)];
    };
    // Each failing grid breaks one part of the rule. In the second, the top left square is 1, 2,
    // 2, 3. In the third, column 2 reads 3, 1, 4, 1 while the rows and squares hold. In the
    // fourth, the 5 repeats nothing, so looking for duplicates alone would accept it.
    struct Case {
        const char* what;
        Grid grid;
        bool solved;
    } cases[] = {
        {"the answer", {{{1, 2, 3, 4}, {3, 4, 1, 2}, {2, 1, 4, 3}, {4, 3, 2, 1}}}, true},
        {"rows and columns, but not the corner squares", {{{1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}}}, false},
        {"a column twice", {{{1, 2, 3, 4}, {3, 4, 1, 2}, {2, 1, 4, 3}, {4, 3, 1, 2}}}, false},
        {"an eye kind outside 1..4", {{{1, 2, 3, 4}, {3, 4, 1, 2}, {2, 1, 4, 3}, {4, 3, 2, 5}}}, false},
    };
    for (const Case& c : cases) {
        set(c.grid);
        EXPECT_EQ(s.manager->ClearCheck(), c.solved) << c.what;
    }
}

TEST(ExhibitThirdFloorDollShelf, AContinuedGameWithTheGlassOpenShowsTheDollsInOrder) {
    Shelf s(true);  // the save slot's flags: the glass open at load
    // kStart itself breaks the rule, so a true result means that the dolls were rearranged while
    // loading.
    EXPECT_TRUE(s.manager->ClearCheck());
    EXPECT_EQ(s.eye(0, 0), 1) << "studded dolls stay";
    EXPECT_EQ(s.eye(2, 1), 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(s.manager->grid[size_t(r)][size_t(c)]->object().parent(), s.room.obj(slotName(r, c)));
}

TEST(ExhibitThirdFloorDollShelf, BadSlotsAreReportedAndLeaveTheirPlaceEmpty) {
    eng::log::setQuiet(true);
    // Cleared before the room is built, because the slots are reported during its loading and
    // older lines must not satisfy the searches below.
    eng::log::clear();
    std::string bad = R"(,{"name": "Stray", "components": [{"type": "ShelfSlot", "row": 4, "col": 0}]},
      {"name": "Shelf", "components": [{"type": "DollsShelfManager", "allSlots": ["Stray"]}]})";
    fftest::Room room(bad, {});
    std::string log;
    for (const std::string& l : eng::log::lines()) log += l + "\n";
    eng::log::setQuiet(false);
    // Row 4 is one past the last row, 3. The searched text must match the logged message letter
    // for letter, Korean included.
    EXPECT_NE(log.find("Slot Stray의 row/col 범위가 잘못됨"), std::string::npos) << log;
    EXPECT_NE(log.find("slots[0,0] 빈 칸입니다."), std::string::npos);
    // With the stray slot refused the grid has empty places, and the check must answer false for
    // them.
    EXPECT_FALSE(room.obj("Shelf")->get<game::DollsShelfManager>()->ClearCheck());
}

TEST(ExhibitThirdFloorDollShelf, TheKnifeOpensTheSeamAndIsKept) {
    std::string seam = R"(,{"name": "Stitches", "pos": [0, 0, 0], "click": {"size": [200, 200]},
        "components": [{"type": "DollStitchMarks", "nowPosition": "Unique Plush Doll", "itemString": "Carving knife",
                        "tearMarks": "Tears"}]},
      {"name": "Tears", "active": false})";
    fftest::Room room(seam, {"Carving knife", "Scissors"});
    room.gm->nowPosition = "Unique Plush Doll";
    room.pickAndHold("Scissors");
    room.click("Stitches");
    EXPECT_EQ(room.message(), fftest::kSewnShut);
    EXPECT_FALSE(room.shown("Tears"));
    room.pickAndHold("Carving knife");
    room.click("Stitches");
    EXPECT_TRUE(room.shown("Tears"));
    EXPECT_FALSE(room.shown("Stitches"));
    EXPECT_EQ(room.held(), "");
    // A used-up item would give -1 here, as the teddy bear does on the shelf.
    EXPECT_GE(room.slotOf("Carving knife"), 0) << "deselected, not used up";
}

}  // namespace
