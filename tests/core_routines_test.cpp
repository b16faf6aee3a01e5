// The hub's timed routines at 50 frames a second: tween curves, click-area
// flags, object and screen fades, blink overlays, shakes and ownership.
#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/core/game_manager.h"
#include "harness.h"

namespace {

using eng::Object;
using eng::Routine;
using game::GameManager;

// The fade overlay starts inactive with its click area off, so the tests can see a fade switch
// both on. A and B have a rotation of 10 and a depth of 5, which tells a relative tween from an
// absolute one and shows up any change to an axis that should stay put. They stand 600 apart, so a
// click on A can't land on B.
const char* kScene = R"({"objects": [
  {"name": "Hub", "components": [{"type": "GameManager", "fade": "UI/Fade",
      "blinkEffect": ["UI/Eye0", "UI/Eye1", "UI/Eye2", "UI/Eye3", "UI/Eye4"],
      "screenBlinkEffect": ["UI/Screen0", "UI/Screen1", "UI/Screen2", "UI/Screen3", "UI/Screen4"]}]},
  {"name": "UI", "children": [
    {"name": "Fade", "active": false, "sprite": {"size": [3840, 2160], "order": 1000},
     "click": {"size": [3840, 2160], "enabled": false}},
    {"name": "Eye0", "active": false, "sprite": {}}, {"name": "Eye1", "active": false, "sprite": {}},
    {"name": "Eye2", "active": false, "sprite": {}}, {"name": "Eye3", "active": false, "sprite": {}},
    {"name": "Eye4", "active": false, "sprite": {}},
    {"name": "Screen0", "active": false, "sprite": {}}, {"name": "Screen1", "active": false, "sprite": {}},
    {"name": "Screen2", "active": false, "sprite": {}}, {"name": "Screen3", "active": false, "sprite": {}},
    {"name": "Screen4", "active": false, "sprite": {}}]},
  {"name": "A", "pos": [0, 0, 5], "rot": 10, "sprite": {}, "click": {"size": [200, 200]}},
  {"name": "B", "pos": [0, 600, 5], "rot": 10, "sprite": {}, "click": {"size": [200, 200]}},
  {"name": "Owner"}
]})";

struct ClickCount : eng::Component {
    int clicks = 0;
    void onPointerClick(const eng::PointerEvent&) override { ++clicks; }
};
// Does nothing by itself. It gives an object a component that can own a routine.
struct Plain : eng::Component {};

class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = h.load(kScene);
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        gm = GameManager::instance;
        ASSERT_NE(gm, nullptr);
        h.step();  // a frame has passed, so routines see a frame time
    }
    Object* obj(const std::string& path) { return h.find(path); }
    // The hub becomes the owner of the routine, and the first step has already run when this
    // returns.
    void run(Routine r) { gm->startRoutine(std::move(r)); }

    test::SceneHarness h;
    GameManager* gm = nullptr;
};

// Relative tweens -----------------------------------------------------------

struct Curve {
    // One tween with a way to read the property it changes. The distance is the whole change
    // relative to the start, and halfway is the fraction of it covered at half the time.
    const char* name;
    std::function<Routine(GameManager&, Object*, float)> start;
    std::function<float(Object*)> value;
    float distance, halfway;
};

class TweenCurves : public Routines, public ::testing::WithParamInterface<Curve> {};

TEST_P(TweenCurves, HalfwayFractionAndExactEnd) {
    const Curve& c = GetParam();
    Object* slow = obj("A");  // 1 s: halfway after 25 frames
    Object* fast = obj("B");  // 0.5 s: done after 25 frames
    // The tweens are relative, so the start values are read before the routines begin.
    const float slow0 = c.value(slow), fast0 = c.value(fast);
    run(c.start(*gm, slow, 1.0f));
    run(c.start(*gm, fast, 0.5f));
    h.step(24);  // the first step ran at the start: 25 writes
    // For the rotation this means 10 + 90 x 0.47855, about 53.07 degrees.
    EXPECT_NEAR(c.value(slow), slow0 + c.distance * c.halfway, std::fabs(c.distance) * 1e-3);
    // The end value has to be hit exactly. A tween that merely stopped after its last frame could
    // end short of it or beyond it.
    EXPECT_FLOAT_EQ(c.value(fast), fast0 + c.distance);
    h.step(25);
    EXPECT_FLOAT_EQ(c.value(slow), slow0 + c.distance);
    // The tweens work on x and y, or on the z angle. The other axes must keep the values from the
    // scene.
    for (Object* o : {slow, fast}) {
        EXPECT_EQ(o->localPosition().z, 5.0f);
        EXPECT_EQ(o->localScale().z, 1.0f);
        EXPECT_EQ(o->localEuler().x, 0.0f);
    }
}

// The halfway values follow from the curves: a cubic start gives 0.5 x 0.5 x 0.5 = 0.125 and a
// cubic end gives 1 - 0.125 = 0.875. The two SmoothStep names do not share a curve: the move is
// already at 0.70711 of its way, while the rotation is only at 0.47855.
INSTANTIATE_TEST_SUITE_P(
    Hub, TweenCurves,
    ::testing::Values(
        Curve{"Move", [](GameManager& g, Object* o, float t) { return g.Move(o, 100, 0, t); },
              [](Object* o) { return o->localPosition().x; }, 100, 0.5f},
        Curve{"Move_SmoothStep", [](GameManager& g, Object* o, float t) { return g.Move_SmoothStep(o, 0, -100, t); },
              [](Object* o) { return o->localPosition().y; }, -100, 0.70711f},
        Curve{"Move_SpeedUp", [](GameManager& g, Object* o, float t) { return g.Move_SpeedUp(o, 100, 0, t); },
              [](Object* o) { return o->localPosition().x; }, 100, 0.125f},
        Curve{"Move_EaseOutCubic", [](GameManager& g, Object* o, float t) { return g.Move_EaseOutCubic(o, 100, 0, t); },
              [](Object* o) { return o->localPosition().x; }, 100, 0.875f},
        Curve{"Rotate_SmoothStep",
              [](GameManager& g, Object* o, float t) { return g.Rotate_SmoothStep(o, 0, 0, 90, t); },
              [](Object* o) { return o->localEuler().z; }, 90, 0.47855f},
        Curve{"ScaleChange_EaseInCubic",
              [](GameManager& g, Object* o, float t) { return g.ScaleChange_EaseInCubic(o, 2, 2, t); },
              [](Object* o) { return o->localScale().x; }, 2, 0.125f}),
    [](const ::testing::TestParamInfo<Curve>& i) { return std::string(i.param.name); });

TEST_F(Routines, ZeroTimeMovesNothingButTheFlagStillTogglesTheClickArea) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag ? "with flag" : "plain");
        Object* a = obj("A");
        // With the area off beforehand, the plain move leaves it off and the flagged one leaves it
        // on. That is why the final state equals the flag.
        a->setClickEnabled(false);
        run(flag ? gm->Move(a, 10, 0, 0, true) : gm->Move(a, 10, 0, 0));
        // With a time of 0 the distance is ignored, not jumped to, and the routine ends within the
        // start call.
        EXPECT_EQ(a->localPosition().x, 0.0f);
        EXPECT_EQ(a->clickEnabled(), flag);  // disabled, then enabled again at the end
        EXPECT_EQ(gm->runningRoutines(), 0u);
    }
}

TEST_F(Routines, FlagClickAreaComesBackOneFrameAfterTheEndValue) {
    Object* a = obj("A");
    run(gm->Move(a, 100, 0, 0.5f, true));
    EXPECT_FALSE(a->clickEnabled());
    // 0.5 s are 25 writes, one at the start and 24 here. The object has arrived, but its click
    // area waits for one more frame.
    h.step(24);
    EXPECT_FLOAT_EQ(a->localPosition().x, 100.0f);
    EXPECT_FALSE(a->clickEnabled());
    h.step();
    EXPECT_TRUE(a->clickEnabled());
}

TEST_F(Routines, RoutineEndsWhenItsOwnersObjectIsMadeInactive) {
    auto& owner = obj("Owner")->add<Plain>();
    // The hub builds the routine, but the component that starts it owns it and decides how long it
    // lives. The object being moved has no say in that.
    owner.startRoutine(gm->Move(obj("A"), 100, 0, 1));
    h.step(10);
    const float x = obj("A")->localPosition().x;
    obj("Owner")->setActive(false);
    EXPECT_EQ(owner.runningRoutines(), 0u);
    // Making the owner active again does not resume the routine, so A stays where it was.
    obj("Owner")->setActive(true);
    h.step(10);
    EXPECT_EQ(obj("A")->localPosition().x, x);
}

// Object fades ----------------------------------------------------------------

TEST_F(Routines, ObjectFadesEndColours) {
    struct Row {
        const char* name;
        eng::Color before;
        std::function<Routine(GameManager&, Object*)> start;
        int frames;
        eng::Color after;
        bool activeAfter;
    };
    // FadeIn replaces the red tint with white, while the SmoothStep version keeps it. ControlAlpha
    // multiplies the present alpha, 0.8 x 0.5 = 0.4, and then makes the object inactive. With a
    // factor of 1 there is nothing to fade, so it ends at once and the object stays active. Frame
    // counts include a reserve of 5: 1 s is 50 frames, but 55 are run.
    const std::vector<Row> rows = {
        {"FadeIn whitens", {1, 0, 0, 1}, [](GameManager& g, Object* o) { return g.ObjectFadeIn(o, 1); }, 55,
         {1, 1, 1, 1}, true},
        {"FadeIn_SmoothStep keeps the tint", {1, 0, 0, 0.3f},
         [](GameManager& g, Object* o) { return g.ObjectFadeIn_SmoothStep(o, 0.2f); }, 15, {1, 0, 0, 1}, true},
        {"ControlAlpha halves", {1, 0, 0, 0.8f},
         [](GameManager& g, Object* o) { return g.ObjectFadeOut_ControlAlpha(o, 0.5f, 1, false); }, 55,
         {1, 0, 0, 0.4f}, false},
        {"ControlAlpha factor 1", {1, 0, 0, 0.8f},
         [](GameManager& g, Object* o) { return g.ObjectFadeOut_ControlAlpha(o, 1, 1, false); }, 0,
         {1, 0, 0, 0.8f}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Object* a = obj("A");
        // The rows share one object, and a ControlAlpha row leaves it inactive, so the activity
        // and the colour are set anew each time.
        a->setActive(true);
        a->sprite()->setColor(row.before);
        run(row.start(*gm, a));
        h.step(row.frames);
        const eng::Color c = a->sprite()->color();
        EXPECT_FLOAT_EQ(c.r, row.after.r);
        EXPECT_FLOAT_EQ(c.g, row.after.g);
        EXPECT_FLOAT_EQ(c.b, row.after.b);
        EXPECT_NEAR(c.a, row.after.a, 0.021f);  // linear fades may overshoot by one frame
        EXPECT_EQ(a->activeSelf(), row.activeAfter);
        EXPECT_EQ(gm->runningRoutines(), 0u);
    }
}

// Screen fades ----------------------------------------------------------------

TEST(ScreenFade, FadeInThenFadeOutKeepsTheOverlayForBothDurations) {
    // At the usual 50 frames a second, 0.15 s would be 7.5 frames and the end could not be checked
    // to the frame. At 100 it is 15.
    test::SceneHarness h(100);  // 0.15 s is a whole number of frames
    ASSERT_TRUE(h.load(kScene).ok());
    h.step();
    GameManager* gm = GameManager::instance;
    Object* fade = h.find("UI/Fade");
    gm->startRoutine(gm->FadeIn(0.15f));
    // The overlay is shown and takes clicks from the first step on, before it has become opaque.
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_TRUE(fade->clickEnabled());
    h.step(15);
    EXPECT_GE(fade->sprite()->color().a, 1.0f);
    gm->startRoutine(gm->FadeOut(0.15f));
    h.step(14);
    EXPECT_TRUE(fade->activeSelf());
    // One frame changes the alpha by 1/15, about 0.067, so the tolerance covers the one step that
    // is left.
    EXPECT_NEAR(fade->sprite()->color().a, 0.0f, 0.07f);
    h.step();
    EXPECT_FALSE(fade->activeSelf());  // 0.30 s after the fade-in began
}

TEST_F(Routines, FadeOverlaySwallowsClicksUntilItGoes) {
    auto& counter = obj("A")->add<ClickCount>();
    run(gm->FadeIn(0.15f));
    // Four clicks are made: during the fade-in, after it, during the fade-out, and after the
    // overlay has gone. Only the last may reach A, so the overlay also has to block clicks while
    // it stands still between the two fades.
    h.click("A");
    h.seconds(0.2);
    h.click("A");
    EXPECT_EQ(counter.clicks, 0);
    run(gm->FadeOut(0.15f));
    h.click("A");
    EXPECT_EQ(counter.clicks, 0);
    h.seconds(0.2);
    h.click("A");
    EXPECT_EQ(counter.clicks, 1);
}

// Blink overlays --------------------------------------------------------------

struct Eyes {
    // The eye blink and the screen blink have separate methods, frames and counters. Pointers to
    // members let the same tests run on both sets.
    const char* name;
    const char* prefix;
    // The scale at which frame 0 begins to shrink towards 1 when a blink starts.
    float startScale;
    Routine (GameManager::*full)(float, float, float);
    Routine (GameManager::*closeHalf)(float, float);
    Routine (GameManager::*openHalf)(float, float);
    void (GameManager::*close)();
    void (GameManager::*open)();
    int GameManager::*current;
};

class Blink : public Routines, public ::testing::WithParamInterface<Eyes> {
protected:
    Object* frame(int i) { return obj(std::string("UI/") + GetParam().prefix + std::to_string(i)); }
    int current() { return std::invoke(GetParam().current, *gm); }
    // Index of the one frame shown, -1 for none, -2 for several.
    int shown() {
        int s = -1;
        for (int i = 0; i < 5; ++i)
            if (frame(i)->activeSelf()) s = s == -1 ? i : -2;
        return s;
    }
    // Frame changes from now on: (frames since the start, frame shown).
    std::vector<std::pair<int, int>> track(int frames) {
        // The frame shown right after the start is entered as time 0, because the first step has
        // run by then. Later entries are added only when the picture changes.
        std::vector<std::pair<int, int>> changes{{0, shown()}};
        for (int f = 1; f <= frames; ++f) {
            h.step();
            if (shown() != changes.back().second) changes.push_back({f, shown()});
        }
        return changes;
    }
};

TEST_P(Blink, FullBlinkTimeline) {
    const Eyes& e = GetParam();
    // Five frames, blinkTime 0.8: one step is 0.1 s (5 frames).
    run(std::invoke(e.full, *gm, 0.2f, 0.8f, 0));
    EXPECT_EQ(current(), 0);
    // For the eyes this is 1.7 - 0.7 x 0.1 = 1.63, and for the screen 1.9 - 0.9 x 0.1 = 1.81.
    EXPECT_NEAR(frame(0)->localScale().x, e.startScale - (e.startScale - 1) * 0.1f, 1e-4);  // one frame of 10
    EXPECT_EQ(frame(0)->localScale().z, 1.0f);
    const auto changes = track(70);
    // Frame 0 shrinks for 0.2 s, 10 frames. The others follow at 5 frames each up to the closed
    // frame 4 and back down, and frame 0 stays for another 10 frames before it is hidden at 55.
    const std::vector<std::pair<int, int>> expected = {{0, 0},  {10, 1}, {15, 2}, {20, 3}, {25, 4},
                                                       {30, 3}, {35, 2}, {40, 1}, {45, 0}, {55, -1}};
    EXPECT_EQ(changes, expected);
    // The time until the eyes are shut is 0.2 s for frame 0 plus three steps of 0.1 s for frames 1
    // to 3. Callers can use it to change the picture unseen, and it must agree with the timeline
    // above.
    EXPECT_FLOAT_EQ(gm->BlinkEffectClosedTime(0.2f, 0.8f), 0.5f);  // frame 25
    EXPECT_EQ(current(), -1);
    // The scale has to be back at 1 afterwards, or the next use of frame 0 would start out
    // enlarged.
    EXPECT_EQ(frame(0)->localScale().x, 1.0f);
}

TEST_P(Blink, CloseAndOpenHalvesAndTheInstantSwitches) {
    const Eyes& e = GetParam();
    // The times come in playing order: 0.2 s for the shrinking frame 0, then 0.4 s shared by
    // frames 1 to 4, 0.1 s each.
    run(std::invoke(e.closeHalf, *gm, 0.2f, 0.4f));
    auto changes = track(40);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 0}, {10, 1}, {15, 2}, {20, 3}, {25, 4}}));
    EXPECT_EQ(current(), -1);  // while the closed frame stays shown

    // Here the order is reversed: 0.3 s for frames 3, 2 and 1, then 0.2 s for frame 0. The closed
    // frame left by the first half is replaced in the first step, so the track begins with 3.
    run(std::invoke(e.openHalf, *gm, 0.3f, 0.2f));
    changes = track(40);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 3}, {5, 2}, {10, 1}, {15, 0}, {25, -1}}));
    EXPECT_EQ(current(), -1);
    EXPECT_EQ(frame(0)->localScale().x, 1.0f);

    // These two switch at once without a routine, so no frame is stepped before the checks.
    std::invoke(e.close, *gm);
    EXPECT_EQ(shown(), 4);
    std::invoke(e.open, *gm);
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(current(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Hub, Blink,
    ::testing::Values(Eyes{"Eyes", "Eye", 1.7f, &GameManager::BlinkEffect, &GameManager::BlinkCloseEffect,
                           &GameManager::BlinkOpenEffect, &GameManager::BlinkClose, &GameManager::BlinkOpen,
                           &GameManager::currentBlink},
                      Eyes{"Screen", "Screen", 1.9f, &GameManager::ScreenBlinkEffect,
                           &GameManager::ScreenBlinkCloseEffect, &GameManager::ScreenBlinkOpenEffect,
                           &GameManager::ScreenBlinkClose, &GameManager::ScreenBlinkOpen,
                           &GameManager::screenCurrentBlink}),
    [](const ::testing::TestParamInfo<Eyes>& i) { return std::string(i.param.name); });

// Shakes ------------------------------------------------------------------------

TEST_F(Routines, TimedShakeAlternatesAndEndsAtItsBase) {
    // A fixed seed makes the offsets the same in each run. The test needs this, because a random
    // offset of zero would look like the base position.
    eng::random::seed(3);
    Object* a = obj("A");
    const eng::Vec3 base = a->localPosition();
    // The arguments after the object are the largest offsets in x and y, the length of one phase
    // and the total time. 0.25 s are 12.5 frames, so the shake is over by frame 13, in the middle
    // of a displaced phase, and must still put the object back.
    run(gm->StartShake(a, 20, 10, 0.1f, 0.25f));
    // Displaced until 0.1 s, back until 0.2 s, displaced until 0.25 s, then base.
    const std::vector<std::pair<int, bool>> samples = {{4, true}, {5, false}, {9, false},
                                                       {10, true}, {12, true}, {13, false}};
    int at = 0;
    for (auto [frame, displaced] : samples) {
        h.step(frame - at);
        at = frame;
        const eng::Vec3 p = a->localPosition();
        SCOPED_TRACE(frame);
        EXPECT_EQ(!(p == base), displaced);
        EXPECT_LE(std::fabs(p.x - base.x), 20.0f);
        EXPECT_LE(std::fabs(p.y - base.y), 10.0f);
        EXPECT_EQ(p.z, base.z);
    }
    EXPECT_EQ(gm->runningRoutines(), 0u);
}

TEST_F(Routines, EndlessShakeStoppedInItsFirstWaitStaysDisplaced) {
    eng::random::seed(3);
    Object* a = obj("A");
    const eng::Vec3 base = a->localPosition();
    // Without a total time the shake goes on until it is stopped.
    run(gm->StartShake(a, 20, 10, 0.1f));
    h.step(10);  // back at its base after one cycle, displaced again after two
    EXPECT_FALSE(a->localPosition() == base);
    h.step(5);
    EXPECT_TRUE(a->localPosition() == base);

    // At frame 15 the object is at its base. Stopping here lets the second shake start from the
    // true base and not from a displaced position.
    gm->stopAllRoutines();
    run(gm->StartShake(a, 20, 10, 0.1f));
    h.step(2);
    // Two frames in, the object is still displaced, as the first phase lasts five. Stopping the
    // routine runs no step that puts it back, so a caller who stops a shake has to restore the
    // position.
    gm->stopAllRoutines();
    h.step(10);
    EXPECT_FALSE(a->localPosition() == base);
}

}  // namespace
