// The storage room's two code locks played through real clicks: the door
// keypad's sliding window and its eyepiece condition, and the doll
// cupboard's rolling symbol dials.
#include <string>
#include <vector>

#include "engine/camera.h"
#include "interaction_fixture.h"

namespace {

using test::Room;

// Zero-pads to three digits, so 4 gives sfx_004.ogg. It holds for 0 to 999.
std::string sfx(int n) {
    std::string s = std::to_string(n);
    return "audio/sfx/sfx_" + std::string(3 - s.size(), '0') + s + ".ogg";
}

// Writes the numbers as a JSON array for the scene text: {3, 8, 1, 6} becomes [3, 8, 1, 6], and an
// empty vector becomes [].
std::string ints(const std::vector<int>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
    return s + "]";
}

// Door keypad --------------------------------------------------------------------

// Keys 0..9 in a row at y = -400, each with its pressed look; the code and
// the window's start come from the test.
std::string keypad(const std::vector<int>& answer, const std::vector<int>& window) {
    std::string keys;
    for (int k = 0; k < 10; ++k) {
        std::string n = std::to_string(k);
        // Keys are 200 apart, from x = -1000 for key 0 to x = 800 for key 9, and 150 wide, so
        // their click boxes don't touch.
        keys += std::string(k ? "," : "") + R"({"name": "K)" + n + R"(", "pos": [)" + std::to_string(-1000 + 200 * k) +
                R"(, -400, 0], "click": {"size": [150, 150]}, "components": [{"type": "DoorLockButton",
                  "buttonManager": "Lock", "nowPosition": "Door Lock", "buttonNumber": )" + n +
                R"(, "shadow": "Keys/K)" + n + R"(/Shadow"}], "children": [{"name": "Shadow", "active": false}]})";
    }
    // The length of inputAnswer sets how many keys the window remembers, and it may be longer than
    // the code. The eyepiece starts in place, so a test that wants it missing has to hide it. The
    // 0.2 in clearDelayTime is used again in the timing of the door test.
    return R"({"name": "Lock", "components": [{"type": "DoorLockButtonManager", "answer": )" + ints(answer) +
           R"(, "inputAnswer": )" + ints(window) + R"(, "doors": ["Door/Closed", "Door/Open"], "eyepiece": "Eyepiece",
               "clearDelayTime": 0.2}]},
             {"name": "Eyepiece"},
             {"name": "Door", "children": [{"name": "Closed"}, {"name": "Open", "active": false}]},
             {"name": "Keys", "children": [)" + keys + "]}";
}

struct Keypad {
    explicit Keypad(const std::vector<int>& answer = {3, 8, 1, 6}, const std::vector<int>& window = {0, 0, 0, 0})
        : room(keypad(answer, window)) {
        room.h.step();
        room.gm->nowPosition = "Door Lock";
    }
    void press(const std::vector<int>& keys) {
        for (int k : keys) room.h.click("Keys/K" + std::to_string(k));
    }
    // The position turns empty as soon as the code is accepted, well before the door is swapped.
    // It tells that the code was taken, not that the door stands open.
    bool opened() { return room.gm->nowPosition == ""; }
    Room room;
};

// Each key drops the oldest entry and joins at the end, and the code is compared with the first
// places. A start of 3 8 1 0 plus key 6 gives 8 1 0 6 and fails. In a window of six, the code
// alone leaves 0 0 3 8 1 6 and fails, while two more keys shift it to 3 8 1 6 5 5, which opens.
TEST(ExhibitStorageKeypad, WindowOpensOnlyWhenItsFirstPlacesHoldTheCode) {
    struct Row {
        const char* what;
        std::vector<int> window;  // start contents
        std::vector<int> keys;
        bool opens;
    };
    const Row rows[] = {
        {"the code", {0, 0, 0, 0}, {3, 8, 1, 6}, true},
        {"the code after other keys", {0, 0, 0, 0}, {9, 3, 3, 8, 1, 6}, true},
        {"the code broken by a key", {0, 0, 0, 0}, {3, 8, 2, 1, 6}, false},
        {"three keys of it", {0, 0, 0, 0}, {3, 8, 1}, false},
        {"a start window that holds part of it", {3, 8, 1, 0}, {6}, false},
        // A window longer than the code compares from its first place.
        {"long window, code last", {0, 0, 0, 0, 0, 0}, {3, 8, 1, 6}, false},
        {"long window, code first", {0, 0, 0, 0, 0, 0}, {3, 8, 1, 6, 5, 5}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Keypad pad({3, 8, 1, 6}, row.window);
        for (size_t i = 0; i < row.keys.size(); ++i) {
            pad.press({row.keys[i]});
            // The last key is left out here, as it may be the one that opens the lock. Each key
            // before it must beep and leave the view as it was.
            if (i + 1 < row.keys.size()) {
                EXPECT_FALSE(pad.opened()) << "after key " << i;
                EXPECT_EQ(pad.room.lastSound(), sfx(91)) << "each refused key beeps";
            }
        }
        EXPECT_EQ(pad.opened(), row.opens);
    }
}

// The window fills even while the eyepiece is missing. It then holds 3 8 1 6, the next key 3 turns
// it into 8 1 6 3, and the keys 8 1 6 bring the full code round again, which opens the lock
// without any reset.
TEST(ExhibitStorageKeypad, WithoutTheEyepieceEveryKeyBeepsEvenAfterTheCode) {
    Keypad pad;
    pad.room.show("Eyepiece", false);
    for (int k : {3, 8, 1, 6}) {
        size_t before = pad.room.sounds();
        pad.press({k});
        EXPECT_EQ(pad.room.sounds(), before + 1);
        EXPECT_EQ(pad.room.lastSound(), sfx(91));
    }
    EXPECT_FALSE(pad.opened());
    // Longer than the beep, pause and creak of a real opening are expected to take, so a late door
    // swap would show.
    pad.room.h.seconds(4);
    EXPECT_TRUE(pad.room.shown("Door/Closed"));
    // The eyepiece in place: the window is checked again on the next key only,
    // and now it has moved on.
    pad.room.show("Eyepiece", true);
    pad.press({3});
    EXPECT_FALSE(pad.opened());
    pad.press({8, 1, 6});
    EXPECT_TRUE(pad.opened());
}

TEST(ExhibitStorageKeypad, DoorOpensAfterBothSoundsAndTheCameraGoesBackToTheRoom) {
    Keypad pad;
    eng::Object* cam = &pad.room.h.scene().mainCamera()->object();
    cam->setLocalPosition({8 * 3840, -2160, -10});  // the keypad's cell
    // The keys move along with the camera to x = 30720, y = -2160, so they stay in view. Key 6
    // then lies at 30920, -2560, which is why the clicks below ask for its world position.
    pad.room.obj("Keys")->setLocalPosition({8 * 3840, -2160, 0});
    pad.press({3, 8, 1});
    // Press and release are sent separately so that the shadow can be checked while the key is
    // held down.
    pad.room.h.press(pad.room.obj("Keys/K6")->position().xy());
    EXPECT_TRUE(pad.room.shown("Keys/K6/Shadow")) << "pressed look while held";
    pad.room.h.release(pad.room.obj("Keys/K6")->position().xy());
    EXPECT_FALSE(pad.room.shown("Keys/K6/Shadow"));
    EXPECT_TRUE(pad.opened()) << "no key answers once the code is in";
    EXPECT_EQ(pad.room.lastSound(), sfx(91));

    // The waits are built from the real sound lengths, so they follow the audio files if those
    // change. A length of zero would make the order of the sounds impossible to tell apart, hence
    // the two asserts.
    const double beep = pad.room.am->sfxLength(91), creak = pad.room.am->sfxLength(92);
    ASSERT_GT(beep, 0);
    ASSERT_GT(creak, 0);
    pad.press({5});  // ignored: the view is the room's
    // The creak is due one beep plus clearDelayTime (0.2) after the code. The checks sit 0.05
    // seconds either side of that moment, so a change to the delay in the JSON must be made here
    // too.
    pad.room.h.seconds(beep + 0.2 - 0.05);
    EXPECT_NE(pad.room.lastSound(), sfx(92)) << "the beep and the pause first";
    pad.room.h.seconds(0.1);
    EXPECT_EQ(pad.room.lastSound(), sfx(92));
    pad.room.h.seconds(creak);
    EXPECT_TRUE(pad.room.shown("Door/Closed")) << "behind the fade";
    pad.room.h.seconds(0.2);
    EXPECT_FALSE(pad.room.shown("Door/Closed"));
    EXPECT_TRUE(pad.room.shown("Door/Open"));
    // The room's cell is two screens of 3840 along, so the camera goes from x = 30720 back to 7680
    // and keeps its height.
    EXPECT_EQ(cam->localPosition().x, 2 * 3840);
    EXPECT_EQ(cam->localPosition().y, -2160);
}

TEST(ExhibitStorageKeypad, KeysOutsideTheirViewDoNothing) {
    Keypad pad;
    pad.room.gm->nowPosition = "Storage Room";
    // The count must be the same after four clicks in the wrong view, so not even the refusal beep
    // may sound.
    size_t before = pad.room.sounds();
    pad.room.h.press(pad.room.obj("Keys/K3")->position().xy());
    EXPECT_FALSE(pad.room.shown("Keys/K3/Shadow"));
    pad.room.h.release(pad.room.obj("Keys/K3")->position().xy());
    pad.press({8, 1, 6});
    EXPECT_EQ(pad.room.sounds(), before);
    pad.room.gm->nowPosition = "Door Lock";
    pad.press({6});
    EXPECT_FALSE(pad.opened()) << "the keys pressed elsewhere never entered the window";
}

// Doll cupboard --------------------------------------------------------------------

// Two dials of three symbols each (moon, star, heart); the answer is star on
// dial 0 and heart on dial 1.
std::string cupboard() {
    std::string dials;
    for (int d = 0; d < 2; ++d) {
        // The symbols are listed as full object paths in rolling order: moon, star, heart. The
        // order matters, since a click moves on to the next entry, and moon is the one shown at
        // the start.
        std::string n = std::to_string(d), base = "Dials/D" + n + "/";
        dials += std::string(d ? "," : "") + R"({"name": "D)" + n + R"(", "pos": [)" + std::to_string(-300 + 600 * d) +
                 R"(, 0, 0], "click": {"size": [200, 200]}, "components": [{"type": "DollCupboardMatchPassword",
                   "nowPosition": "Doll Cupboard Password", "numbers": [")" + base + R"(Moon", ")" + base + R"(Star", ")" +
                 base + R"(Heart"], "passwordManager": "Cupboard"}],
                   "children": [{"name": "Moon", "sprite": {}}, {"name": "Star", "active": false, "sprite": {}},
                                {"name": "Heart", "active": false, "sprite": {}}]})";
    }
    // The answers name symbol objects and not positions on the dial, so they must match the paths
    // built above. BG is given z = 7 so that the test can tell whether its depth survives the
    // move.
    return R"({"name": "Cupboard", "components": [{"type": "DollCupboardPasswordManager",
               "answers": ["Dials/D0/Star", "Dials/D1/Heart"], "ifOnClear": "Condition", "buttons": ["Dials/D0", "Dials/D1"],
               "clearDelayTime": 0.5, "changeNowPosition": "Doll Cupboard", "ChangeBG": "BG",
               "changeBGPosX": 1152, "changeBGPosY": -82, "changeBGScale": 1.6,
               "doors": ["Doors/Closed", "Doors/Open"], "zooms": ["Zooms/Closed", "Zooms/Open"],
               "shadowExhibitEazyModeButton": "Easy"}]},
             {"name": "Condition"},
             {"name": "BG", "pos": [0, 0, 7]},
             {"name": "Doors", "children": [{"name": "Closed"}, {"name": "Open", "active": false}]},
             {"name": "Zooms", "children": [{"name": "Closed", "click": {"size": [10, 10]}},
                                            {"name": "Open", "active": false, "click": {"size": [10, 10]}}]},
             {"name": "Easy"},
             {"name": "Dials", "children": [)" + dials + "]}";
}

struct Cupboard {
    Cupboard() : room(cupboard()) {
        room.h.step();
        room.gm->nowPosition = "Doll Cupboard Password";
    }
    // Clicks follow one another without waiting for the slide, and each still counts: two quick
    // clicks take a dial two symbols on.
    void roll(int dial, int times = 1) {
        for (int i = 0; i < times; ++i) room.h.click("Dials/D" + std::to_string(dial));
    }
    bool opened() { return room.gm->nowPosition == "Doll Cupboard"; }
    Room room;
};

TEST(ExhibitStorageCupboard, DialRollsItsNextSymbolUpIntoPlaceAndWraps) {
    Cupboard c;
    c.roll(0);
    EXPECT_EQ(c.room.lastSound(), sfx(33));
    EXPECT_FALSE(c.room.shown("Dials/D0/Moon"));
    EXPECT_TRUE(c.room.shown("Dials/D0/Star"));
    EXPECT_LT(c.room.y("Dials/D0/Star"), 0) << "starts below its place";
    c.room.h.seconds(0.35);
    EXPECT_NEAR(c.room.y("Dials/D0/Star"), 0, 0.01);
    // From star, two clicks go to heart and then past the end to moon.
    c.roll(0, 2);
    EXPECT_TRUE(c.room.shown("Dials/D0/Moon")) << "leaf wraps to the first symbol";
    EXPECT_FALSE(c.room.shown("Dials/D0/Heart"));
    c.room.gm->nowPosition = "Doll Cupboard";
    c.roll(0);
    EXPECT_TRUE(c.room.shown("Dials/D0/Moon")) << "the dials roll only in their view";
}

TEST(ExhibitStorageCupboard, LastRightDialOpensTheCupboardAfterItsRoll) {
    Cupboard c;
    // Two clicks bring dial 1 from moon to heart, its right symbol. Dial 0 still shows moon, so
    // the cupboard must stay shut once the roll has ended.
    c.roll(1, 2);
    c.room.h.seconds(0.4);
    EXPECT_FALSE(c.opened());
    c.roll(0);  // star: the code is complete while the symbol is still sliding
    // Both dials are locked at the very click that completes the code, so no further click can
    // spoil it during the slide.
    EXPECT_FALSE(c.room.clickable("Dials/D0"));
    EXPECT_FALSE(c.room.clickable("Dials/D1"));
    EXPECT_EQ(c.room.lastSound(), sfx(33));
    // The roll takes about 0.3 seconds: at 0.25 the dial's sound 33 is still the latest, and at
    // 0.35 the opening sound 4 has played. The next wait is clearDelayTime (0.5) with 0.15 to
    // spare.
    c.room.h.seconds(0.3 - 0.05);
    EXPECT_EQ(c.room.lastSound(), sfx(33)) << "the opening waits for the roll";
    c.room.h.seconds(0.1);
    EXPECT_EQ(c.room.lastSound(), sfx(4));
    c.room.h.seconds(0.5 + 0.15);
    EXPECT_TRUE(c.opened());
    EXPECT_FALSE(c.room.shown("Doors/Closed"));
    EXPECT_TRUE(c.room.shown("Doors/Open"));
    EXPECT_FALSE(c.room.shown("Zooms/Closed"));
    EXPECT_TRUE(c.room.shown("Zooms/Open"));
    // The open cupboard's zoom area is visible but not clickable, although it was set up with a
    // working click box.
    EXPECT_FALSE(c.room.clickable("Zooms/Open"));
    EXPECT_FALSE(c.room.shown("Easy"));
    eng::Object* bg = c.room.obj("BG");
    EXPECT_EQ(bg->localPosition().x, 1152);
    EXPECT_EQ(bg->localPosition().y, -82);
    // Only x and y are taken from the manager's settings, and the depth of 7 is kept.
    EXPECT_EQ(bg->localPosition().z, 7);
    EXPECT_FLOAT_EQ(bg->localScale().x, 1.6f);
    EXPECT_FLOAT_EQ(bg->localScale().y, 1.6f);
}

TEST(ExhibitStorageCupboard, RightSymbolsWaitForTheCondition) {
    Cupboard c;
    c.room.show("Condition", false);
    c.roll(1, 2);
    c.roll(0);
    // Well past the roll and the delay together (about 0.8 seconds), so a slow opening can't be
    // mistaken for none. The dials staying clickable shows the code was not accepted.
    c.room.h.seconds(2);
    EXPECT_FALSE(c.opened());
    EXPECT_TRUE(c.room.clickable("Dials/D0"));
    c.room.show("Condition", true);
    c.room.h.seconds(1);
    EXPECT_FALSE(c.opened()) << "nothing re-checks until a dial is clicked";
    // Star goes to heart, moon and back to star. Dial 1 has kept its heart, so the last of these
    // clicks finds both symbols right.
    c.roll(0, 3);  // round to star again
    c.room.h.seconds(1.1);
    EXPECT_TRUE(c.opened());
}

}  // namespace
