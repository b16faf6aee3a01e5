// The capsule's ending: it starts only from a main view, once; the item in
// hand is put down and the inventory no longer answers; the eyelids are shut
// at every reset; the final picture comes with the clear text and stays.
#include <string>

#include "exhibit_fourthfloor_fixture_b.h"
#include "game/exhibits/fourthfloor/capsule.h"

namespace {

const char* kCapsule = R"(
  {"name": "Capsule", "click": {"size": [200, 300]}, "components": [{"type": "CapsuleEnding",
     "fadeInTime": 0.5, "fadeAfterDelay": 0.1, "sfx0AfterDelay": 0.1, "sfx1AfterDelay": 0.1, "sfx2AfterDelay": 0.1,
     "text0": ["zero\\none"], "text1": ["one"], "text2": ["two"], "text3": ["three"],
     "text4": ["four\\nas written"], "text5": ["five"], "text6": ["six"], "textAfterDelay0": 0.1,
     "sfx3AfterDelay": 0.2, "clearOffObjects": ["Bar"], "screenshot": "Final", "eyeOpeningEffectParent": "Eye",
     "topMask": "Eye/Top", "bottomMask": "Eye/Bottom"}]},
  {"name": "Eye", "active": false, "children": [{"name": "Top"}, {"name": "Bottom"}]},
  {"name": "Final", "active": false},
  {"name": "Bar", "pos": [900, 0, 0], "children": [{"name": "Slot 0", "click": {"size": [10, 10]}}]},
  {"name": "Middle", "text": {}}, {"name": "End", "text": {}})";

struct Ending : lab::Room {
    Ending() : lab::Room(kCapsule) {
        gm->middleText = obj("Middle");
        gm->endText = obj("End");
        gm->inventorys = {obj("Bar/Slot 0")};
        gm->clearTexts.perLanguage = {"Thank you.\\nThe end."};
        c = obj("Capsule")->get<game::CapsuleEnding>();
    }
    float maskHeight() { return obj("Eye/Top")->localScale().y + obj("Eye/Bottom")->localScale().y; }
    std::string middle() { return obj("Middle")->text()->text(); }
    game::CapsuleEnding* c = nullptr;
};

TEST(ExhibitFourthFloorCapsule, StartsOnlyFromAMainView) {
    Ending e;
    e.gm->nowPosition = "Elixir Compounding Station";
    e.h.click("Capsule");
    EXPECT_FALSE(e.c->running());
    EXPECT_TRUE(e.clickable("Capsule"));
}

TEST(ExhibitFourthFloorCapsule, RunsToTheFinalPictureOnceWithNothingLeftToClick) {
    Ending e;
    e.hold("Flower");
    e.h.click("Capsule");
    EXPECT_TRUE(e.c->running());
    EXPECT_TRUE(e.holding("Flower"));  // put down, not used
    EXPECT_EQ(e.gm->inventory.inventorySelectString, "");
    EXPECT_FALSE(e.clickable("Capsule"));
    EXPECT_FALSE(e.clickable("Bar/Slot 0"));
    EXPECT_EQ(e.arrowsShown(), "");
    EXPECT_EQ(e.gm->nowPosition, game::CapsuleEnding::kEndingView);
    // A second click cannot start it again.
    e.h.click("Capsule");
    // The first line turns its break into a new line.
    e.h.seconds(1.5);
    EXPECT_EQ(e.middle(), "zero\none");
    // Through the dark part to the eye scenes: at each reset the lids are shut,
    // and every opening is closed again.
    bool sawOpen = false, sawFour = false;
    for (int i = 0; i < 60 * 50 && !e.shown("Final"); ++i) {
        e.h.step();
        if (e.shown("Eye") && e.maskHeight() > 100) sawOpen = true;
        if (e.middle() == "four\\nas written") sawFour = true;
    }
    EXPECT_TRUE(sawOpen);
    EXPECT_TRUE(sawFour);  // lines 4 to 6 show a break as written
    ASSERT_TRUE(e.shown("Final"));
    EXPECT_FALSE(e.shown("Eye"));
    EXPECT_NEAR(e.maskHeight(), 0, 0.5);
    EXPECT_FALSE(e.shown("Bar"));
    EXPECT_EQ(e.obj("End")->text()->text(), "Thank you.\nThe end.\n\n\n\n\n\n\n");
    // The final screen stays: time passes, nothing changes, nothing answers.
    e.h.seconds(30);
    EXPECT_TRUE(e.shown("Final"));
    EXPECT_FALSE(e.clickable("Capsule"));
    EXPECT_FALSE(e.clickable("Bar/Slot 0"));
    EXPECT_NEAR(e.alpha("Fade"), 0, 0.05);
}

TEST(ExhibitFourthFloorCapsule, TheFigureFloatsBetweenItsTwoHeights) {
    lab::Room r(R"({"name": "Sleeper", "pos": [0, 100, 0], "components": [{"type": "CapsuleHuman", "moveY": 10, "moveTime": 1}]})");
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 60 * 6; ++i) {
        r.h.step();
        lo = std::min(lo, r.y("Sleeper"));
        hi = std::max(hi, r.y("Sleeper"));
    }
    EXPECT_NEAR(lo, 90, 0.5);
    EXPECT_NEAR(hi, 110, 0.5);
}

}  // namespace
