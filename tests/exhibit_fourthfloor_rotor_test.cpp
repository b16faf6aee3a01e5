// The pattern rotor: buttons turn their spokes one sixth clockwise, quick
// presses join one movement, the goal opens the lock only with the laptop
// unlocked and only once every spoke has stopped, the opening slides the
// door and ends in the CCTV room, and the give-up (two clicks) sets the goal.
#include <string>
#include <vector>

#include "exhibit_staffroom_fixture.h"
#include "game/exhibits/fourthfloor/pattern_rotor.h"

namespace {

const std::vector<int> kGoal = {5, 1, 3, 4, 1, 4};

std::string rotor(bool opened = false) {
    std::string s = R"(
      {"name": "Manager", "components": [{"type": "PatternRotorManager", "rotateTime": 1, "goal": [5, 1, 3, 4, 1, 4],
         "spokes": ["Spoke 0", "Spoke 1", "Spoke 2", "Spoke 3", "Spoke 4", "Spoke 5"], "patternRotors": ["Lock", "Open"],
         "doors": ["Door", "Door Closed", "Door Open"], "doorMoveTime": 1, "doorSfxNumber": 3, "ifOnClear": "Unlocked",
         "giveUpButton": "Give Up"}]},
      {"name": "Spoke 0"}, {"name": "Spoke 1"}, {"name": "Spoke 2"}, {"name": "Spoke 3"}, {"name": "Spoke 4"},
      {"name": "Spoke 5"}, {"name": "Unlocked"}, {"name": "Open", "active": )" + std::string(opened ? "true" : "false") + R"(},
      {"name": "Door", "pos": [0, 0, 5]}, {"name": "Door Closed"}, {"name": "Door Open", "active": false},
      {"name": "Give Up", "pos": [900, 900, 0], "click": {"size": [100, 100]}, "components": [
         {"type": "PatternRotorGiveUp", "manager": "Manager", "shadow": "Give Up/Armed"}],
       "children": [{"name": "Armed", "active": false}]},
      {"name": "Lock", "active": )" + std::string(opened ? "false" : "true") + R"(, "children": [)";
    for (int b = 1; b <= 4; ++b) {
        s += std::string(b > 1 ? "," : "") + R"({"name": "Button )" + std::to_string(b) + R"(", "pos": [)" +
             std::to_string(-900 + 300 * b) + R"(, -600, 0], "click": {"size": [100, 100]}, "components": [
             {"type": "PatternRotorButton", "nowPosition": "Pattern Rotor", "manager": "Manager", "buttonId": )" +
             std::to_string(b) + R"(, "shadow": "Lock/Button )" + std::to_string(b) + R"(/Pressed"}],
             "children": [{"name": "Pressed", "active": false}]})";
    }
    return s + "]}";
}

struct Rotor : staffroom::Room {
    explicit Rotor(const std::string& objects = rotor()) : staffroom::Room(objects) {
        messages(8);
        gm->nowPosition = "Pattern Rotor";
        h.step();
    }
    game::PatternRotorManager* m() { return obj("Manager")->get<game::PatternRotorManager>(); }
    void press(int b, int times = 1) {
        for (int i = 0; i < times; ++i) h.click("Lock/Button " + std::to_string(b));
    }
    float spoke(int i) { return angle("Spoke " + std::to_string(i)); }
    float camX() { return h.scene().mainCamera()->object().localPosition().x; }
};

// A spoke at position p stands at p x -60 degrees, read as 0..360.
float at(int p) { return float((360 - 60 * p) % 360); }

TEST(ExhibitFourthFloorRotor, ButtonsTurnTheirGroupsAndSixPressesComeBack) {
    const std::vector<std::vector<int>> groups = {{2, 3, 4}, {0, 2}, {0, 1, 3}, {1, 5}};
    for (int b = 1; b <= 4; ++b) {
        SCOPED_TRACE(b);
        Rotor r;
        r.press(b);
        EXPECT_EQ(r.lastSound(), staffroom::sfx(17));
        for (int k = 0; k < 6; ++k) {
            bool turned = std::find(groups[b - 1].begin(), groups[b - 1].end(), k) != groups[b - 1].end();
            EXPECT_EQ(r.m()->state[size_t(k)], turned ? 1 : 0) << k;
        }
        r.press(b, 5);
        r.h.seconds(7);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(r.m()->state[size_t(k)], 0);
            EXPECT_NEAR(r.spoke(k), 0, 1e-3);
        }
    }
}

TEST(ExhibitFourthFloorRotor, TwoQuickPressesMakeOneMovementEndingExactlyOnTheNewPosition) {
    Rotor r;
    r.press(2);
    r.h.seconds(0.46);  // half-way through the first step (a click takes two frames)
    r.press(2);
    EXPECT_NEAR(r.spoke(0), 330, 2);
    // The second step is added to what remains: both end 2 s after the first press.
    r.h.seconds(1.4);
    EXPECT_TRUE(r.m()->moving());
    EXPECT_NEAR(r.spoke(0), 360 - 60 * 1.92, 2) << "one even movement";
    r.h.seconds(0.1);
    EXPECT_FALSE(r.m()->moving());
    EXPECT_FLOAT_EQ(r.spoke(0), at(2));
    EXPECT_FLOAT_EQ(r.spoke(2), at(2));
}

TEST(ExhibitFourthFloorRotor, TheGoalOpensOnlyAfterTheLastSpokeStopsThenTheDoorSlidesAndTheCameraReturns) {
    Rotor r;
    float x0 = r.camX();
    r.press(1); r.press(2, 2); r.press(3, 3); r.press(4, 4);
    EXPECT_EQ(r.m()->state, kGoal);
    EXPECT_TRUE(r.shown("Open"));
    EXPECT_FALSE(r.shown("Lock"));
    EXPECT_FALSE(r.shown("Give Up"));
    EXPECT_EQ(r.arrowsShown(), "");
    // Spoke 1 still turns its seven steps, a second each: the opening waits for it.
    EXPECT_TRUE(r.m()->moving());
    r.h.seconds(6.5);
    EXPECT_TRUE(r.m()->moving());
    EXPECT_FALSE(r.m()->opening());
    r.h.seconds(0.3);
    EXPECT_FALSE(r.m()->moving());
    EXPECT_TRUE(r.m()->opening());
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(r.spoke(k), at(kGoal[size_t(k)])) << k;
    EXPECT_EQ(r.lastSound(), staffroom::sfx(3));
    r.h.seconds(1.3);
    EXPECT_FLOAT_EQ(r.camX(), x0 - 3840) << "back at the door";
    EXPECT_EQ(r.gm->nowPosition, "CCTV Room");
    r.h.seconds(2.1);
    EXPECT_NEAR(r.y("Door"), 1214, 1);
    r.h.seconds(1.5);
    EXPECT_FLOAT_EQ(r.camX(), x0 - 5 * 3840) << "in the CCTV room";
    EXPECT_TRUE(r.shown("Door Open"));
    EXPECT_FALSE(r.shown("Door Closed"));
    EXPECT_TRUE(r.backOnly());
    EXPECT_FALSE(r.m()->opening());
}

TEST(ExhibitFourthFloorRotor, WithTheLaptopLockedTheGoalDoesNotOpenAndGivingUpOnlyTurnsTheSpokes) {
    Rotor r;
    r.show("Unlocked", false);
    r.press(1); r.press(2, 2); r.press(3, 3); r.press(4, 4);
    r.h.seconds(8);
    EXPECT_EQ(r.m()->state, kGoal);
    EXPECT_TRUE(r.shown("Lock"));
    EXPECT_FALSE(r.shown("Open"));
    EXPECT_FALSE(r.m()->opening());
}

TEST(ExhibitFourthFloorRotor, GiveUpArmsOnTheFirstClickAndTurnsEachSpokeTheFewestStepsOnTheSecond) {
    Rotor r;
    r.show("Give Up", false);  // not yet shown by the fish plaque: nothing to click
    r.h.click("Give Up");
    EXPECT_FALSE(r.shown("Give Up/Armed"));
    r.show("Give Up", true);
    r.press(2);  // spokes 0 and 2 at 1: spoke 0 needs four steps, spoke 2 two
    r.h.seconds(1.2);
    r.h.click("Give Up");
    EXPECT_TRUE(r.shown("Give Up/Armed"));
    EXPECT_EQ(r.message(), "message 6");
    EXPECT_EQ(r.m()->state, (std::vector<int>{1, 0, 1, 0, 0, 0})) << "arming changes nothing";
    EXPECT_FALSE(r.clickable("Give Up"));
    r.h.seconds(0.3);
    r.h.click("Give Up");
    EXPECT_EQ(r.message(), "message 7");
    EXPECT_FALSE(r.shown("Give Up"));
    EXPECT_TRUE(r.m()->isGiveUpClear);
    EXPECT_EQ(r.m()->state, kGoal);
    EXPECT_TRUE(r.shown("Open"));
    // Spoke 1 needs one step and ends first; spoke 0 four steps, spoke 5 four.
    r.h.seconds(1.1);
    EXPECT_FLOAT_EQ(r.spoke(1), at(1));
    EXPECT_TRUE(r.m()->moving());
    EXPECT_FALSE(r.m()->opening());
    r.h.seconds(3);
    EXPECT_FLOAT_EQ(r.spoke(0), at(5));
    EXPECT_TRUE(r.m()->opening());
}

TEST(ExhibitFourthFloorRotor, AReloadedOpenLockShowsItsGoalAndItsDoorOpen) {
    // The save keeps the opened lock; the door's slide and the spokes are rebuilt, and an
    // opening cut short (the door still closed) is finished.
    Rotor r(rotor(true));
    EXPECT_EQ(r.m()->state, kGoal);
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(r.spoke(k), at(kGoal[size_t(k)]));
    EXPECT_TRUE(r.shown("Door Open"));
    EXPECT_FALSE(r.shown("Door Closed"));
    EXPECT_FLOAT_EQ(r.y("Door"), 1214);
    EXPECT_FALSE(r.m()->opening());
}

}  // namespace
