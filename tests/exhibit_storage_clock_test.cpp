// The grandfather clock's chime tubes played with real clicks: both melodies
// heard inside longer runs of notes, the conditions of the second, the
// floating note symbols and the refusal of anything but the hammer.
#include <string>
#include <vector>

#include "game/exhibits/storage/grandfather_clock.h"
#include "interaction_fixture.h"

namespace {

using test::Room;

// These values are repeated as answer1 in the manager's JSON below, and kMelody2 as answer2, so a
// change to one copy needs the same change in the other.
const std::vector<int> kMelody1 = {2, 4, 1, 3, 5, 0, 2, 1, 4};
const std::vector<int> kMelody2 = {5, 3, 4, 1, 2, 0};

// Pads the number to three digits, so 45 gives sfx_045.ogg and 4 gives sfx_004.ogg. Keep n between
// 0 and 999: the padding count is unsigned and would wrap for a fourth digit.
std::string sfx(int n) {
    std::string s = std::to_string(n);
    return "audio/sfx/sfx_" + std::string(3 - s.size(), '0') + s + ".ogg";
}

// Joins two note runs for the test tables. The left side is taken by value, so kMelody1 and
// kMelody2 stay unchanged. A bare braced list can't be an operand, which is why the rows spell out
// std::vector<int>.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Six tubes (tube i plays sound 45 + i) with a note template each, the
// pendulum, the drawer and the washbasin mirror of the floor above.
std::string clock() {
    std::string tubes;
    for (int i = 0; i < 6; ++i) {
        std::string n = std::to_string(i);
        // Tubes stand 400 apart, from x = -1000 for tube 0 to x = 1000 for tube 5. With click
        // boxes 150 wide, a click on one tube can't land on its neighbour.
        tubes += std::string(i ? "," : "") + R"({"name": "T)" + n + R"(", "pos": [)" + std::to_string(-1000 + 400 * i) +
                 R"(, 0, 0], "click": {"size": [150, 300]}, "components": [{"type": "GrandFatherClockChimeTube",
                   "chimeTubeManager": "Clock", "nowPosition": "Grandfather Clock Center", "itemString": "Chime hammer",
                   "ChimeTubeNumber": )" + n + R"(, "sfxNumber": )" + std::to_string(45 + i) + R"(, "note": "Tubes/T)" + n +
                 R"(/Note"}], "children": [{"name": "Note", "active": false, "pos": [0, 50, 0], "sprite": {}}]})";
    }
    // The start states are the reverse of what the opened drawer must show: ZoomOn is off, ZoomOff
    // and Cheese are on, Door is hidden. Each later check therefore proves a change and can't pass
    // on the untouched scene. The mirror starts inactive, which leaves the second melody's
    // condition unmet until a test shows it.
    return R"({"name": "Clock", "components": [{"type": "GrandFatherClockChimeTubeManager",
               "answer1": [2, 4, 1, 3, 5, 0, 2, 1, 4], "answer2": [5, 3, 4, 1, 2, 0], "noteMoveY": 100, "noteTime": 0.5,
               "pendulums": ["Pendulum/Still", "Pendulum/Swing"], "doors": ["Drawer/Closed", "Drawer/Door"],
               "zooms": ["Drawer/ZoomOn", "Drawer/ZoomOff"], "cheese": "Drawer/Cheese",
               "brokenWashbasinMirror": "Mirror", "doorMoveTime": 0.4}]},
             {"name": "Pendulum", "children": [{"name": "Still"}, {"name": "Swing", "active": false}]},
             {"name": "Drawer", "pos": [0, 3000, 0], "children": [{"name": "Closed"},
                 {"name": "Door", "active": false, "pos": [10, 0, 0]},
                 {"name": "ZoomOn", "click": {"size": [10, 10], "enabled": false}},
                 {"name": "ZoomOff", "click": {"size": [10, 10]}},
                 {"name": "Cheese", "click": {"size": [10, 10]}}]},
             {"name": "Mirror", "active": false},
             {"name": "BG0"}, {"name": "BG1"}, {"name": "BG2"},
             {"name": "Tubes", "children": [)" + tubes + "]}";
}

struct Clock {
    Clock() : room(clock()) {
        room.h.step();
        room.gm->nowPosition = "Grandfather Clock Center";
        room.gm->backGround_StorageRoom = {room.obj("BG0"), room.obj("BG1"), room.obj("BG2")};
        // Entry 8 is the one line given any text, and the refusal test expects exactly that line
        // as the message.
        std::vector<std::string> text(10);
        text[8] = "It needs something to strike it with.";
        room.gm->textArr = {{text}};
        hold("Chime hammer");
    }
    // Puts the item in slot 0 and selects it in one go. All three inventory fields are set
    // together so that they agree. An empty key clears the slot and sets the index to 10 instead
    // of 0, which stands for no selection here.
    void hold(const std::string& key) {
        room.gm->inventory.haveItem[0] = key;
        room.gm->inventory.inventorySelectInt = key.empty() ? 10 : 0;
        room.gm->inventory.inventorySelectString = key;
    }
    void play(const std::vector<int>& notes) {
        for (int t : notes) room.h.click("Tubes/T" + std::to_string(t));
    }
    // The pendulum swings as after melody 1, set straight in the scene.
    void swing() {
        room.show("Pendulum/Still", false);
        room.show("Pendulum/Swing", true);
    }
    // True between the last note of a melody and the end of the flash. After that the position
    // goes back to the clock's centre for melody 1, or on to the drawer for melody 2, so this has
    // to be asked before the long wait.
    bool clearing() { return room.gm->nowPosition == "Grandfather Clock Center Clear"; }
    bool drawerOpening() { return room.gm->nowPosition == "Grandfather Clock Drawer"; }
    Room room;
};

TEST(ExhibitStorageClock, FirstMelodyStartsThePendulumOnItsLastNoteWhateverCameBefore) {
    struct Row {
        const char* what;
        std::vector<int> notes;
        bool starts;
    };
    // The melody counts when the latest nine notes equal it. After the false start the notes are 2
    // 4 1 3 2 4 1 3 5 0 2 1 4, whose last nine match. With the 2 repeated, the last nine are 4 1 3
    // 5 0 2 2 1 4, which don't.
    const Row rows[] = {
        {"the melody", kMelody1, true},
        {"after other notes", std::vector<int>{0, 3, 3, 2, 4} + kMelody1, true},
        {"a false start of it first", std::vector<int>{2, 4, 1, 3} + kMelody1, true},
        {"one note repeated inside", {2, 4, 1, 3, 5, 0, 2, 2, 1, 4}, false},
        {"the second melody", kMelody2, false},
        {"all but its last note", {2, 4, 1, 3, 5, 0, 2, 1}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Clock c;
        // Notes go in one by one so that each one before the last can be shown to sound its own
        // tube and to complete nothing. The last note leaves the loop early, since it is the one
        // that may finish the melody and is judged below against the row.
        for (size_t i = 0; i < row.notes.size(); ++i) {
            c.play({row.notes[i]});
            if (i + 1 == row.notes.size()) break;
            EXPECT_EQ(c.room.lastSound(), sfx(45 + row.notes[i]));
            ASSERT_FALSE(c.clearing()) << "after note " << i;
        }
        EXPECT_EQ(c.clearing(), row.starts);
        c.room.h.seconds(2.6);
        EXPECT_EQ(c.room.shown("Pendulum/Swing"), row.starts);
        // Still and Swing must be opposites, so this expects Still to be visible exactly when the
        // melody did not start the pendulum.
        EXPECT_NE(c.room.shown("Pendulum/Still"), row.starts);
        EXPECT_EQ(c.room.gm->nowPosition, "Grandfather Clock Center");
    }
}

TEST(ExhibitStorageClock, PendulumStartsAfterTheFlashAndPutsTheHammerDown) {
    Clock c;
    c.play(kMelody1);
    EXPECT_EQ(c.room.gm->inventory.inventorySelectString, "") << "the hammer is put down";
    EXPECT_EQ(c.room.gm->inventory.haveItem[0], "Chime hammer") << "and kept";
    // Tube 3 would play 45 + 3 = 48. The melody ended on tube 4, so a last sound of 48 could come
    // from this stroke alone.
    c.play({3});
    EXPECT_NE(c.room.lastSound(), sfx(48)) << "no tube answers during the flash";
    // The checks at 2.4 and 2.6 seconds close in on the swap from still to swinging. Changing the
    // length of the flash means moving both waits.
    c.room.h.seconds(2.4);
    EXPECT_TRUE(c.room.shown("Pendulum/Still"));
    c.room.h.seconds(0.2);
    EXPECT_TRUE(c.room.shown("Pendulum/Swing"));
    EXPECT_EQ(c.room.lastSound(), sfx(24));
}

TEST(ExhibitStorageClock, SecondMelodyCountsOnlyWithThePendulumSwingingAndTheMirrorBroken) {
    struct Row {
        const char* what;
        bool swingFirst, mirrorFirst;  // the clock's state while `first` is played
        std::vector<int> first;        // then both conditions hold for `second`
        std::vector<int> second;
        bool opens;
    };
    // In the two "begun" rows 5 3 4 is struck while one condition is missing and 1 2 0 after both
    // hold. Together they spell the melody, so the drawer staying shut proves the early notes were
    // not counted. Playing the whole melody again under both conditions does open it.
    const Row rows[] = {
        {"the melody", true, true, {}, kMelody2, true},
        {"inside a longer run", true, true, {4, 4, 1}, kMelody2 + std::vector<int>{}, true},
        {"begun before the pendulum swung", false, true, {5, 3, 4}, {1, 2, 0}, false},
        {"begun while the mirror was whole", true, false, {5, 3, 4}, {1, 2, 0}, false},
        {"played again once the mirror broke", true, false, kMelody2, kMelody2, true},
        {"not while the mirror is whole", false, false, {}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Clock c;
        if (row.swingFirst) c.swing();
        c.room.show("Mirror", row.mirrorFirst);
        c.play(row.first);
        EXPECT_FALSE(c.clearing());
        c.swing();
        c.room.show("Mirror", true);
        c.play(row.second);
        // The row with no notes takes its own path: the pendulum swings, the mirror is made whole
        // again, and the full melody must still do nothing.
        if (row.second.empty()) {
            // Everything played with the mirror whole counts for nothing.
            c.room.show("Mirror", false);
            c.play(kMelody2);
        }
        EXPECT_EQ(c.clearing(), row.opens);
        c.room.h.seconds(2.6);
        EXPECT_EQ(c.drawerOpening(), row.opens);
    }
}

TEST(ExhibitStorageClock, SecondMelodyOpensTheDrawerAndTheCheeseWaitsForTheSlide) {
    Clock c;
    c.swing();
    c.room.show("Mirror", true);
    c.play(kMelody2);
    c.room.h.seconds(2.6);
    ASSERT_TRUE(c.drawerOpening());
    // BG2 is the third background given to the manager in the Clock constructor, and the one the
    // drawer view moves and enlarges.
    eng::Object* bg = c.room.obj("BG2");
    EXPECT_EQ(bg->localPosition().x, -1680);
    EXPECT_EQ(bg->localPosition().y, 2400);
    EXPECT_EQ(bg->localScale().x, 4);
    EXPECT_FALSE(c.room.shown("Drawer/Closed"));
    EXPECT_TRUE(c.room.shown("Drawer/Door"));
    EXPECT_FALSE(c.room.clickable("Drawer/Cheese"));
    EXPECT_TRUE(c.room.clickable("Drawer/ZoomOn"));
    EXPECT_FALSE(c.room.clickable("Drawer/ZoomOff"));
    c.room.h.seconds(1.2);
    EXPECT_EQ(c.room.lastSound(), sfx(93));
    // A little over doorMoveTime (0.4), so the slide is finished: the door started at x = 10 and
    // has gone 319 to the left, to -309. The cheese is still locked at that point and becomes
    // clickable within the next half second, when the door object is hidden.
    c.room.h.seconds(0.45);
    EXPECT_NEAR(c.room.x("Drawer/Door"), 10 - 319, 0.5);
    EXPECT_FALSE(c.room.clickable("Drawer/Cheese"));
    c.room.h.seconds(0.5);
    EXPECT_TRUE(c.room.clickable("Drawer/Cheese"));
    EXPECT_FALSE(c.room.shown("Drawer/Door"));
    // With the drawer open the tubes only play their notes.
    c.hold("Chime hammer");
    c.room.gm->nowPosition = "Grandfather Clock Center";
    c.room.show("Drawer/Closed", false);
    c.play(kMelody2);
    EXPECT_FALSE(c.clearing());
    EXPECT_EQ(c.room.lastSound(), sfx(45));
}

TEST(ExhibitStorageClock, TubesRefuseAnythingButTheHammer) {
    for (const char* held : {"", "Teddy bear"}) {
        SCOPED_TRACE(held);
        Clock c;
        c.hold(held);
        // Taken before the strokes, because the count must stay level over all nine of them.
        // Looking at the last sound would not show that nothing played.
        size_t before = c.room.sounds();
        c.play(kMelody1);
        EXPECT_EQ(c.room.message(), "It needs something to strike it with.");
        EXPECT_EQ(c.room.sounds(), before) << "no note plays";
        // The one child left is the hidden Note template, which new notes are added beside.
        EXPECT_EQ(c.room.obj("Tubes/T2")->childCount(), 1u) << "no note floats up";
        EXPECT_FALSE(c.clearing());
        EXPECT_EQ(c.room.gm->inventory.inventorySelectString, held) << "the item stays selected";
        // The refused notes never reached the melody.
        c.hold("Chime hammer");
        c.play({4});
        EXPECT_FALSE(c.clearing());
    }
}

// With noteTime at 0.5, the strokes fall at about 0 and 0.2 seconds. At 0.55 the first note has
// ended while the second is 0.35 old, and 0.2 later the second has ended too.
TEST(ExhibitStorageClock, EachStrokeFloatsANoteThatRisesFadesAndGoes) {
    Clock c;
    eng::Object* tube = c.room.obj("Tubes/T1");
    c.play({1});
    c.room.h.seconds(0.2);
    c.play({1});
    ASSERT_EQ(tube->childCount(), 3u) << "two notes at once beside the template";
    // Child 0 is the template and child 1 the older note. Read this pointer only before the next
    // wait, after which that note has left the tube.
    eng::Object* first = tube->child(1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_GT(first->localPosition().y, 50);
    EXPECT_LT(first->localScale().x, 1);
    EXPECT_LT(first->sprite()->color().a, 1);
    EXPECT_FALSE(c.room.shown("Tubes/T1/Note")) << "the template stays hidden";
    c.room.h.seconds(0.35);
    EXPECT_EQ(tube->childCount(), 2u) << "the first note is gone";
    c.room.h.seconds(0.2);
    EXPECT_EQ(tube->childCount(), 1u);
}

TEST(ExhibitStorageClock, ZeroFilledWindowsCompleteAMelodyThatStartsWithTubeZero) {
    Clock c;
    // The window begins as nine zeros. Stroke 1 makes it eight zeros and a 1, and stroke 2 makes
    // it seven zeros, 1, 2, which is this answer. Two strokes are thus enough, although the answer
    // has nine places.
    c.room.obj("Clock")->get<game::GrandFatherClockChimeTubeManager>()->answer1 = {0, 0, 0, 0, 0, 0, 0, 1, 2};
    c.play({1, 2});
    EXPECT_TRUE(c.clearing());
}

}  // namespace
