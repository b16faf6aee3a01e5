// Start behaviours: what they do once, the first time their object is set up.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "interaction_fixture.h"

namespace {

using test::Room;

// Targets the start components act on.
const char* kTargets = R"(
  {"name": "Door", "pos": [0, 0, 0], "sprite": {}, "click": {"size": [200, 200]}},
  {"name": "Hatch", "pos": [600, 0, 0], "sprite": {}, "click": {"size": [200, 200], "enabled": false}},
  {"name": "Shown", "active": false},
  {"name": "Hidden"},
  {"name": "Both", "active": false})";

// Joins the shared targets and one more object, "Starter", into a comma-separated object list
// without outer brackets. The text given lands inside the "components" array, so it must be a
// complete JSON object.
std::string starter(const std::string& component) {
    return std::string(kTargets) + R"(, {"name": "Starter", "components": [)" + component + "]}";
}

TEST(StartBehaviour, DelayedSwitchesActOnceAfterTheirDelay) {
    struct Row {
        // before must hold both right after the start and late in the delay; after must hold once
        // the delay is over.
        const char* component;
        std::function<bool(Room&)> before, after;
    };
    // Hatch starts with its click area off and Door with its on, so the two-step rows show that
    // the first half happens at once. StartColliderOn_Off, for example, has to open Hatch before
    // its delay begins, or before would fail on the first frame.
    const std::vector<Row> rows = {
        {R"({"type": "StartColliderOff", "colliderOffObjects": ["Door"], "delayTime": 0.5})",
         [](Room& r) { return r.clickable("Door"); }, [](Room& r) { return !r.clickable("Door"); }},
        {R"({"type": "StartColliderOn", "colliderOnObjects": ["Hatch"], "delayTime": 0.5})",
         [](Room& r) { return !r.clickable("Hatch"); }, [](Room& r) { return r.clickable("Hatch"); }},
        {R"({"type": "StartColliderOff_On", "colliderObjects": ["Door", "Hatch"], "delayTime": 0.5})",
         [](Room& r) { return !r.clickable("Door") && !r.clickable("Hatch"); },
         [](Room& r) { return r.clickable("Door") && r.clickable("Hatch"); }},
        {R"({"type": "StartColliderOn_Off", "colliderObjects": ["Door", "Hatch"], "delayTime": 0.5})",
         [](Room& r) { return r.clickable("Door") && r.clickable("Hatch"); },
         [](Room& r) { return !r.clickable("Door") && !r.clickable("Hatch"); }},
        // Off list first, then the on list: an object in both ends shown.
        {R"({"type": "StartObjectOnOff", "onObjects": ["Shown", "Both"], "offObjects": ["Hidden", "Both"], "delayTime": 0.5})",
         [](Room& r) { return !r.shown("Shown") && r.shown("Hidden"); },
         [](Room& r) { return r.shown("Shown") && !r.shown("Hidden") && r.shown("Both"); }},
        {R"({"type": "StartBGM", "bgmNumber": 2, "delayTime": 0.5})", [](Room& r) { return r.music().empty(); },
         [](Room& r) { return r.music() == "audio/bgm/bgm_02.ogg"; }},
        {R"({"type": "StartSFX", "sfxNumber": 5, "delayTime": 0.5})", [](Room& r) { return r.sounds() == 0; },
         [](Room& r) { return r.lastSound() == "audio/sfx/sfx_005.ogg"; }},
        {R"({"type": "StartObjectChange", "changeObject": "Shown", "sfxNumber": 5, "delayTime": 0.5})",
         [](Room& r) { return r.shown("Starter") && !r.shown("Shown"); },
         [](Room& r) { return !r.shown("Starter") && r.shown("Shown") && r.sounds() == 1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.component);
        // Each row gets a fresh room, since the rows switch the same targets and one row's result
        // would spoil the next row's starting state.
        Room room(starter(row.component));
        room.h.step();
        EXPECT_TRUE(row.before(room)) << "at once";
        // The checks stand on both sides of the 0.5 s delay: one frame plus 0.45 s is still short
        // of it, and another 0.1 s is past it.
        room.h.seconds(0.45);
        EXPECT_TRUE(row.before(room)) << "during the delay";
        room.h.seconds(0.1);
        EXPECT_TRUE(row.after(room)) << "after the delay";
    }
}

// The change hides its own object, so Starter can only come back if something else shows it. The
// test undoes both switches by hand and then waits; a behaviour that ran at each activation would
// hide Starter and show Shown a second time.
TEST(StartBehaviour, ObjectChangeDoesNotActAgainWhenItsObjectReturns) {
    Room room(starter(R"({"type": "StartObjectChange", "changeObject": "Shown"})"));
    room.h.seconds(0.2);
    // The rest means nothing unless the first change has happened, so a failure here ends the
    // test.
    ASSERT_FALSE(room.shown("Starter"));
    room.show("Shown", false);
    room.show("Starter", true);
    room.h.seconds(0.5);
    EXPECT_TRUE(room.shown("Starter"));
    EXPECT_FALSE(room.shown("Shown"));
}

TEST(StartBehaviour, MotionLocksTheClickAreaForAsLongAsItsFlagSays) {
    struct Row {
        const char* component;
        // Whether Door's click area is expected to be off while the delay runs, and while the
        // motion itself runs. In the second row colliderOff is not given, and both are false.
        bool lockedInDelay, lockedInMotion;
        std::function<bool(Room&)> done;
    };
    // Each row waits 0.3 s and then moves for 0.5 s, so one set of check times fits them all. Only
    // the end state is compared, not the path: move_SpeedUp must still arrive at y 100. The scale
    // change is an amount added to the starting scale of 1, so changeX 1 and changeY 0.5 end at 2
    // and 1.5.
    const std::vector<Row> rows = {
        {R"({"type": "StartMove", "colliderOff": true, "moveObject": "Door", "moveX": 100, "moveTime": 0.5, "delayTime": 0.3})",
         true, true, [](Room& r) { return std::abs(r.x("Door") - 100) < 1e-3; }},
        {R"({"type": "StartMove", "moveObject": "Door", "moveY": 100, "moveTime": 0.5, "delayTime": 0.3, "move_SpeedUp": true})",
         false, false, [](Room& r) { return std::abs(r.y("Door") - 100) < 1e-3; }},
        {R"({"type": "StartRotate", "colliderOff": true, "rotateObject": "Door", "rotateZ": 30, "rotateTime": 0.5, "delayTime": 0.3})",
         true, true, [](Room& r) { return std::abs(r.angle("Door") - 30) < 1e-3; }},
        // Scaling: off during the delay only.
        {R"({"type": "StartScaleChange", "colliderOff": true, "schaleChangeObject": "Door", "changeX": 1, "changeY": 0.5, "changeTime": 0.5, "delayTime": 0.3})",
         true, false, [](Room& r) { return std::abs(r.obj("Door")->localScale().x - 2) < 1e-3 && std::abs(r.obj("Door")->localScale().y - 1.5f) < 1e-3; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.component);
        Room room(starter(row.component));
        room.h.step();
        // Together with the first step this is about 0.22 s, inside the 0.3 s delay. The next wait
        // leads to about 0.57 s, in the middle of the motion, and the last to about 1.07 s, well
        // after its end at 0.8 s.
        room.h.seconds(0.2);
        EXPECT_EQ(room.clickable("Door"), !row.lockedInDelay);
        room.h.seconds(0.35);
        EXPECT_EQ(room.clickable("Door"), !row.lockedInMotion);
        room.h.seconds(0.5);
        EXPECT_TRUE(row.done(room));
        // Whatever was locked on the way, the click area has to be open again at the end in every
        // row.
        EXPECT_TRUE(room.clickable("Door"));
    }
}

TEST(StartBehaviour, ObjectFadeTakesTheBranchItsFlagsChoose) {
    struct Row {
        const char* flags;
        const char* logLine;
        // Ghost's alpha before and after the fade. from is written into the object's colour, so a
        // fade in starts from an invisible sprite.
        float from, to;
    };
    // Without fadeOut the object fades in. The last row adds colliderOff, which must not change
    // the logged line; the click area is checked after the fade.
    const Row rows[] = {
        {R"("fadeOut": true, "smoothStep": true)", "object Ghost fades out over 0.4 s, smooth step", 1, 0},
        {R"("fadeOut": true)", "object Ghost fades out over 0.4 s", 1, 0},
        {R"("smoothStep": true)", "object Ghost fades in over 0.4 s, smooth step", 0, 1},
        {R"("colliderOff": true)", "object Ghost fades in over 0.4 s", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flags);
        // Lines left by an earlier row must not satisfy this row's search. The search compares
        // whole lines, so a fade logged with "smooth step" does not pass for one without it.
        eng::log::clear();
        // The row's flags are pasted in after a trailing comma, so they can't be empty or the JSON
        // would be broken.
        Room room(std::string(R"({"name": "Ghost", "sprite": {"color": [1, 1, 1, )") + std::to_string(row.from) +
                  R"(]}, "click": {}}, {"name": "Starter", "components": [{"type": "StartObjectFadeInOut",
                  "fadeObject": "Ghost", "fadeTime": 0.4, "delayTime": 0.2, )" + row.flags + "}]}");
        room.h.step();
        // About 0.52 s after the start the fade, which runs from 0.2 s to 0.6 s, has begun and
        // written its line. The later wait takes it past the end, where the alpha must have
        // reached its target.
        room.h.seconds(0.5);
        const auto& lines = eng::log::lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("info ") + row.logLine), lines.end());
        room.h.seconds(0.3);
        EXPECT_NEAR(room.alpha("Ghost"), row.to, 1e-3);
        EXPECT_TRUE(room.clickable("Ghost"));
    }
}

TEST(StartBehaviour, LoopedShakeKeepsShakingAroundItsPlaceUntilHidden) {
    // A fixed seed makes the shake's random offsets the same on each run.
    eng::random::seed(3);
    Room room(R"({"name": "Vase", "pos": [100, 50, 0]},
                 {"name": "Shaker", "components": [{"type": "StartShake", "loop": true, "shakeObject": "Vase",
                  "shakeX": 10, "shakeY": 5, "shakeCycle": 0.06, "shakeTime": 0.3}]})");
    room.h.step();
    // One period is 15 frames of 0.02 s, which is one shakeTime of 0.3 s; eight of them cover
    // several restarts. The limits are measured from the Vase's first place, so a loop that took
    // the current offset as its new centre could drift beyond them.
    for (int period = 0; period < 8; ++period) {
        bool moved = false;
        for (int f = 0; f < 15; ++f) {
            room.h.step();
            moved = moved || room.x("Vase") != 100;
            EXPECT_LE(std::abs(room.x("Vase") - 100), 10.0f) << "period " << period;
            EXPECT_LE(std::abs(room.y("Vase") - 50), 5.0f) << "period " << period;
        }
        EXPECT_TRUE(moved) << "a new shake every shakeTime, period " << period;
    }
    room.show("Shaker", false);
    // The place is read after hiding and need not be 100: the test asks only that the Vase stays
    // where it is from then on.
    float x = room.x("Vase");
    room.h.seconds(1);
    EXPECT_EQ(room.x("Vase"), x) << "hiding the component's object ends the loop";
}

// The comparison is exact, without a tolerance: at the end the Vase must be put back on its
// starting place, not just come near it.
TEST(StartBehaviour, SingleShakeEndsWhereItBegan) {
    Room room(R"({"name": "Vase", "pos": [100, 50, 0]},
                 {"name": "Shaker", "components": [{"type": "StartShake", "shakeObject": "Vase",
                  "shakeX": 10, "shakeY": 5, "shakeCycle": 0.06, "shakeTime": 0.3}]})");
    room.h.step();
    room.h.seconds(0.4);
    EXPECT_EQ(room.x("Vase"), 100.0f);
    EXPECT_EQ(room.y("Vase"), 50.0f);
    // 25 frames are 0.5 s, longer than one shakeTime, so a second shake would show up in this
    // window. Checking frame by frame also catches one that ends back at 100.
    for (int f = 0; f < 25; ++f) {
        room.h.step();
        EXPECT_EQ(room.x("Vase"), 100.0f) << "no second shake without loop";
    }
}

}  // namespace
