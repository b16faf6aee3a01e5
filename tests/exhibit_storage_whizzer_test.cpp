// The talking board played with real clicks and drags: putting the planchette
// item down, dragging the planchette inside its limits, and the glides
// between the runes, the numbers and the "no" mark.
#include <string>

#include "interaction_fixture.h"

namespace {

using test::Room;

// Pads n with zeros to three digits, so sfx(5) gives "audio/sfx/sfx_005.ogg". Keep n within 0 to
// 999: 3 - s.size() is unsigned and would wrap for a longer number.
std::string sfx(int n) {
    std::string s = std::to_string(n);
    return "audio/sfx/sfx_" + std::string(3 - s.size(), '0') + s + ".ogg";
}

// The board's parent stands at world (100, 50): everything the planchette
// tests against is local to it. Runes C0..C2 pair with numbers N0..N2.
std::string board(bool desktop) {
    // Steam's active flag chooses between the desktop drag and the touch offset. Two sets of
    // limits are in play: the table clamps the put-down spot to 1000 x 600, while the planchette's
    // own clamps of 700 x 400 count double in a drag because zoomScale is 2.
    return std::string(R"({"name": "Steam", "active": )") + (desktop ? "true" : "false") + R"(},
      {"name": "Table", "pos": [0, 0, 5], "sprite": {"order": 0}, "click": {"size": [3800, 2100]},
       "components": [{"type": "ActivePlanchette", "nowPosition": "Whizzer Board", "itemString": "Planchette",
         "planchette": "Board/Planchette", "clampMinX": -1000, "clampMaxX": 1000, "clampMinY": -600, "clampMaxY": 600}]},
      {"name": "Board", "pos": [100, 50, 0], "children": [
        {"name": "Planchette", "active": false, "pos": [600, 0, -2], "sprite": {"order": 5}, "click": {"size": [200, 220]},
         "components": [{"type": "WhizzerBoard", "standardPosition": "Board", "zoomScale": 2,
           "clampMinX": -700, "clampMaxX": 700, "clampMinY": -400, "clampMaxY": 400,
           "characters": ["Board/C0", "Board/C1", "Board/C2"], "numbers": ["Board/N0", "Board/N1", "Board/N2"],
           "gap": 40, "moveTime": 0.5, "goodByeMinX": -200, "goodByeMaxX": 200, "goodByeY": -700, "no": "Board/No",
           "steamManager": "Steam", "mobilePosControlX": 0, "mobilePosControlY": 150}]},
        {"name": "C0", "pos": [-800, 400, 0]}, {"name": "C1", "pos": [-400, 500, 0]}, {"name": "C2", "pos": [0, 550, 0]},
        {"name": "N0", "pos": [-800, -300, 0]}, {"name": "N1", "pos": [-400, -300, 0]}, {"name": "N2", "pos": [0, -300, 0]},
        {"name": "No", "pos": [800, 700, 0]}]})";
}

// Must equal the Board object's pos above. The board is neither turned nor scaled, so local +
// kBoard is the world point the pointer needs.
const eng::Vec2 kBoard{100, 50};

struct Board {
    explicit Board(bool desktop = true) : room(board(desktop)) {
        room.h.step();
        // The table answers while this matches its own nowPosition; the test for another view
        // overwrites it after construction.
        room.gm->nowPosition = "Whizzer Board";
    }
    // Fills slot 0 directly instead of playing a pick-up. The three fields must agree, since the
    // tests later read both the slot and the selected name to see whether the item was used up.
    void hold(const std::string& key) {
        room.gm->inventory.haveItem[0] = key;
        room.gm->inventory.inventorySelectInt = 0;
        room.gm->inventory.inventorySelectString = key;
    }
    eng::Vec2 local() { return room.obj("Board/Planchette")->localPosition().xy(); }
    // Grips the planchette at its middle and drags the pointer to a world point.
    void dragTo(eng::Vec2 world, bool letGo = true) {
        // Read once before the press, because the planchette follows the pointer and the quarter
        // steps need a fixed start. From (700, 50) to (-300, 550) the moves are (450, 175), (200,
        // 300), (-50, 425) and the target itself.
        eng::Vec2 from = room.obj("Board/Planchette")->position().xy();
        room.h.press(from);
        for (int i = 1; i <= 4; ++i) room.h.move(from + (world - from) * (float(i) / 4));
        if (letGo) room.h.release(world);
    }
    Room room;
};

TEST(ExhibitStorageWhizzer, PlanchetteItemIsPutDownWhereTheBoardIsClickedInsideItsLimits) {
    struct Row {
        eng::Vec2 pointer;  // world
        eng::Vec2 local;    // where the planchette lands
    };
    // Local is world minus (100, 50): (400, 250) gives (300, 200), inside the limits, and (1700,
    // -900) gives (1600, -950), which is clamped to (1000, -600).
    const Row rows[] = {
        {{400, 250}, {300, 200}},
        {{1700, -900}, {1000, -600}},  // beyond a corner: the nearest corner
    };
    for (const Row& row : rows) {
        Board b;
        b.hold("Planchette");
        b.room.h.click(row.pointer);
        EXPECT_TRUE(b.room.shown("Board/Planchette"));
        EXPECT_EQ(b.local().x, row.local.x);
        EXPECT_EQ(b.local().y, row.local.y);
        EXPECT_EQ(b.room.obj("Board/Planchette")->localPosition().z, -2);
        EXPECT_EQ(b.room.lastSound(), sfx(5));
        EXPECT_EQ(b.room.gm->inventory.haveItem[0], "") << "the planchette item is used up";
        EXPECT_EQ(b.room.gm->inventory.inventorySelectString, "");
    }
}

TEST(ExhibitStorageWhizzer, BoardRefusesOtherItemsNoItemAndOtherViews) {
    struct Row {
        const char* view;
        const char* held;
    };
    const Row rows[] = {{"Whizzer Board", "Teddy bear"}, {"Whizzer Board", ""}, {"Storage Room", "Planchette"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.view) + " / " + row.held);
        Board b;
        b.room.gm->nowPosition = row.view;
        // An empty name skips the selection altogether, which is the bare-handed case.
        if (*row.held) b.hold(row.held);
        size_t before = b.room.sounds();
        b.room.h.click(eng::Vec2{400, 250});
        EXPECT_FALSE(b.room.shown("Board/Planchette"));
        EXPECT_EQ(b.room.sounds(), before);
        EXPECT_EQ(b.room.gm->inventory.inventorySelectString, row.held) << "the item stays";
    }
}

TEST(ExhibitStorageWhizzer, LetGoOnARuneOrNumberGlidesToItsPartner) {
    struct Row {
        const char* what;
        eng::Vec2 release;  // local
        eng::Vec2 end;      // local, after the glide
    };
    // The gap of 40 is measured per axis and includes its edge: (40, -340) is about 57 from N2 at
    // (0, -300) and is still caught, while -759 is 41 from N0 and is not. The farewell bar takes
    // the same margin, reaching x = 200 + 40 and y = -700 + 40, and sends the planchette to No.
    const Row rows[] = {
        {"on a rune", {-400, 500}, {-400, -300}},
        {"on a number", {-800, -300}, {-800, 400}},
        {"exactly gap away on both axes", {40, -340}, {0, 550}},
        {"just beyond gap", {-759, -300}, {-759, -300}},
        {"between two runes", {-600, 450}, {-600, 450}},
        {"on the farewell bar's end", {240, -660}, {800, 700}},
        {"just past the farewell bar", {241, -700}, {241, -700}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Board b;
        b.room.show("Board/Planchette", true);
        b.dragTo(kBoard + row.release, false);
        // The button is still down here. Stopping at a wrong spot keeps a drag error from being
        // read as a glide error; exact equality works because the rows hold whole numbers.
        ASSERT_EQ(b.local().x, row.release.x);
        ASSERT_EQ(b.local().y, row.release.y);
        b.room.h.release(kBoard + row.release);
        bool glides = !(row.end == row.release);
        EXPECT_EQ(b.room.clickable("Board/Planchette"), !glides) << "no grip while it glides";
        // Slightly longer than moveTime 0.5, so a glide has ended and must sit exactly on its
        // partner.
        b.room.h.seconds(0.55);
        EXPECT_EQ(b.local().x, row.end.x);
        EXPECT_EQ(b.local().y, row.end.y);
        EXPECT_EQ(b.room.obj("Board/Planchette")->localPosition().z, -2);
        EXPECT_TRUE(b.room.clickable("Board/Planchette"));
    }
}

TEST(ExhibitStorageWhizzer, DragKeepsTheGripAndStaysInsideTheLimits) {
    Board b;
    b.room.show("Board/Planchette", true);
    // Gripped 30 right of and 20 below its middle.
    b.room.h.press(kBoard + eng::Vec2{630, -20});
    b.room.h.move(kBoard + eng::Vec2{500, -120});
    b.room.h.move(kBoard + eng::Vec2{330, -120});
    // The grip offset (30, -20) is kept: the pointer at (330, -120) minus that offset is (300,
    // -100).
    EXPECT_EQ(b.local().x, 300);
    EXPECT_EQ(b.local().y, -100);
    b.room.h.move({1900, 1000});  // far beyond: limits are 2 x the clamps around the board's origin
    EXPECT_EQ(b.local().x, 1400);
    EXPECT_EQ(b.local().y, 800);
    b.room.h.release({1900, 1000});
    // Longer than a glide. The corner (1400, 800) is out of reach of the runes and numbers, so
    // letting go there must not move the planchette.
    b.room.h.seconds(0.6);
    EXPECT_EQ(b.local().x, 1400);
}

TEST(ExhibitStorageWhizzer, OnATouchScreenThePlanchetteStaysAboveTheFinger) {
    Board b(false);
    b.room.show("Board/Planchette", true);
    b.dragTo(kBoard + eng::Vec2{-200, 0}, false);
    EXPECT_EQ(b.local().x, -200);
    EXPECT_EQ(b.local().y, 150);
    b.room.h.move(kBoard + eng::Vec2{-400, 350});  // the finger below rune 1
    EXPECT_EQ(b.local().y, 500);
    // The finger is 150 below C1, well outside the gap of 40, while the planchette at (-400, 500)
    // is exactly on it and so glides to N1.
    b.room.h.release(kBoard + eng::Vec2{-400, 350});
    b.room.h.seconds(0.55);
    EXPECT_EQ(b.local().x, -400) << "the planchette, not the finger, is caught by the rune";
    EXPECT_EQ(b.local().y, -300);
}

}  // namespace
