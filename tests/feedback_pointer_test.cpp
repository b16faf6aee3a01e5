// Showing what can be clicked: the hand cursor over a click area that
// reacts (not over a bare one, nothing, or the fade overlay that swallows
// clicks), and the hot-spot rings at exactly the reacting areas of the view,
// shown while Space is held or for a few seconds after the touch button.
#include "harness.h"

#include <algorithm>

#include "engine/cursor.h"
#include "game/feedback/click_targets.h"
#include "game/feedback/pointer_feedback.h"

namespace {

// A 3840 x 2160 view around the origin; the camera carries the interface and the rings.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "pos": [0, 0, -1000], "components": [{"type": "Camera"}], "children": [
    {"name": "Back Arrow", "pos": [0, -900, 10], "sprite": {"size": [150, 110], "order": 800},
     "click": {"size": [150, 110]}, "components": [{"type": "OnClickFixedTextPrint", "text": "back"}]},
    {"name": "Fade", "active": false, "pos": [0, 0, 10], "sprite": {"size": [3840, 2160], "order": 900},
     "click": {"size": [3840, 2160]}},
    {"name": "Hot Spots", "pos": [0, 0, 10],
     "components": [{"type": "HotSpotDisplay", "marks": ["Main Camera/Hot Spots/Mark 0", "Main Camera/Hot Spots/Mark 1",
                                                       "Main Camera/Hot Spots/Mark 2", "Main Camera/Hot Spots/Mark 3"]},
                    {"type": "PointerCursor", "steamManager": "steamManager"}],
     "children": [{"name": "Mark 0", "active": false, "sprite": {"size": [80, 80], "order": 450}},
                  {"name": "Mark 1", "active": false, "sprite": {"size": [80, 80], "order": 450}},
                  {"name": "Mark 2", "active": false, "sprite": {"size": [80, 80], "order": 450}},
                  {"name": "Mark 3", "active": false, "sprite": {"size": [80, 80], "order": 450}}]},
    {"name": "Hot Spot Button", "pos": [-1760, -920, 10], "sprite": {"size": [110, 110], "order": 650},
     "click": {"size": [220, 220]},
     "components": [{"type": "HotSpotButton", "display": "Main Camera/Hot Spots", "steamManager": "steamManager"}]}]},
  {"name": "steamManager"},
  {"name": "View", "children": [
    {"name": "Lamp", "pos": [-800, 300, 0], "sprite": {"size": [300, 200], "order": 5}, "click": {"size": [300, 200]},
     "components": [{"type": "OnClickFixedTextPrint", "text": "a lamp"}]},
    {"name": "Vase", "pos": [400, 300, 0], "click": {"size": [240, 400]},
     "components": [{"type": "OnClickSFX", "sfxNumber": 1}]},
    {"name": "Wall", "pos": [0, -500, 0], "click": {"size": [600, 300]}},
    {"name": "Shut Drawer", "pos": [800, -300, 0], "click": {"size": [200, 200], "enabled": false},
     "components": [{"type": "OnClickFixedTextPrint", "text": "a drawer"}]},
    {"name": "Behind The Wall", "pos": [0, -500, 1], "click": {"size": [200, 100]},
     "components": [{"type": "OnClickFixedTextPrint", "text": "hidden"}]},
    {"name": "Next Room Door", "pos": [3840, 0, 0], "click": {"size": [300, 600]},
     "components": [{"type": "OnClickFixedTextPrint", "text": "next door"}]}]}
]})";

class Pointer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.load(kScene).ok());
        h.scene().setMainCamera(h.find("Main Camera")->get<eng::Camera>());
        display = h.find("Main Camera/Hot Spots")->get<game::HotSpotDisplay>();
        h.step();
    }
    eng::CursorShape cursorOver(const std::string& path) {
        h.move(h.find(path)->position().xy());
        return eng::cursor::current();
    }
    std::vector<std::string> marked() {
        std::vector<std::string> names;
        for (eng::Object* o : display->marked()) names.push_back(o->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    int marksShown() {
        int n = 0;
        for (eng::Object* m : display->marks) n += m->activeSelf();
        return n;
    }
    test::SceneHarness h;
    game::HotSpotDisplay* display = nullptr;
};

TEST_F(Pointer, TheHandShowsOnlyOverWhatReactsToAClick) {
    using eng::CursorShape;
    EXPECT_EQ(cursorOver("View/Lamp"), CursorShape::Hand);
    EXPECT_EQ(cursorOver("View/Vase"), CursorShape::Hand);
    EXPECT_EQ(cursorOver("Main Camera/Back Arrow"), CursorShape::Hand) << "the interface reacts too";
    EXPECT_EQ(cursorOver("View/Wall"), CursorShape::Arrow) << "a bare click area only swallows the click";
    EXPECT_EQ(cursorOver("View/Shut Drawer"), CursorShape::Arrow) << "its click area is off";
    h.move({-1500, 800});
    EXPECT_EQ(eng::cursor::current(), CursorShape::Arrow) << "over nothing";

    // The pointer rests on the lamp; the fade comes over it, then goes.
    EXPECT_EQ(cursorOver("View/Lamp"), CursorShape::Hand);
    h.find("Main Camera/Fade")->setActive(true);
    h.step();
    EXPECT_EQ(eng::cursor::current(), CursorShape::Arrow) << "under the fade";
    h.find("Main Camera/Fade")->setActive(false);
    h.step();
    EXPECT_EQ(eng::cursor::current(), CursorShape::Hand);
    // A click area switched off under the resting pointer is noticed as well.
    h.find("View/Lamp")->setClickEnabled(false);
    h.step();
    EXPECT_EQ(eng::cursor::current(), CursorShape::Arrow);
}

TEST_F(Pointer, TheTouchBuildLeavesTheCursorAlone) {
    EXPECT_EQ(cursorOver("View/Wall"), eng::CursorShape::Arrow);
    h.find("steamManager")->setActive(false);
    EXPECT_EQ(cursorOver("View/Lamp"), eng::CursorShape::Arrow);
}

TEST(PointerWatch, LooksAgainOnlyWhenThePointerOrTheSceneMoved) {
    test::SceneHarness h;
    ASSERT_TRUE(h.load(kScene).ok());
    game::feedback::TargetWatch w;
    EXPECT_TRUE(w.changed(h.scene(), {10, 10}));
    EXPECT_FALSE(w.changed(h.scene(), {10, 10})) << "an idle frame";
    EXPECT_TRUE(w.changed(h.scene(), {11, 10}));
    h.find("View/Vase")->setClickEnabled(false);
    EXPECT_TRUE(w.changed(h.scene(), {11, 10}));
    EXPECT_FALSE(w.changed(h.scene(), {11, 10}));
    h.find("View/Lamp")->setLocalPosition({0, 0, 0});
    EXPECT_TRUE(w.changed(h.scene(), {11, 10}));
}

TEST_F(Pointer, SpaceRingsExactlyTheReactingAreasOfTheViewWhileHeld) {
    h.scene().input().queue({eng::RawEvent::KeyDown, {}, ' '});
    h.step();
    // Not the bare wall, the switched-off drawer, the area the wall covers, the next
    // room, nor the arrow and the button that ride on the camera.
    EXPECT_EQ(marked(), (std::vector<std::string>{"Lamp", "Vase"}));
    EXPECT_EQ(marksShown(), 2);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(display->marks[i]->position().xy(), display->marked()[i]->position().xy());

    // The view changes under the held key: the rings follow.
    h.find("View/Shut Drawer")->setClickEnabled(true);
    h.step();
    EXPECT_EQ(marked(), (std::vector<std::string>{"Lamp", "Shut Drawer", "Vase"}));
    h.find("Main Camera/Fade")->setActive(true);
    h.step();
    EXPECT_EQ(marksShown(), 0) << "nothing can be clicked under the fade";
    h.find("Main Camera/Fade")->setActive(false);

    h.scene().input().queue({eng::RawEvent::KeyUp, {}, ' '});
    h.step();
    EXPECT_FALSE(display->shown());
    EXPECT_EQ(marksShown(), 0);
}

TEST_F(Pointer, TheTouchButtonShowsTheRingsForThreeSeconds) {
    h.find("steamManager")->setActive(false);
    eng::Object* button = h.find("Main Camera/Hot Spot Button");
    button->setActive(false);
    button->setActive(true);  // as the game shows it at the start of play
    ASSERT_TRUE(button->activeSelf());
    h.click(button->position().xy());
    EXPECT_EQ(marksShown(), 2);
    h.scene().time().timeScale = 0;  // real seconds: also while the album pauses the game
    h.seconds(2.9);
    EXPECT_EQ(marksShown(), 2);
    h.seconds(0.2);
    EXPECT_EQ(marksShown(), 0);
}

TEST_F(Pointer, TheDesktopBuildHasTheKeyNotTheButton) {
    eng::Object* button = h.find("Main Camera/Hot Spot Button");
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
