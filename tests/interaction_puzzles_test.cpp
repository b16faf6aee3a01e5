// The small reusable puzzles, played through real clicks, drags and releases:
// the jigsaw, the clock, the locked handle, the bookshelf, the hand model,
// the mouse hole and the paper controls.
#include <cmath>
#include <string>
#include <vector>

#include "interaction_fixture.h"

namespace {

using test::Room;

// Pads the number with zeros to three digits, so sfx(5) gives audio/sfx/sfx_005.ogg and sfx(67)
// gives audio/sfx/sfx_067.ogg. The number must have at most three digits: the padding length is
// unsigned and would wrap round for a longer one.
std::string sfx(int n) {
    std::string s = std::to_string(n);
    return "audio/sfx/sfx_" + std::string(3 - s.size(), '0') + s + ".ogg";
}

// The solved flashes, for the puzzles that play one.
const char* kFlashes = R"({"name": "Flash", "active": false, "sprite": {}}, {"name": "Dark Flash", "active": false, "sprite": {}})";

// The scene must contain kFlashes, since both objects are looked up by name. The tests that need
// it call it before their first step, so the pointers are in place before any puzzle runs.
void wireFlashes(Room& room) {
    room.gm->gameClearFade = room.obj("Flash");
    room.gm->gameClearFade_Dark = room.obj("Dark Flash");
}

// Puts an item in slot 0 and selects it.
void hold(Room& room, const std::string& key) {
    // A successful use is expected to empty both the slot and the selected name, so the two are
    // filled together here, as a real pick and select would leave them.
    room.gm->inventory.haveItem[0] = key;
    room.gm->inventory.inventorySelectInt = 0;
    room.gm->inventory.inventorySelectString = key;
}

// Jigsaw -----------------------------------------------------------------------------

// A board at (100, 50) with four pieces (drawing orders 12, 10, 13, 11) and a
// frame that takes the items "Piece 0" .. "Piece 3".
std::string jigsaw(const std::string& pieceComponents = "", const std::string& extra = "") {
    // The drawing orders deliberately do not follow the piece numbers, so a restack that numbered
    // the pieces by index would give different results from one that keeps their present stacking.
    // P2 starts on top with 13.
    const int orders[] = {12, 10, 13, 11};
    std::string pieces;
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i);
        // The pieces stand at local x -300, -100, 100 and 300, which the board's offset turns into
        // world x -200, 0, 200 and 400. With click boxes 100 wide they never overlap, so a press
        // reaches one piece at a time.
        pieces += R"({"name": "P)" + n + R"(", "pos": [)" + std::to_string(-300 + 200 * i) + R"(, 0, 0], "sprite": {"order": )" +
                  std::to_string(orders[i]) + R"(}, "click": {"size": [100, 100]}, "components": [)" + pieceComponents + "]},";
    }
    // Drops the comma after the last piece, which would otherwise leave an empty entry in the
    // children list.
    pieces.pop_back();
    // The frame lies at z 5, behind the pieces, whose z runs from -1 downwards, and its click box
    // reaches 1500 to each side and 1000 up and down. That covers every pointer position used in
    // the drop test, even those far outside the clamp area.
    return R"({"name": "Frame", "pos": [0, 0, 5], "click": {"size": [3000, 2000]}, "components": [{"type": "JigsawPuzzleFrame",
               "nowPosition": "Puzzle", "itemStrings": ["Piece 0", "Piece 1", "Piece 2", "Piece 3"],
               "photoPieces": ["Board/P0", "Board/P1", "Board/P2", "Board/P3"],
               "clampMinX": -500, "clampMaxX": 500, "clampMinY": -300, "clampMaxY": 300, "layerMin": 10, "posZMin": -1}]},
             {"name": "Board", "pos": [100, 50, 0], "children": [)" +
           pieces + "]}" + (extra.empty() ? "" : ", " + extra);
}

int order(Room& room, const std::string& path) { return room.obj(path)->sprite()->order(); }
float z(Room& room, const std::string& path) { return room.obj(path)->localPosition().z; }

TEST(Jigsaw, DroppedPieceLandsInsideTheAreaOnTopOfTheOthers) {
    struct Row {
        eng::Vec2 pointer;  // world
        float x, y;         // the piece's local position afterwards
    };
    // The expected position is the pointer minus the board's (100, 50), clamped to x -500..500 and
    // y -300..300. The pointer (400, 250) gives (300, 200) unchanged, while (1400, 0) gives (1300,
    // -50) and is cut to (500, -50).
    const Row rows[] = {
        {{400, 250}, 300, 200},       // inside: the pointer's point
        {{1400, 0}, 500, -50},        // right of the area
        {{-900, -900}, -500, -300},   // beyond a corner: the nearest corner
        {{-150, 700}, -250, 300},     // above
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.pointer.x) + "," + std::to_string(row.pointer.y));
        Room room(jigsaw());
        room.h.step();
        // The piece is hidden first, because the frame is what brings it back when its item is
        // used.
        room.show("Board/P1", false);
        room.gm->nowPosition = "Puzzle";
        // "Piece 1" is the second entry of itemStrings and so stands for the second entry of
        // photoPieces, Board/P1.
        hold(room, "Piece 1");
        room.h.click(row.pointer);
        EXPECT_TRUE(room.shown("Board/P1"));
        EXPECT_EQ(room.x("Board/P1"), row.x);
        EXPECT_EQ(room.y("Board/P1"), row.y);
        EXPECT_EQ(room.lastSound(), sfx(5));
        EXPECT_EQ(room.gm->inventory.inventorySelectString, "") << "the item is used up";
        EXPECT_EQ(room.gm->inventory.haveItem[0], "");
        // On top; the others keep their order (P3 11, P0 12, P2 13 become 10, 11, 12).
        EXPECT_EQ(order(room, "Board/P1"), 13);
        // Depth follows the drawing order: posZMin minus the steps above layerMin. Order 13 gives
        // -1 - (13 - 10) = -4, and order 10 gives -1. A smaller z is nearer the camera.
        EXPECT_EQ(z(room, "Board/P1"), -4);
        EXPECT_EQ(order(room, "Board/P3"), 10);
        EXPECT_EQ(order(room, "Board/P0"), 11);
        EXPECT_EQ(order(room, "Board/P2"), 12);
        EXPECT_EQ(z(room, "Board/P3"), -1);
        EXPECT_EQ(z(room, "Board/P2"), -3);
    }
}

// Each row breaks one condition: a wrong item, no item, and the right item in the wrong view. In
// all three cases the click must change neither the piece, the inventory nor the stacking.
TEST(Jigsaw, FrameIgnoresOtherItemsAndOtherViews) {
    struct Row {
        const char* view;
        const char* held;
    };
    const Row rows[] = {{"Puzzle", "Candle"}, {"Puzzle", ""}, {"", "Piece 1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.view) + " / " + row.held);
        Room room(jigsaw());
        room.h.step();
        room.show("Board/P1", false);
        room.gm->nowPosition = row.view;
        // For the empty row the inventory stays as the room created it, and the check further down
        // relies on its selected name starting out empty.
        if (*row.held) hold(room, row.held);
        room.h.click(eng::Vec2{400, 250});
        EXPECT_FALSE(room.shown("Board/P1"));
        EXPECT_EQ(room.gm->inventory.inventorySelectString, row.held);
        // A successful drop would have pushed P0 down from 12 to 11, so an unchanged 12 shows that
        // no restacking took place.
        EXPECT_EQ(order(room, "Board/P0"), 12);
    }
}

TEST(Jigsaw, DraggedPieceKeepsItsGripStaysInItsAreaAndSitsBesideAFinger) {
    struct Row {
        bool desktop;
        // The piece follows the pointer minus the grip of (30, 20), so the pointer (430, -380)
        // puts it at (400, -400). On touch (60, 150) is added before clamping: the pointer (2000,
        // 0) gives (2030, 130), and only x is cut, to 700.
        eng::Vec2 to;   // pointer, world
        eng::Vec2 end;  // the piece's world position
    };
    // P2 starts at world (200, 50) and is gripped 30 right of and 20 above its middle.
    // Area: R (-100, 0) + 2 x [-400, 400] x [-200, 300] = x -900..700, y -400..600.
    const Row rows[] = {
        {true, {430, -380}, {400, -400}},
        {true, {2000, 2000}, {700, 600}},
        {true, {-2000, -210}, {-900, -230}},
        {false, {430, -380}, {400 + 60, -400 + 150}},  // touch: beside the finger
        {false, {2000, 0}, {700, 130}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.desktop ? "desktop " : "touch ") + std::to_string(row.to.x) + "," + std::to_string(row.to.y));
        // Every piece carries the same drag component and the same list of pieces, because the one
        // pressed has to restack the others. The clamp area is measured from Anchor and not from
        // the board.
        Room room(jigsaw(R"({"type": "JigsawPuzzlePiece", "pieces": ["Board/P0", "Board/P1", "Board/P2", "Board/P3"],
                            "standardPosition": "Anchor", "clampMinX": -400, "clampMaxX": 400, "clampMinY": -200,
                            "clampMaxY": 300, "zoomScale": 2, "layerMin": 10, "posZMin": -1,
                            "mobilePosControlX": 60, "mobilePosControlY": 150})",
                         R"({"name": "Anchor", "pos": [-100, 0, 0]}, {"name": "Desktop Store"})"));
        // Whether this object is shown decides between desktop and touch: with it hidden, the
        // piece is shifted by the mobilePosControl values.
        room.gm->steamManager = room.obj("Desktop Store");
        room.show("Desktop Store", row.desktop);
        room.h.step();
        room.h.press({230, 70});
        // P2 is already the top piece, so the restack gives each piece the order it had: P1 10, P3
        // 11, P0 12, P2 13.
        EXPECT_EQ(order(room, "Board/P2"), 13) << "pressed piece goes on top";
        EXPECT_EQ(order(room, "Board/P0"), 12);
        EXPECT_EQ(order(room, "Board/P1"), 10);
        // Read after the press, once the restack has settled the depth. The drag may then change x
        // and y but must leave this value alone.
        const float topZ = room.obj("Board/P2")->position().z;
        // An extra stop half way shows that the grip is kept over several moves and does not add
        // up. For the pointer (2000, 2000) the stop at (1115, 1035) is already outside the area,
        // so clamping there must not spoil the grip either.
        room.h.move({(230 + row.to.x) / 2, (70 + row.to.y) / 2});
        room.h.move(row.to);
        eng::Vec3 p = room.obj("Board/P2")->position();
        EXPECT_NEAR(p.x, row.end.x, 1e-3);
        EXPECT_NEAR(p.y, row.end.y, 1e-3);
        EXPECT_EQ(p.z, topZ) << "still nearest the camera";
        room.h.release(row.to);
    }
}

TEST(Jigsaw, ReleaseChecksEveryPieceAgainstItsSpot) {
    struct Row {
        // The rows show which setting wins. clearEffect beats both others and brings its own sound
        // 29; a non-zero clearSfxNumber beats clearEffectDark and plays with no flash;
        // clearEffectDark alone brings the dark flash with sound 30. With nothing but a zero, the
        // puzzle is solved silently.
        const char* effect;
        const char* flash;  // the object that flashes, or ""
        const char* sound;
    };
    const Row rows[] = {
        {R"("clearEffect": true, "clearSfxNumber": 44, "clearEffectDark": true)", "Flash", "audio/sfx/sfx_029.ogg"},
        {R"("clearSfxNumber": 44, "clearEffectDark": true)", "", "audio/sfx/sfx_044.ogg"},
        {R"("clearEffectDark": true)", "Dark Flash", "audio/sfx/sfx_030.ogg"},
        {R"("clearSfxNumber": 0)", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.effect);
        // Two pieces; spots (0, 0) and (200, 0) on the board, gap 10.
        Room room(R"({"name": "Board", "pos": [100, 50, 0], "children": [
                        {"name": "A", "pos": [-400, 0, 0], "sprite": {}, "click": {"size": [100, 100]}, "components": [
                          {"type": "JigsawPuzzlePiece", "pieces": ["Board/A", "Board/B"], "standardPosition": "Board",
                           "clampMinX": -800, "clampMaxX": 800, "clampMinY": -400, "clampMaxY": 400},
                          {"type": "JigsawPuzzleClear", "pieces": ["Board/A", "Board/B"], "clearX": [0, 200], "clearY": [0, 0],
                           "gap": 10, "clearOnObejects": ["Done"], "clearOffObjects": ["Board"], )" +
                  std::string(row.effect) + R"(}]},
                        {"name": "B", "pos": [209, -9, 0], "sprite": {}, "click": {"size": [100, 100]}}]},
                     {"name": "Done", "active": false}, )" + kFlashes);
        wireFlashes(room);
        room.h.step();
        // A starts at local x -400 on a board at 100, so its middle is at world (-300, 50).
        // Gripping it in the middle makes the pointer and the piece's position the same from here
        // on. B never moves: it rests 9 off its spot on both axes, inside the gap of 10.
        room.h.press({-300, 50});
        room.h.move({-100, 50});
        room.h.move({89, 61});  // 11 off: outside the gap
        room.h.release({89, 61});
        // At world (89, 61) the piece is at local (-11, 11), one unit too far on each axis. The
        // failed check must leave the puzzle open for the next release.
        EXPECT_FALSE(room.shown("Done"));
        room.h.press({89, 61});
        room.h.move({95, 55});
        room.h.move({110, 40});  // (10, -10): on the edge of the gap
        room.h.release({110, 40});
        // An offset of exactly 10 counts as solved, so the gap is inclusive. It is also measured
        // on each axis separately, as the straight distance here is about 14.
        EXPECT_TRUE(room.shown("Done"));
        EXPECT_FALSE(room.shown("Board"));
        EXPECT_EQ(room.lastSound(), row.sound);
        if (*row.flash) {
            EXPECT_TRUE(room.shown(row.flash));
        }
        // The flash that was not asked for must stay hidden. For rows other than "Flash",
        // including those with no flash, it is the bright one that is looked at.
        EXPECT_FALSE(room.shown(std::string(row.flash) == "Flash" ? "Dark Flash" : "Flash"));
    }
}

// Clock --------------------------------------------------------------------------------

TEST(Clock, HandsMatchOnlyAsTheyReportTheirAngles) {
    // The difference is taken as plain numbers and the gap is inclusive: 88 against 90 is 2 off
    // and passes. 359 against 0 is 359 off and fails, though the hand is one degree away, while a
    // hand set to 360 reports 0 and passes.
    struct Row {
        float hour, minute;
        bool solved;
    };
    // Answers 0 and 90, gap 2: no wrap-around at 0.
    const Row rows[] = {{0, 90, true}, {1.5f, 88, true}, {359, 90, false}, {358.5f, 90, false},
                        {0, 92.5f, false}, {2, 91.9f, true}, {360, 90, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.hour) + " " + std::to_string(row.minute));
        // The component sits on the hour hand, and that same hand is in its clearOffObjects, so a
        // solved clock hides the object that runs the check. The minute hand has no click box and
        // is only read.
        Room room(R"({"name": "Hour", "rot": )" + std::to_string(row.hour) +
                  R"(, "click": {"size": [300, 300]}, "components": [{"type": "ClockClearCheck", "hands": ["Hour", "Minute"],
                      "answerZ": [0, 90], "gap": 2, "delayTime": 0.5, "clearOnObjects": ["Chime"], "clearOffObjects": ["Hour"]}]},
                    {"name": "Minute", "rot": )" + std::to_string(row.minute) + R"(, "pos": [800, 0, 0]},
                    {"name": "Chime", "active": false})");
        room.h.step();
        room.h.click("Hour");
        // The check runs 0.5 seconds after the release. The two waits, 0.44 and then 0.54 in
        // total, look just before and just after that moment.
        room.h.seconds(0.44);
        EXPECT_FALSE(room.shown("Chime")) << "waits its delay";
        room.h.seconds(0.1);
        EXPECT_EQ(room.shown("Chime"), row.solved);
        // Compares both ways: the sound must be heard when the clock is solved and must not be
        // heard when it isn't.
        EXPECT_EQ(room.lastSound() == sfx(67), row.solved);
    }
}

// The hand already shows its answer, so only lockClear can hold the clock back: while the object
// it names is hidden, releases do nothing.
TEST(Clock, LockedClockNeverChecksAndEachReleaseChecksAgain) {
    Room room(R"({"name": "Hand", "rot": 30, "click": {"size": [300, 300]}, "components": [{"type": "ClockClearCheck",
                   "hands": ["Hand"], "answerZ": [30], "gap": 1, "clearOnObjects": ["Chime"], "lockClear": "Glass"}]},
                 {"name": "Chime", "active": false}, {"name": "Glass", "active": false})");
    room.h.step();
    room.h.click("Hand");
    room.h.step(2);
    EXPECT_FALSE(room.shown("Chime"));
    room.show("Glass", true);
    room.h.click("Hand");
    room.h.step(2);
    EXPECT_TRUE(room.shown("Chime"));
    // Hides the result by hand. The next release must show it again, which proves that a solved
    // clock does not remember that it was solved.
    room.show("Chime", false);
    room.h.click("Hand");
    room.h.step(2);
    EXPECT_TRUE(room.shown("Chime")) << "solvable again";
}

// Locked handle ---------------------------------------------------------------------

TEST(LockDoorHandle, JigglesAndSaysSoUnlessTheKeyIsHeld) {
    // Rows in order: no item, a wrong item, the key, and another view. Only the first two jiggle;
    // with the key held this component stays out of the way and leaves the knob and the message
    // alone.
    struct Row {
        const char* view;
        const char* held;
        bool jiggles;
    };
    const Row rows[] = {{"Hall", "", true}, {"Hall", "Candle", true}, {"Hall", "Brass Key", false}, {"", "", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.view) + " / " + row.held);
        Room room(R"({"name": "Handle", "click": {"size": [200, 200]}, "components": [{"type": "LockDoorHandle",
                       "nowPosition": "Hall", "itemString": "Brass Key", "doorknob": "Knob", "sfxNumber": 92, "textNumber": 1,
                       "rotateZ": 25}]}, {"name": "Knob", "rot": 10})");
        // textNumber counts from 0, so 1 picks the second string. The first is filler that would
        // show up if the count were off by one.
        room.gm->textArr = {{{"zero", "It is locked."}}};
        room.h.step();
        room.gm->nowPosition = row.view;
        if (*row.held) hold(room, row.held);
        room.h.click("Handle");
        if (!row.jiggles) {
            // Long enough for a jiggle to have turned the knob to about its lowest point, so a
            // wrong reaction would be seen here.
            room.h.seconds(0.3);
            EXPECT_EQ(room.angle("Knob"), 10);
            EXPECT_EQ(room.message(), "");
            continue;
        }
        EXPECT_EQ(room.message(), "It is locked.");
        EXPECT_EQ(room.lastSound(), sfx(92));
        // The handle takes no clicks while the knob moves, so a second jiggle cannot start from a
        // half-turned knob and lose its resting angle.
        EXPECT_FALSE(room.clickable("Handle"));
        room.h.seconds(0.28);
        // The knob rests at 10 and turns by -25 to -15, which is reported as 345.
        EXPECT_NEAR(room.angle("Knob"), 345, 0.5) << "turned down by rotateZ";
        room.h.seconds(0.3);
        EXPECT_FALSE(room.clickable("Handle"));
        room.h.seconds(0.04);
        // The whole swing ends between 0.58 and 0.62 seconds after the click. The angle is
        // compared exactly, because a small remainder would add up over repeated jiggles.
        EXPECT_EQ(room.angle("Knob"), 10) << "exactly back";
        EXPECT_TRUE(room.clickable("Handle"));
        // Brings the time since the click to about 3.1 seconds, just past the time the message
        // stays up.
        room.h.seconds(2.5);
        EXPECT_EQ(room.message(), "") << "printed for 3 seconds";
    }
}

// Bookshelf ---------------------------------------------------------------------------

// Thirteen books; book i stands at x[i] (books are 40 wide, 46 apart).
std::string shelf(const std::vector<float>& x, float gap, bool lastShown = true) {
    // Each book needs the paths of all thirteen, but that list is complete only after the loop.
    // The books are therefore written with the marker word BOOKS, which is filled in afterwards.
    std::string books, list;
    for (size_t i = 0; i < x.size(); ++i) {
        std::string n = "Book " + std::to_string(i);
        books += R"({"name": ")" + n + R"(", "pos": [)" + std::to_string(x[i]) + R"(, 0, 0], "click": {"size": [40, 200]},)" +
                 (i == 12 && !lastShown ? R"( "active": false,)" : "") + R"( "components": [{"type": "BookshelfGame",
                   "nowPosition": "Shelf", "books": BOOKS, "up": "Shelf/Marker", "gap": )" +
                 std::to_string(gap) + R"(, "clearOnObjects": ["Secret"], "clearOffObjects": ["Dust"]}]},)";
        list += std::string(i ? ", " : "") + "\"Shelf/" + n + "\"";
    }
    // Replaces every BOOKS with the finished list. The search is case-sensitive and the list holds
    // only names such as "Shelf/Book 3", so nothing put in can match again and the loop ends.
    for (size_t p; (p = books.find("BOOKS")) != std::string::npos;) books.replace(p, 5, "[" + list + "]");
    // The marker comes last among the children, so the comma after the last book is needed here
    // and not cut off.
    return R"({"name": "Shelf", "children": [)" + books + R"({"name": "Marker", "active": false, "pos": [0, 0, 3]}]},
              {"name": "Secret", "active": false}, {"name": "Dust"}, )" + kFlashes;
}

std::vector<float> inOrder() {
    // Book i belongs at 46 x i, from 0 for the first to 552 for the last. These are the positions
    // the game accepts as solved, so a changed spacing here would break the solved cases.
    std::vector<float> x;
    for (int i = 0; i < 13; ++i) x.push_back(46.0f * i);
    return x;
}

TEST(Bookshelf, PickMarksTheBookAndSwapPutsBothInTheOthersPlace) {
    std::vector<float> x = inOrder();
    // Now x[2] is 322 and x[7] is 92. One swap of these two books puts the whole shelf in order.
    std::swap(x[2], x[7]);
    Room room(shelf(x, 1));
    wireFlashes(room);
    room.h.step();
    room.gm->nowPosition = "Shelf";
    room.h.click(eng::Vec2{x[2], 0});  // book 2, standing in book 7's place
    EXPECT_TRUE(room.shown("Shelf/Marker"));
    EXPECT_EQ(room.x("Shelf/Marker"), x[2]);
    EXPECT_EQ(room.y("Shelf/Marker"), -125);
    EXPECT_EQ(room.obj("Shelf/Marker")->localPosition().z, 3);
    // The books are built at y 0, so the 22 is set by the game, and book 7 is expected at the same
    // height after the swap. The click boxes are 200 high, so clicks at y 0 still hit a raised
    // book.
    EXPECT_EQ(room.y("Shelf/Book 2"), 22);
    EXPECT_EQ(room.lastSound(), sfx(1));
    EXPECT_FALSE(room.shown("Secret"));
    room.h.click(eng::Vec2{x[7], 0});  // book 7
    EXPECT_FALSE(room.shown("Shelf/Marker"));
    EXPECT_EQ(room.x("Shelf/Book 2"), 92);
    EXPECT_EQ(room.x("Shelf/Book 7"), 322);
    EXPECT_EQ(room.y("Shelf/Book 7"), 22);
    EXPECT_TRUE(room.shown("Secret")) << "in order: solved";
    EXPECT_FALSE(room.shown("Dust"));
    EXPECT_TRUE(room.shown("Flash"));
}

// Clicking the same book twice picks it up and puts it down without a swap. The second click still
// runs the check, so a shelf that is already in order gets solved by it.
TEST(Bookshelf, PutDownWithoutSwapStillChecksAndTheShelfWaitsForItsLastBook) {
    struct Row {
        const char* name;
        float offset;  // every book this far off its place
        bool lastShown;
        const char* view;
        bool marked, solved;
    };
    const Row rows[] = {
        {"within the gap", 1.5f, true, "Shelf", false, true},
        {"outside the gap", 2.5f, true, "Shelf", false, false},
        {"last book missing", 0, false, "Shelf", false, false},
        {"another view", 0, true, "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<float> x = inOrder();
        for (float& v : x) v += row.offset;
        Room room(shelf(x, 2, row.lastShown));
        wireFlashes(room);
        room.h.step();
        room.gm->nowPosition = row.view;
        room.h.click(eng::Vec2{x[4], 0});
        // The marker after the first click tells whether the shelf reacted. It must not while
        // another view is open or while the last book, number 12, is hidden.
        bool reacted = room.shown("Shelf/Marker");
        EXPECT_EQ(reacted, std::string(row.view) == "Shelf" && row.lastShown);
        room.h.click(eng::Vec2{x[4], 0});  // the same book: put down
        EXPECT_EQ(room.shown("Shelf/Marker"), row.marked);
        // The book goes back to where it stood, not to its exact place: with an offset of 1.5,
        // book 4 returns to 185.5 and not to 184.
        EXPECT_EQ(room.x("Shelf/Book 4"), x[4]);
        EXPECT_EQ(room.shown("Secret"), row.solved);
    }
}

// Hand model --------------------------------------------------------------------------

// Five fingers of four poses each; pose 0 shown. The right pose of finger f is f % 4.
std::string hand(bool frameShown) {
    // As on the shelf, every finger needs the complete list of answers, so the marker word ANSWERS
    // stands in for it until the loop is done.
    std::string s, answers;
    for (int f = 0; f < 5; ++f) {
        std::string n = "Finger " + std::to_string(f), poses, list;
        // Only pose 0 is active at the start. The list keeps the poses in the order in which
        // clicks go through them.
        for (int p = 0; p < 4; ++p) {
            poses += R"({"name": "Pose )" + std::to_string(p) + "\"" + (p ? R"(, "active": false)" : "") + "},";
            list += std::string(p ? ", " : "") + "\"" + n + "/Pose " + std::to_string(p) + "\"";
        }
        poses.pop_back();
        answers += std::string(f ? ", " : "") + "\"" + n + "/Pose " + std::to_string(f % 4) + "\"";
        s += R"({"name": ")" + n + R"(", "pos": [)" + std::to_string(300 * f) +
             R"(, 0, 0], "click": {"size": [200, 200]}, "components": [{"type": "HandModel", "nowPosition": "Hand Model",
               "frameHand": "Frame", "fingers": [)" + list + R"(], "answerFinders": ANSWERS, "middleFinger": ["Middle", "Middle Solved"]}],
               "children": [)" + poses + "]},";
    }
    for (size_t p; (p = s.find("ANSWERS")) != std::string::npos;) s.replace(p, 7, "[" + answers + "]");
    return s + R"({"name": "Frame")" + (frameShown ? "" : R"(, "active": false)") +
           R"(}, {"name": "Middle"}, {"name": "Middle Solved", "active": false}, )" + kFlashes;
}

int pose(Room& room, int finger) {
    // Gives -1 when no pose is shown. If several were shown, the highest number would win.
    int found = -1;
    for (int p = 0; p < 4; ++p)
        if (room.shown("Finger " + std::to_string(finger) + "/Pose " + std::to_string(p))) found = p;
    return found;
}

TEST(HandModel, FingersCycleThroughTheirPosesAndTheRightPoseSolvesIt) {
    // Both rounds make the same clicks. Without the frame object shown, the right poses must not
    // solve anything and the fingers must stay clickable.
    for (bool frame : {true, false}) {
        SCOPED_TRACE(frame ? "in its frame" : "frame missing");
        Room room(hand(frame));
        wireFlashes(room);
        room.h.step();
        room.gm->nowPosition = "Hand Model";
        // Four clicks lead through the poses and back to 0, so finger 1 is at its starting pose
        // again when the solving clicks below begin.
        const int expected[] = {1, 2, 3, 0};
        for (int c = 0; c < 4; ++c) {
            room.h.click("Finger 1");
            EXPECT_EQ(pose(room, 1), expected[c]) << "click " << c;
            if (c == 0) {
                EXPECT_EQ(room.obj("Audio/UISFX")->childCount(), 1u) << "an interface sound";
                // The click sound lands under Audio/UISFX, which room.sounds() does not count, so
                // the two checks together show which kind of sound was played.
                EXPECT_EQ(room.sounds(), 0u);
            }
        }
        // Fingers 1..4 need 1, 2, 3, 0 clicks; finger 0 is right already.
        for (int f = 1; f < 5; ++f)
            for (int c = 0; c < f % 4; ++c) room.h.click("Finger " + std::to_string(f));
        // Finger 4 needs no click, as 4 % 4 is 0, so the third click on finger 3 completes the
        // hand. The picture pair in middleFinger then changes over: the first is hidden and the
        // second shown.
        EXPECT_EQ(room.shown("Middle Solved"), frame);
        EXPECT_EQ(room.shown("Middle"), !frame);
        EXPECT_EQ(room.shown("Flash"), frame);
        room.h.click("Finger 0");
        EXPECT_EQ(pose(room, 0), frame ? 0 : 1) << "a solved hand takes no more clicks";
    }
}

// Mouse hole --------------------------------------------------------------------------

std::string mouseHole() {
    // The arm waits at (194, 178) with a box from x 44 and y 28 upwards, so the middle of the hole
    // is free to be clicked. Once it has reached in to (-40.2, -80.8), its box covers that point.
    // The ring lies at x 600, clear of both.
    return R"({"name": "Hole", "click": {"size": [200, 200]}, "components": [{"type": "MouseHole", "nowPosition": "Skirting",
                 "cheese": "Cheese", "reward": "Ring", "hand": "Arm"}]},
              {"name": "Cheese"}, {"name": "Ring", "active": false, "pos": [600, 0, 0], "click": {"size": [100, 100]}},
              {"name": "Arm", "active": false, "pos": [194, 178, 0], "sprite": {"order": 5}, "click": {"size": [300, 300]}, "components": [
                 {"type": "MouseHoleHand", "nowPosition": "Skirting", "mouseHole": "Hole",
                  "itemStrings": ["Cheese Rind", "Thread"], "item": ["Rind Given", "Thread Given"]}]},
              {"name": "Rind Given", "active": false}, {"name": "Thread Given", "active": false})";
}

TEST(MouseHole, HandReachesInTakesTheCheeseAndIsPulledBackOut) {
    Room room(mouseHole());
    // With no arm shown, the hole prints the string at index 5. The numbered strings before it
    // would reveal a wrong index.
    room.gm->textArr = {{{"0", "1", "2", "3", "4", "Something rustles in the dark."}}};
    room.h.step();
    room.gm->nowPosition = "Skirting";
    room.h.click("Hole");
    EXPECT_EQ(room.message(), "Something rustles in the dark.") << "no hand yet";
    room.show("Arm", true);
    room.h.click("Hole");
    EXPECT_FALSE(room.clickable("Hole"));
    EXPECT_FALSE(room.shown("Cheese"));
    EXPECT_TRUE(room.shown("Ring"));
    // The cheese is gone and the ring appears at once, but both the ring and the arm refuse clicks
    // for now, so the player cannot pull the hand back in the middle of its reach.
    EXPECT_FALSE(room.clickable("Ring"));
    EXPECT_FALSE(room.clickable("Arm"));
    room.h.seconds(0.12);
    EXPECT_NEAR(room.x("Arm"), -40.2f, 1e-3);
    EXPECT_NEAR(room.y("Arm"), -80.8f, 1e-3);
    // Now 0.42 seconds after the click, just short of the 0.45 at which the ring and the arm begin
    // to answer. The next wait goes to 0.48, just past it.
    room.h.seconds(0.3);
    EXPECT_FALSE(room.clickable("Ring"));
    room.h.seconds(0.06);
    EXPECT_TRUE(room.clickable("Ring")) << "the reward answers after 0.45 s";
    EXPECT_TRUE(room.clickable("Arm"));
    EXPECT_FALSE(room.clickable("Hole")) << "the hole waits for the hand to come out";

    // Nothing held: the hand is pulled back out.
    room.h.click(eng::Vec2{-40.2f, -80.8f});
    // Pulling out locks the arm for its own movement as well. It is back and clickable within 0.12
    // seconds, while the hole answers a little later, between 0.12 and 0.18.
    EXPECT_FALSE(room.clickable("Arm"));
    room.h.seconds(0.12);
    EXPECT_NEAR(room.x("Arm"), 194, 1e-3);
    EXPECT_NEAR(room.y("Arm"), 178, 1e-3);
    EXPECT_TRUE(room.clickable("Arm"));
    EXPECT_FALSE(room.clickable("Hole"));
    room.h.seconds(0.06);
    EXPECT_TRUE(room.clickable("Hole"));

    // In again, the ring taken, no cheese: the hand answers after 0.15 s.
    room.show("Ring", false);
    room.h.click("Hole");
    // With no cheese left to take, the wait is shorter: 0.12 is before the 0.15 seconds and 0.16
    // after it, where the first reach needed 0.45.
    room.h.seconds(0.12);
    EXPECT_FALSE(room.clickable("Arm"));
    room.h.seconds(0.04);
    EXPECT_TRUE(room.clickable("Arm"));
}

TEST(MouseHole, AWithdrawnHandComesOutAgainFromOutsideTheHole) {
    Room room(mouseHole());
    room.gm->textArr = {{{"0", "1", "2", "3", "4", "Something rustles in the dark."}}};
    room.show("Arm", true);
    room.h.step();
    room.gm->nowPosition = "Skirting";
    room.h.click("Hole");  // in it goes, and the player leaves before pulling it out
    room.h.seconds(0.12);
    // Hides the arm while it is in the hole and both it and the hole are still locked. Time then
    // goes on without it, so the locks cannot simply run out on the arm itself.
    room.show("Arm", false);
    room.h.seconds(1);
    room.show("Arm", true);
    // Coming back must restore the resting place and free both objects. If the hole stayed locked,
    // the arm would stand outside with no way to send it in again.
    EXPECT_NEAR(room.x("Arm"), 194, 1e-3);
    EXPECT_NEAR(room.y("Arm"), 178, 1e-3);
    EXPECT_TRUE(room.clickable("Arm"));
    EXPECT_TRUE(room.clickable("Hole")) << "the hole answers the next click";
    room.h.click("Hole");
    room.h.seconds(0.12);
    EXPECT_NEAR(room.x("Arm"), -40.2f, 1e-3) << "it reaches in again";
}

TEST(MouseHole, HandTakesEitherOfItsItems) {
    struct Row {
        // The two lists go together by position: the first item shows the first object, the second
        // item the second. Either one is accepted on its own, in any round.
        const char* held;
        const char* given;
    };
    const Row rows[] = {{"Cheese Rind", "Rind Given"}, {"Thread", "Thread Given"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.held);
        Room room(mouseHole());
        room.show("Arm", true);
        room.h.step();
        room.gm->nowPosition = "Skirting";
        hold(room, row.held);
        room.h.click("Arm");
        EXPECT_TRUE(room.shown(row.given));
        EXPECT_EQ(room.lastSound(), sfx(5));
        EXPECT_EQ(room.gm->inventory.inventorySelectString, "");
        // Handing over an item must not also trigger the pull-out that a click with nothing held
        // causes.
        EXPECT_EQ(room.x("Arm"), 194) << "stays where it is";
        EXPECT_FALSE(room.clickable("Arm"));
        room.h.seconds(0.76);
        // The arm is locked for roughly 0.8 seconds after taking an item: still at 0.76, no longer
        // at 0.82.
        EXPECT_FALSE(room.clickable("Arm"));
        room.h.seconds(0.06);
        EXPECT_TRUE(room.clickable("Arm"));
    }
}

// Paper ---------------------------------------------------------------------------------

struct Paper {
    Paper()
        : room(R"({"name": "Paper", "click": {"size": [400, 600]}, "components": [{"type": "PaperFlip",
                    "photos": ["Paper/Front", "Paper/Back"], "delayTime": 0.1, "flipTime": 0.4, "sfxNumber": 31}],
                    "children": [{"name": "Front"}, {"name": "Back", "active": false}]})") {
        // Runs one frame so that the components are started before a test clicks.
        room.h.step();
    }
    // A flip squeezes the width only as far as these tests look, so x is the value to follow: 1 is
    // fully open and 0 is edge-on.
    float scale(const char* side) { return room.obj(std::string("Paper/") + side)->localScale().x; }
    Room room;
};

TEST(PaperFlip, NarrowsOneSideThenWidensTheOther) {
    Paper p;
    p.room.h.click("Paper");
    EXPECT_EQ(p.room.lastSound(), sfx(31));
    p.room.h.seconds(0.08);
    EXPECT_EQ(p.scale("Front"), 1) << "waits its delay";
    // Now 0.38 seconds after the click: 0.28 of the 0.4 narrowing has passed, so the front must be
    // less than half its width but not yet gone.
    p.room.h.seconds(0.3);
    EXPECT_GT(p.scale("Front"), 0);
    EXPECT_LT(p.scale("Front"), 0.5f);
    // At 0.52 the narrowing, which ended at 0.1 + 0.4, has handed over to the other side. The
    // widening then takes another 0.4, so the last wait, to 0.94, sees it finished.
    p.room.h.seconds(0.14);
    EXPECT_FALSE(p.room.shown("Paper/Front"));
    EXPECT_TRUE(p.room.shown("Paper/Back"));
    p.room.h.seconds(0.42);
    EXPECT_EQ(p.scale("Back"), 1);
    EXPECT_EQ(p.scale("Front"), 0);
    p.room.h.click("Paper");  // and back again
    p.room.h.seconds(1.0);
    EXPECT_TRUE(p.room.shown("Paper/Front"));
    EXPECT_FALSE(p.room.shown("Paper/Back"));
    EXPECT_EQ(p.scale("Front"), 1);
}

TEST(PaperFlip, ClickHalfWayStartsAgainFromWhereItGot) {
    // Half way through the narrowing: the front goes on narrowing, in proportionally less time.
    {
        Paper p;
        p.room.h.click("Paper");
        p.room.h.seconds(0.2);  // delay, then a quarter of the narrowing
        p.room.h.press({0, 0});
        // The width is read between press and release, because the flip starts again at the
        // release. About a quarter of the narrowing is done, so s is near 0.75.
        float s = p.scale("Front");
        ASSERT_GT(s, 0.1f);
        ASSERT_LT(s, 0.9f);
        p.room.h.release({0, 0});
        EXPECT_TRUE(p.room.shown("Paper/Front"));
        EXPECT_NEAR(p.scale("Front"), s, 1e-6) << "the old narrowing stopped with it";
        // The new narrowing covers only the width that is left. For s = 0.75 it takes 0.1 + 0.75 x
        // 0.4 = 0.4 seconds, so the front is still there at 0.38 and gone at 0.44.
        p.room.h.seconds(0.08 + s * 0.4f);
        EXPECT_TRUE(p.room.shown("Paper/Front"));
        p.room.h.seconds(0.06);
        EXPECT_FALSE(p.room.shown("Paper/Front")) << "after the delay and s x flipTime";
        EXPECT_TRUE(p.room.shown("Paper/Back"));
        p.room.h.seconds(0.42);
        EXPECT_EQ(p.scale("Back"), 1);
    }
    // Half way through the widening: it turns back, and the old widening no longer pulls.
    {
        Paper p;
        p.room.h.click("Paper");
        // Delay, the whole narrowing and then a quarter of the widening, so the back is at about
        // 0.25 when it is clicked.
        p.room.h.seconds(0.1 + 0.4 + 0.1);
        p.room.h.press({0, 0});
        float s = p.scale("Back");
        ASSERT_TRUE(p.room.shown("Paper/Back"));
        ASSERT_GT(s, 0.1f);
        ASSERT_LT(s, 0.9f);
        p.room.h.release({0, 0});
        float last = s;
        // Follows the back frame by frame. If the old widening were still running beside the new
        // narrowing, the width would grow in some frame. The loop stops once the back is hidden.
        for (int f = 0; f < 10; ++f) {
            p.room.h.step();
            if (!p.room.shown("Paper/Back")) break;
            EXPECT_LE(p.scale("Back"), last + 1e-6) << "frame " << f;
            last = p.scale("Back");
        }
        // For s = 0.25 the turn back needs 0.1 + 0.25 x 0.4 + 0.4 = 0.6 seconds. The frames above
        // and this wait together cover it.
        p.room.h.seconds(0.5);
        EXPECT_FALSE(p.room.shown("Paper/Back"));
        EXPECT_TRUE(p.room.shown("Paper/Front"));
        EXPECT_EQ(p.scale("Front"), 1);
        EXPECT_EQ(p.scale("Back"), 0);
    }
}

TEST(PaperZoomToggle, OpensAndClosesTheCloseUpWithTheArrowsItNames) {
    struct Row {
        // Says which arrows come back on closing. Code 2 brings back both side arrows, whatever
        // the component's key calls it; 4 hides them all, and codes outside 1 to 4 leave them as
        // they are.
        int code;
        const char* shownArrow;  // the one opaque arrow after closing, or "" for none, "*" for untouched
    };
    const Row rows[] = {{1, "Bottom"}, {2, "Left"}, {3, "Top"}, {4, ""}, {0, "*"}, {5, "*"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // The note and the close button use the same component: "on" makes it open the close-up,
        // and without it the component closes it. They stand 1200 apart, so the open close-up's
        // button does not lie over the note.
        Room room(R"({"name": "Note", "pos": [-600, 0, 0], "click": {}, "components": [{"type": "PaperZoomToggle", "on": true,
                       "zoomPapaer": "Close-up", "sfxNumber": 32}]},
                     {"name": "Close-up", "active": false, "children": [{"name": "Close", "pos": [600, 0, 0], "click": {},
                       "components": [{"type": "PaperZoomToggle", "zoomPapaer": "Close-up",
                                       "offArrowNumber_1Bottom_2Middle_3Top_4None": )" +
                  std::to_string(row.code) + R"(}]}]},
                     {"name": "Arrows", "children": [{"name": "Top", "sprite": {}, "click": {}}, {"name": "Bottom", "sprite": {}, "click": {}},
                       {"name": "Left", "sprite": {}, "click": {}}, {"name": "Right", "sprite": {}, "click": {}}]})");
        for (const char* a : {"Top", "Bottom", "Left", "Right"}) room.gm->screenArrow.push_back(room.obj(std::string("Arrows/") + a));
        room.h.step();
        room.h.click("Note");
        EXPECT_TRUE(room.shown("Close-up"));
        EXPECT_EQ(room.lastSound(), sfx(32));
        // Opening makes all four arrows transparent. That is why the untouched rows also expect 0
        // after closing: the arrows keep what opening gave them.
        for (const char* a : {"Top", "Bottom", "Left", "Right"}) EXPECT_EQ(room.alpha(std::string("Arrows/") + a), 0) << a;
        // Counted after the opening sound, so that the closing click can be shown to add none. The
        // close button has no sfxNumber, which leaves it at 0.
        size_t sounds = room.sounds();
        room.h.click("Close-up/Close");
        EXPECT_FALSE(room.shown("Close-up"));
        EXPECT_EQ(room.sounds(), sounds) << "sound 0 plays nothing";
        for (const char* a : {"Top", "Bottom", "Left", "Right"}) {
            // "Left" stands for the pair, so Right is expected opaque along with it. Neither ""
            // nor "*" equals an arrow's name, so both give 0 for all four.
            float want = std::string(row.shownArrow) == a || (std::string(row.shownArrow) == "Left" && std::string(a) == "Right") ? 1 : 0;
            EXPECT_EQ(room.alpha(std::string("Arrows/") + a), want) << a;
        }
    }
}

}  // namespace
