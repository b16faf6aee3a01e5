// The hub: message line, object switches, thought bubbles, solved flashes,
// the one-hub rule and the 16:9 camera viewport.
#include <functional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "game/core/game_manager.h"
#include "harness.h"

namespace {

using game::GameManager;

// Must match the frame rate of a default SceneHarness, since it turns counted frames into seconds.
constexpr double kFrame = 1.0 / 50;

// The hub refers to its labels and overlays by path. There are two self bubble pictures, so index
// 2 is the first one out of range. Vase and Jar stand 1200 units apart with click areas 200 wide,
// so a click on one can't hit the other.
const char* kHubScene = R"({"objects": [
  {"name": "Hub", "components": [{"type": "GameManager",
      "text": "UI/Text", "itemText": "UI/ItemText", "middleText": "UI/MiddleText",
      "gameClearFade": "UI/Clear", "gameClearFade_Dark": "UI/ClearDark",
      "selfBubble": "Bubbles/Self", "selfBubbleImages": ["Bubbles/Self0", "Bubbles/Self1"]}]},
  {"name": "UI", "children": [
    {"name": "Text", "text": {}},
    {"name": "ItemText", "text": {}},
    {"name": "MiddleText", "text": {"color": [1, 1, 1, 0]}},
    {"name": "Clear", "active": false, "sprite": {"size": [3840, 2160]}},
    {"name": "ClearDark", "active": false, "sprite": {"size": [3840, 2160]}}]},
  {"name": "Bubbles", "children": [
    {"name": "Self", "active": false, "sprite": {}},
    {"name": "Self0", "active": false, "sprite": {}},
    {"name": "Self1", "active": false, "sprite": {}},
    {"name": "FrameA", "active": false, "sprite": {}},
    {"name": "PicA", "active": false, "sprite": {}},
    {"name": "FrameB", "active": false, "sprite": {}},
    {"name": "PicB", "active": false, "sprite": {}}]},
  {"name": "Vase", "pos": [600, 0, 0], "sprite": {"color": [1, 0, 0, 1]}, "click": {"size": [200, 200]}},
  {"name": "Jar", "pos": [-600, 0, 0], "click": {"size": [200, 200]},
   "components": [{"type": "ThoughtSpeechBubble", "itemString": "Key", "Bubbles": ["Bubbles/FrameA", "Bubbles/PicA"]}]}
]})";

// Counts the clicks that reach its object, which shows whether the object can still be clicked.
struct ClickCount : eng::Component {
    int clicks = 0;
    void onPointerClick(const eng::PointerEvent&) override { ++clicks; }
};

class Hub : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = h.load(kHubScene);
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        gm = GameManager::instance;
        ASSERT_NE(gm, nullptr);
        h.step();  // start(): inventory and nowPosition
    }
    eng::Object* obj(const std::string& path) { return h.find(path); }
    std::string label(const std::string& path) { return obj(path)->text()->text(); }
    float alpha(const std::string& path) { return obj(path)->sprite()->color().a; }
    bool active(const std::string& path) { return obj(path)->activeSelf(); }

    test::SceneHarness h;
    GameManager* gm = nullptr;
};

// Message line --------------------------------------------------------------

TEST_F(Hub, SecondMessageGetsItsOwnFullTime) {
    // Left alone, the first message would be cleared 3 s after its start, which is 2 s after the
    // second one began.
    gm->TextPrint("first", 3);
    h.seconds(1);
    gm->TextPrint("second", 3);
    EXPECT_EQ(label("UI/Text"), "second");
    h.step(149);  // 2.98 s after the second: the first one's clear must not have fired at 2 s
    EXPECT_EQ(label("UI/Text"), "second");
    // The 150th frame completes the 3 s, so the label is cleared exactly here.
    h.step();
    EXPECT_EQ(label("UI/Text"), "");
}

TEST_F(Hub, BackslashNBreaksLinesExceptInItemName) {
    // The string has four characters, with a real backslash and the letter n in the middle, as
    // text from a data file would have.
    const std::string raw = "A\\nB";
    struct Row {
        const char* name;
        std::function<void(GameManager&)> print;
        const char* labelPath;
        std::string shown;
    };
    // Each row writes to a label of its own, so text left by an earlier row can't make a later one
    // pass. MiddleTextPrint is a routine and has to be started, but its text is set in the first
    // step, so no frame is needed before the check.
    const std::vector<Row> rows = {
        {"TextPrint", [&](GameManager& g) { g.TextPrint(raw, 3); }, "UI/Text", "A\nB"},
        {"MiddleTextPrint", [&](GameManager& g) { g.startRoutine(g.MiddleTextPrint(raw, 0.1f, 0.1f, 0.1f)); },
         "UI/MiddleText", "A\nB"},
        {"ItemTextPrint", [&](GameManager& g) { g.ItemTextPrint(raw); }, "UI/ItemText", raw},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.print(*gm);
        EXPECT_EQ(label(row.labelPath), row.shown);
    }
}

TEST_F(Hub, MiddleTextFadesInHoldsAndFadesOutKeepingItsText) {
    gm->startRoutine(gm->MiddleTextPrint("Hall", 0.2f, 0.5f, 0.2f));
    auto a = [&] { return obj("UI/MiddleText")->text()->color().a; };
    // A fade of 0.2 s takes 10 frames, so one step adds 0.1.
    EXPECT_NEAR(a(), 0.1f, 1e-4);  // first fade step runs at once
    h.seconds(0.3);
    EXPECT_GE(a(), 1.0f);
    h.seconds(0.38);  // 0.68 s: still inside fadeIn + wait
    EXPECT_GE(a(), 1.0f);
    // 1.08 s have passed, beyond the 0.9 s of fade-in, hold and fade-out together.
    h.seconds(0.4);
    EXPECT_LE(a(), 0.0f);
    // The fade-out changes only the colour, so the string stays in the label although it can't be
    // seen.
    EXPECT_EQ(label("UI/MiddleText"), "Hall");
}

// Object switches -----------------------------------------------------------

TEST_F(Hub, TransparencyOffHidesTheSpriteButKeepsItClickable) {
    auto& counter = obj("Vase")->add<ClickCount>();
    // Only the alpha goes to 0. The object stays active, and so its click area keeps working.
    GameManager::TransparencyOff(obj("Vase"));
    const eng::Color c = obj("Vase")->sprite()->color();
    EXPECT_EQ(c.a, 0.0f);
    EXPECT_TRUE(obj("Vase")->activeInHierarchy());
    h.click("Vase");
    EXPECT_EQ(counter.clicks, 1);

    GameManager::TransparencyOn(obj("Vase"));
    // The vase was red at first. Switching it back on sets opaque white and does not restore the
    // earlier tint.
    EXPECT_EQ(obj("Vase")->sprite()->color(), (eng::Color{1, 1, 1, 1}));
}

// Thought bubbles -----------------------------------------------------------

TEST_F(Hub, LaterBubbleRestartsAndLeavesTheEarlierOneAsItWas) {
    gm->ThoughtSpeechBubble(obj("Bubbles/FrameA"), obj("Bubbles/PicA"));
    h.seconds(0.5);
    const float frozen = alpha("Bubbles/PicA");
    // The alpha rises by 0.02 a frame. The step at the start and 25 more make 26 x 0.02 = 0.52.
    EXPECT_NEAR(frozen, 0.52f, 0.03f);

    // Starting another bubble stops the routine of the one before it without any tidying up. The
    // first picture stays active with the alpha it had reached.
    gm->ThoughtSpeechBubble(obj("Bubbles/FrameB"), obj("Bubbles/PicB"));
    EXPECT_TRUE(active("Bubbles/FrameB"));
    EXPECT_NEAR(alpha("Bubbles/PicB"), 0.02f, 1e-4);  // step 1: from alpha 0
    h.step(149);
    EXPECT_TRUE(active("Bubbles/PicB"));
    EXPECT_EQ(alpha("Bubbles/PicA"), frozen);
    EXPECT_TRUE(active("Bubbles/PicA"));
    // The bubble lasts 150 frames, 3 s, and its frame and picture disappear together in the last
    // of them.
    h.step();
    EXPECT_FALSE(active("Bubbles/FrameB"));
    EXPECT_FALSE(active("Bubbles/PicB"));
    EXPECT_TRUE(active("Bubbles/PicA"));  // stopped, not finished

    // The same bubble again restarts its three seconds.
    gm->ThoughtSpeechBubble(obj("Bubbles/FrameB"), obj("Bubbles/PicB"));
    h.seconds(1.5);
    // This falls at half time, with 75 frames to go. Had the old routine survived, it would hide
    // the bubble 75 frames from now, well before the check after 149.
    gm->ThoughtSpeechBubble(obj("Bubbles/FrameB"), obj("Bubbles/PicB"));
    EXPECT_NEAR(alpha("Bubbles/PicB"), 0.02f, 1e-4);
    h.step(149);
    EXPECT_TRUE(active("Bubbles/PicB"));
    h.step();
    EXPECT_FALSE(active("Bubbles/PicB"));
}

TEST_F(Hub, SelfBubbleWithAPictureThatDoesNotExistDoesNothing) {
    gm->SelfThoughtSpeechBubble(0);
    h.seconds(0.5);
    const float a = alpha("Bubbles/Self0");
    // Only pictures 0 and 1 exist. The index has to be rejected before the running bubble is
    // stopped, or picture 0 would freeze halfway.
    gm->SelfThoughtSpeechBubble(2);
    EXPECT_TRUE(active("Bubbles/Self0"));
    h.step();
    EXPECT_GT(alpha("Bubbles/Self0"), a);  // the running bubble goes on
    // That makes 3.02 s since the start, just past the bubble's 3 s. The shared background object
    // goes with the picture.
    h.seconds(2.5);
    EXPECT_FALSE(active("Bubbles/Self0"));
    EXPECT_FALSE(active("Bubbles/Self"));
}

// The jar's item is Key. An empty selection or a different item lets the bubble play, and only an
// exact match holds it back.
TEST_F(Hub, BubbleComponentPlaysUnlessItsItemIsSelected) {
    struct Row {
        const char* selected;
        bool plays;
    };
    for (const Row& row : {Row{"", true}, Row{"Lamp", true}, Row{"Key", false}}) {
        SCOPED_TRACE(row.selected);
        // Objects shown by the previous row are hidden first, so that being active afterwards can
        // only come from this row's click.
        gm->ActiveOff(obj("Bubbles/FrameA"));
        gm->ActiveOff(obj("Bubbles/PicA"));
        gm->inventory.inventorySelectString = row.selected;
        h.click("Jar");
        EXPECT_EQ(active("Bubbles/FrameA"), row.plays);
        EXPECT_EQ(active("Bubbles/PicA"), row.plays);
        // Ends the bubble still running, which would otherwise go on into the next row.
        gm->stopAllRoutines();
    }
}

// Solved flashes ------------------------------------------------------------

TEST_F(Hub, SolvedFlashesFollowTheirAlphaProfileAndEndAfterAboutTwoSeconds) {
    struct Row {
        const char* name;
        void (GameManager::*start)();
        const char* overlay;
        float rgb;
        std::function<float(double)> alphaAt;  // seconds since the start
        float tolerance;                        // about one frame's change
        float peak;
    };
    // The white flash stays at alpha 1 for 0.3 s and then falls along a cubic to 0 at 2 s: at 1.15
    // s, k is 0.5 and the alpha 0.875. The dark one climbs evenly to 0.25 at 1 s and falls back
    // evenly, so it has 0.125 at 0.5 s and again at 1.5 s.
    const std::vector<Row> rows = {
        {"white", &GameManager::ClearEffect, "UI/Clear", 1.0f,
         [](double s) { double k = std::max(0.0, s - 0.3) / 1.7; return float(1 - k * k * k); }, 0.04f, 1.0f},
        {"dark", &GameManager::ClearEffectDark, "UI/ClearDark", 0.0f,
         [](double s) { return float(s < 1 ? 0.25 * s : std::max(0.0, 0.25 - 0.25 * (s - 1))); }, 0.011f, 0.25f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The overlay begins in a grey that neither flash uses, so the colour and the first alpha
        // must come from the effect itself.
        obj(row.overlay)->sprite()->setColor({0.5f, 0.5f, 0.5f, 0.5f});
        std::invoke(row.start, *gm);
        double shownFor = 0;
        float peak = 0;
        // The limit of 150 frames, 3 s, ends the loop if the overlay never hides. The check that
        // it is inactive then fails instead of the test hanging.
        for (int f = 0; f < 150 && active(row.overlay); ++f) {
            // The colour is read before stepping, so the first sample, at 0 s, is the state the
            // start call itself left behind.
            const eng::Color c = obj(row.overlay)->sprite()->color();
            EXPECT_EQ(c.r, row.rgb);
            EXPECT_EQ(c.g, row.rgb);
            EXPECT_EQ(c.b, row.rgb);
            EXPECT_NEAR(c.a, row.alphaAt(shownFor), row.tolerance) << "at " << shownFor << " s";
            peak = std::max(peak, c.a);
            h.step();
            shownFor += kFrame;
        }
        EXPECT_NEAR(peak, row.peak, row.tolerance);  // the last step may overshoot by one frame
        EXPECT_FALSE(active(row.overlay));
        EXPECT_GT(shownFor, 1.98);
        EXPECT_LT(shownFor, 2.07);
    }
}

// One hub -------------------------------------------------------------------

TEST(HubInstance, SecondHubDestroysItselfAtCreation) {
    // Uses its own harness because the Hub fixture would already have loaded a scene with one hub.
    test::SceneHarness h;
    ASSERT_TRUE(h.load(R"({"objects": [
        {"name": "First", "components": [{"type": "GameManager"}]},
        {"name": "Second", "components": [{"type": "GameManager"}]}]})")
                    .ok());
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_EQ(GameManager::instance->object().name(), "First");
    // No frame has run yet, so the second object must be gone by the end of the load.
    EXPECT_EQ(h.find("Second"), nullptr);
    h.step();
    EXPECT_EQ(GameManager::instance->object().name(), "First");
}

// Camera viewport -----------------------------------------------------------

struct ScreenCase {
    // The viewport is given in fractions of the screen: the offset of its corner, then its width
    // and height.
    float w, h;
    eng::Rect viewport;
};

class CameraViewport : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraViewport, KeepsSixteenByNine) {
    const ScreenCase& c = GetParam();
    test::SceneHarness h;
    // The screen size has to be set before the load. No frame is stepped afterwards, so the
    // viewport must already have been worked out from it while loading.
    h.scene().setScreenSize({c.w, c.h});
    ASSERT_TRUE(h.load(R"({"objects": [{"name": "Camera", "pos": [0, 0, -10],
        "components": [{"type": "Camera"}, {"type": "CameraResolution"}]}]})")
                    .ok());
    const eng::Camera* cam = h.find("Camera")->get<eng::Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->viewport.x, c.viewport.x, 1e-4);
    EXPECT_NEAR(cam->viewport.y, c.viewport.y, 1e-4);
    EXPECT_NEAR(cam->viewport.w, c.viewport.w, 1e-4);
    EXPECT_NEAR(cam->viewport.h, c.viewport.h, 1e-4);
}

// On 1440 x 1080 a 16:9 picture is 810 high: 810 / 1080 = 0.75, with bars of 0.125 above and
// below. On 2520 x 1080 it is 1920 wide: 1920 / 2520 = 0.7619, with bars of 0.11905 at the sides.
// A 16:9 screen is filled completely.
INSTANTIATE_TEST_SUITE_P(Screens, CameraViewport,
                         ::testing::Values(ScreenCase{1440, 1080, {0, 0.125f, 1, 0.75f}},       // 4:3
                                           ScreenCase{2520, 1080, {0.11905f, 0, 0.76190f, 1}},  // 21:9
                                           ScreenCase{1920, 1080, {0, 0, 1, 1}}));

}  // namespace
