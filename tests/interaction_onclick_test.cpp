// Click behaviours, played through real presses, releases and clicks.
#include <functional>
#include <string>
#include <vector>

#include "interaction_fixture.h"

namespace {

using test::Room;

// A clickable object at (x, 0) with the given components.
std::string thing(const std::string& name, float x, const std::string& components, const std::string& extra = "") {
    // `extra` goes inside the object after its components, so it must begin with a comma. Tests
    // that need further objects append them to the returned string.
    return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) +
           R"(, 0, 0], "sprite": {}, "click": {"size": [200, 200]}, "components": [)" + components + "]" + extra + "}";
}

// Text printers ---------------------------------------------------------------

TEST(OnClick, TextPrintersPrintOnlyInTheirOwnView) {
    // Each printer takes its text from a different place: one fixed string, the hub's text table
    // by number, or its own list by language.
    struct Printer {
        const char* type;
        const char* fields;
        const char* printed;  // in language 1
    };
    const Printer printers[] = {
        {"OnClickFixedTextPrint", R"("text": "Fixed")", "Fixed"},
        {"OnClickTextPrint", R"("textNumber": 1)", "하나"},
        {"OnClickTextPrintString", R"("text": ["Own", "자기"])", "자기"},
    };
    struct View {
        const char* field;
        const char* hub;
        bool prints;
    };
    // The view name must match as a whole; Desk does not print in Desk Drawer.
    const View views[] = {
        {"", "", true},           // an empty view name means a floor's main view
        {"", "Desk", false},      // ... and never a named view
        {"Desk", "Desk", true},
        {"Desk", "", false},
        {"Desk", "Desk Drawer", false},
    };
    for (const Printer& p : printers)
        for (const View& v : views) {
            SCOPED_TRACE(std::string(p.type) + " field '" + v.field + "' hub '" + v.hub + "'");
            Room room(thing("Note", 0,
                            std::string(R"({"type": ")") + p.type + R"(", "nowPosition": ")" + v.field + R"(", "textTime": 2, )" +
                                p.fields + "}"));
            // The outer index is the language and the innermost one the text number, so language 1
            // and number 1 give 하나.
            room.gm->textArr = {{{"zero", "one"}}, {{"영", "하나"}}};
            room.gm->languageNumber = 1;
            room.h.step();
            room.gm->nowPosition = v.hub;
            room.h.click("Note");
            EXPECT_EQ(room.message(), v.prints ? p.printed : "");
            if (v.prints) {
                room.h.seconds(2.1);
                EXPECT_EQ(room.message(), "") << "printed for textTime";
            }
        }
}

// Moves -------------------------------------------------------------------------

TEST(OnClick, MoveUsesTheCurveItsFlagsChooseAndLocksTheClickArea) {
    // `atHalf` tells the curves apart: 0.5 is linear, 0.125 is 0.5 cubed, and 0.7071 is the square
    // root of one half. The curve behind move_SmoothStep is therefore not the usual smoothstep
    // polynomial, which is at 0.5 half-way.
    struct Row {
        const char* flags;
        float atHalf;  // part of the way done half-way through
    };
    const Row rows[] = {
        {R"("move_SmoothStep": false, "move_SpeedUp": false)", 0.5f},
        {R"("move_SmoothStep": true, "move_SpeedUp": true)", 0.7071f},  // smoothstep wins
        {R"("move_SpeedUp": true)", 0.125f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flags);
        Room room(thing("Drawer", 0,
                        std::string(R"({"type": "OnClickMove", "moveObject": "Drawer", "colliderOff": true,
                           "moveX": 400, "moveY": -200, "moveTime": 1, "delayTime": 0.5, )") +
                            row.flags + "}"));
        room.h.step();
        room.h.click("Drawer");
        EXPECT_FALSE(room.clickable("Drawer")) << "off at once, through the delay";
        // Time since the click runs 0.4, 1.0 and 1.6 s against a move from 0.5 to 1.5 s, so the
        // checks fall before it, half-way and after it.
        room.h.seconds(0.4);
        EXPECT_EQ(room.x("Drawer"), 0.0f) << "waits its delay";
        room.h.seconds(0.6);  // 0.5 s into the move
        EXPECT_NEAR(room.x("Drawer"), 400 * row.atHalf, 400 * 0.03f);
        EXPECT_FALSE(room.clickable("Drawer"));
        room.h.seconds(0.6);
        EXPECT_NEAR(room.x("Drawer"), 400, 1e-3);
        EXPECT_NEAR(room.y("Drawer"), -200, 1e-3);
        EXPECT_TRUE(room.clickable("Drawer"));
    }
}

// Three clicks, because the third has to repeat the first: the direction and the sound switch at
// each click. One second covers the 0.3 s delay and the 0.4 s move.
TEST(OnClick, ReturnTripAlternatesOutAndBackWithItsTwoSounds) {
    Room room(thing("Lid", 0, R"({"type": "OnClickMove_ReturnTrip", "moveObject": "Lid", "moveY": 300,
                                  "moveTime": 0.4, "delayTime": 0.3, "SoundNumber1": 1, "SoundNumber2": 2})"));
    room.h.step();
    const struct {
        float y;
        const char* sound;
    } trips[] = {{300, "audio/sfx/sfx_001.ogg"}, {0, "audio/sfx/sfx_002.ogg"}, {300, "audio/sfx/sfx_001.ogg"}};
    for (auto& trip : trips) {
        room.h.click("Lid");
        EXPECT_EQ(room.lastSound(), trip.sound) << "at the click, before the delay";
        room.h.seconds(1);
        EXPECT_NEAR(room.y("Lid"), trip.y, 1e-3);
    }
}

// With returnMove set the first trip is already the way back. A trip is an offset and not a move
// to a fixed end, so from 0 the lid goes to -300.
TEST(OnClick, ReturnTripStartsFromTheSceneGivenDirection) {
    Room room(thing("Lid", 0, R"({"type": "OnClickMove_ReturnTrip", "moveObject": "Lid", "moveY": 300,
                                  "moveTime": 0.2, "returnMove": true})"));
    room.h.step();
    room.h.click("Lid");
    room.h.seconds(0.5);
    EXPECT_NEAR(room.y("Lid"), -300, 1e-3);
    EXPECT_EQ(room.sounds(), 0u) << "sound 0 plays nothing";
}

// The flag chooses the sign and moveX the speed: left moves to -80 with a positive moveX. Up and
// right both move along +x here because moveY is 0.
TEST(OnClick, DownMoveSlidesWhileHeldAndStopsAtItsLimit) {
    struct Row {
        const char* flags;
        float limitX;  // where it ends after being held long enough
    };
    const Row rows[] = {
        {R"("right": true, "maxX": 50)", 50},
        {R"("up": true, "maxX": 50)", 50},
        {R"("left": true, "maxX": -80)", -80},
        {R"("down": true, "maxX": -80)", -80},
        {R"("maxX": 50)", 0},  // no direction: nothing happens
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flags);
        Room room(thing("Button", 0, std::string(R"({"type": "OnClickDownMove", "moveObject": "Slider",
                                         "moveX": 2, "moveY": 0, "maxY": 0, )") +
                                         row.flags + "}") +
                  R"(, {"name": "Slider", "pos": [0, 0, 0]})");
        room.h.step();
        room.h.press({0, 0});
        // moveX * 100 units a second at 0.02 s a frame gives 4 units. Thirteen frames would make
        // 52, so ending at exactly 50 shows that the limit cuts the last step.
        float perFrame = 2 * 100 * 0.02f;
        if (row.limitX != 0) {
            EXPECT_NEAR(std::abs(room.x("Slider")), perFrame, 1e-3) << "moves from the press frame";
        }
        room.h.step(30);
        EXPECT_EQ(room.x("Slider"), row.limitX);
        room.h.step(10);
        EXPECT_EQ(room.x("Slider"), row.limitX) << "stays at the limit while held";
        room.h.release({0, 0});
    }
}

TEST(OnClick, DownMoveStopsOnReleaseEvenOffTheButton) {
    // Leaving the button does not stop the slide, but the release does. At 1 * 100 * 0.02 = 2
    // units a frame, the press frame, nine steps and the move frame make 11 frames, 22 units; the
    // release frame adds none.
    Room room(thing("Button", 0, R"({"type": "OnClickDownMove", "right": true, "moveObject": "Slider",
                                     "moveX": 1, "maxX": 1000})") +
              R"(, {"name": "Slider", "pos": [0, 0, 0]})");
    room.h.step();
    room.h.press({0, 0});
    room.h.step(9);
    room.h.move({900, 900});
    room.h.release({900, 900});
    float stoppedAt = room.x("Slider");
    room.h.step(10);
    EXPECT_EQ(room.x("Slider"), stoppedAt);
    EXPECT_NEAR(stoppedAt, 11 * 2.0f, 1e-3);
}

// Switches ------------------------------------------------------------------------

TEST(OnClick, DownOnUpOffHidesOnReleaseAfterThePointerLeft) {
    // The release far from the object must still reach it, or the views would stay shown.
    Room room(thing("Peephole", 0, R"({"type": "OnClickObjectDownOnUpOff", "onObjects": ["View A", "View B"]})") +
              R"(, {"name": "View A", "active": false}, {"name": "View B", "active": false})");
    room.h.step();
    room.h.press({0, 0});
    EXPECT_TRUE(room.shown("View A"));
    EXPECT_TRUE(room.shown("View B"));
    room.h.move({1500, 800});
    EXPECT_TRUE(room.shown("View A"));
    room.h.release({1500, 800});
    EXPECT_FALSE(room.shown("View A"));
    EXPECT_FALSE(room.shown("View B"));
}

// In the other order Both would end shown, clickable and opaque. The delay holds back the sound as
// well as the changes: nothing at 0.4 s, all of it by 0.6 s.
TEST(OnClick, ObjectOnOffWaitsThenAppliesOnBeforeOff) {
    // "Both" stands in each on list and each off list: the off list is applied last.
    Room room(thing("Switch", 0, R"({"type": "OnClickObjectOnOff", "delayTime": 0.5, "sfxNumber": 5,
        "activeOnObjects": ["Both", "Shown"], "activeOffObjects": ["Both"],
        "colliderOnObjects": ["Both", "Clickable"], "colliderOffObjects": ["Both"],
        "transparencyOnObjects": ["Both", "Opaque"], "transparencyOffObjects": ["Both"]})") +
              R"(, {"name": "Both", "active": false, "sprite": {"color": [1, 0, 0, 0.5]}, "click": {"enabled": false}},
                 {"name": "Shown", "active": false},
                 {"name": "Clickable", "pos": [900, 0, 0], "click": {"enabled": false}},
                 {"name": "Opaque", "sprite": {"color": [1, 0, 0, 0.5]}})");
    room.h.step();
    room.h.click("Switch");
    room.h.seconds(0.4);
    EXPECT_FALSE(room.shown("Shown"));
    EXPECT_EQ(room.sounds(), 0u);
    room.h.seconds(0.2);
    EXPECT_TRUE(room.shown("Shown"));
    EXPECT_TRUE(room.clickable("Clickable"));
    EXPECT_EQ(room.alpha("Opaque"), 1.0f);
    EXPECT_FALSE(room.shown("Both"));
    EXPECT_FALSE(room.clickable("Both"));
    EXPECT_EQ(room.alpha("Both"), 0.0f);
    EXPECT_EQ(room.lastSound(), "audio/sfx/sfx_005.ogg");
}

// Rotations -----------------------------------------------------------------------

TEST(OnClick, RotateLocksThroughDelayAndTurnThenPlaysAfterTheDelay) {
    // The click area is off for the delay and the turn, 0.4 + 0.5 = 0.9 s. The checks fall at 0.3
    // s (waiting), 0.5 s (turning, sound started) and 1.1 s (done and clickable again).
    Room room(thing("Wheel", 0, R"({"type": "OnClickRotate", "rotateObject": "Wheel", "colliderOff": true,
        "rotate_SmoothStep": true, "rotateZ": 90, "rotateTime": 0.5, "delayTime": 0.4, "sfxNumber": 5})"));
    room.h.step();
    room.h.click("Wheel");
    EXPECT_FALSE(room.clickable("Wheel"));
    room.h.seconds(0.3);
    EXPECT_EQ(room.sounds(), 0u) << "the sound follows the delay";
    EXPECT_EQ(room.angle("Wheel"), 0.0f);
    room.h.seconds(0.2);
    EXPECT_EQ(room.sounds(), 1u);
    EXPECT_FALSE(room.clickable("Wheel"));
    room.h.seconds(0.6);
    EXPECT_NEAR(room.angle("Wheel"), 90, 1e-3);
    EXPECT_TRUE(room.clickable("Wheel"));
}

// A turn of -90 reads as 270, because angles read from 0 to 360; just after the click the key is
// between the two. The scene sets no colliderOff field and the key is still unclickable after the
// turn, so this component locks by itself.
TEST(OnClick, RotateKeyTurnsAtOnceAndStaysUnclickable) {
    Room room(thing("Key", 0, R"({"type": "OnClickRotate_Key", "rotateObject": "Key", "rotateZ": -90,
                                  "rotateTime": 0.3, "sfxNumber": 5})"));
    room.h.step();
    room.h.click("Key");
    EXPECT_EQ(room.sounds(), 1u);
    EXPECT_LT(room.angle("Key"), 360.0f);
    EXPECT_GT(room.angle("Key"), 270.0f) << "no delay: already turning";
    room.h.seconds(1);
    EXPECT_NEAR(room.angle("Key"), 270, 1e-3);
    EXPECT_FALSE(room.clickable("Key"));
}

// Sounds --------------------------------------------------------------------------

TEST(OnClick, SfxLocksItsObjectUntilJustBeforeTheSoundEnds) {
    Room room(thing("Bell", 0, R"({"type": "OnClickSFX", "colliderOff": true, "colliderOffObject": "Bell",
                                   "sfxNumber": 2, "delayTime": 0.2, "colliderOffTimeControl": 0.1})"));
    room.h.step();
    const double length = room.am->sfxLength(2);
    // The bell unlocks at 0.2 + length - 0.1 s. Only a sound longer than 0.2 s keeps it locked
    // past 0.3 s, when the second click comes.
    ASSERT_GT(length, 0.2);
    room.h.click("Bell");
    const double clicked = room.h.scene().time().time;
    const double unlock = clicked + 0.2 + length - 0.1;  // delay, then the sound less colliderOffTimeControl
    EXPECT_FALSE(room.clickable("Bell"));
    room.h.seconds(0.3);
    EXPECT_EQ(room.sounds(), 1u);
    room.h.click("Bell");  // swallowed: the bell is locked
    // Stops 0.03 s short of the unlock time, and the three steps after the loop go 0.06 s on, so a
    // difference of a frame either way does not matter.
    while (room.h.scene().time().time < unlock - 0.03) {
        EXPECT_FALSE(room.clickable("Bell")) << "at " << room.h.scene().time().time;
        room.h.step();
    }
    room.h.step(3);
    EXPECT_TRUE(room.clickable("Bell")) << "free colliderOffTimeControl seconds before the end";
    // The first sound still has a little left to play, so a count of one means that the second
    // click added none.
    EXPECT_EQ(room.sounds(), 1u);
}

TEST(OnClick, SfxClipPlaysItsOwnClip) {
    // This component names a clip file directly where the others give a sound number.
    Room room(thing("Chime", 0, R"({"type": "OnClickSFXCllip", "sfx": "audio/sfx/sfx_045.ogg"})"));
    room.h.step();
    room.h.click("Chime");
    EXPECT_EQ(room.lastSound(), "audio/sfx/sfx_045.ogg");
}

}  // namespace
