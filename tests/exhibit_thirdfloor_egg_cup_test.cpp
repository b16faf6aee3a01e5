// The egg cup: the egg goes in first, the spoon cracks it (and stays in the
// inventory); the daffodil grows from the shell to its pose and the butterfly
// flies to its rest. The bonsai's flip-book blossoms and hides itself.
#include <string>

#include "exhibit_thirdfloor_fixture_a.h"

namespace {

// Starts with a comma because it is appended to the room's own object list. After the crack the
// cup's delays add up to 0.5 + 1 + 0.5 + 1 + 0.25 = 3.25 seconds. The tree runs on its own clock,
// and its last frame, Blossom, deliberately sits outside it.
const char* kCup = R"(,
  {"name": "Cup", "click": {"size": [200, 200]}, "components": [{"type": "EggCup", "nowPosition": "Egg Cup",
    "eggs": ["Egg Whole", "Egg Cracked"], "daffodilDelayTime": 0.5, "daffodil": "Stem/Daffodil", "growTime": 1,
    "beforeButterflyDelayTime": 0.5, "butterflys": ["Flying", "Resting"], "butterflyTime": 1, "afterButterflyDelayTime": 0.25}]},
  {"name": "Egg Whole", "active": false}, {"name": "Egg Cracked", "active": false},
  {"name": "Stem", "pos": [500, 500, 0], "children": [
    {"name": "Daffodil", "active": false, "pos": [40, 200, 0], "scale": [0.6, 0.6, 1]}]},
  {"name": "Flying", "active": false, "pos": [40, 300, 0]},
  {"name": "Resting", "active": false, "pos": [400, 100, 0], "click": {"size": [50, 50]}},
  {"name": "Bubble", "active": false}, {"name": "Bubble Picture", "active": false},
  {"name": "Tree", "components": [{"type": "EggTree", "trees": ["Tree/F0", "Tree/F1", "Tree/F2", "Blossom"],
    "delayTime": 0.5, "frameDelay": 0.2}],
   "children": [{"name": "F0"}, {"name": "F1", "active": false}, {"name": "F2", "active": false}]},
  {"name": "Blossom", "active": false})";

struct Cup : thirdfloor_a::Room {
    Cup() : Room(kCup, {"Egg", "Spoon", "Pebble"}, "Egg Cup") {
        // The bubble objects come from kCup, so they can be looked up only after the base room has
        // been built.
        gm->selfBubble = obj("Bubble");
        gm->selfBubbleImages = {obj("Bubble Picture")};
        pick("Egg");
        pick("Spoon");
        pick("Pebble");
    }
    // An empty name leaves the selection as it is and just clicks; in the table below, that means
    // clicking with nothing held.
    void use(const std::string& item) {
        if (!item.empty()) hold(item);
        click("Cup");
    }
};

TEST(ExhibitThirdFloorEggCup, TheEggGoesInFirstAndOnlyTheSpoonCracksIt) {
    struct Row {
        bool eggIn;
        const char* held;
        const char* after;  // "" empty cup, "whole", "cracked"
        bool bubble;
    };
    // The bubble answers a wrong item or an empty hand only once the egg is in; an empty cup
    // refuses without it.
    const Row rows[] = {
        {false, "Spoon", "", false}, {false, "Pebble", "", false}, {false, "", "", false},
        {false, "Egg", "whole", false}, {true, "", "whole", true},  {true, "Pebble", "whole", true},
        {true, "Spoon", "cracked", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.eggIn ? "egg in, " : "empty, ") + "holding '" + row.held + "'");
        Cup c;
        if (row.eggIn) {
            c.use("Egg");
            c.h.seconds(0.3);
        }
        c.use(row.held);
        std::string after = c.shown("Egg Cracked") ? "cracked" : c.shown("Egg Whole") ? "whole" : "";
        EXPECT_EQ(after, row.after);
        EXPECT_EQ(c.shown("Bubble Picture"), row.bubble);
        // The egg is left only when the cup began empty and something else was tried. The
        // std::string is needed because comparing two const char pointers would compare addresses,
        // not text.
        EXPECT_EQ(c.slotOf("Egg") >= 0, !row.eggIn && std::string(row.held) != "Egg");
        EXPECT_GE(c.slotOf("Spoon"), 0) << "the spoon is never used up";
        EXPECT_GE(c.slotOf("Pebble"), 0);
    }
}

TEST(ExhibitThirdFloorEggCup, TheDaffodilGrowsFromTheShellAndTheButterflySettles) {
    Cup c;
    c.use("Egg");
    c.h.seconds(0.3);
    c.use("Spoon");
    EXPECT_EQ(c.held(), "") << "the spoon is put down, not used up";
    EXPECT_GE(c.slotOf("Spoon"), 0);
    EXPECT_EQ(c.playing(23), 1);
    EXPECT_EQ(c.arrows(), "none");
    EXPECT_FALSE(c.clickable("Cup"));
    // Just past the 0.5 delay, so growth has barely begun; the tolerances of 4 and 12 below leave
    // room for that first bit of movement.
    c.h.seconds(0.52);
    // It starts from a point at (7, 95.5) whatever its pose, and grows to that pose.
    EXPECT_TRUE(c.shown("Stem/Daffodil"));
    EXPECT_NEAR(c.at("Stem/Daffodil").x, 7, 4);
    EXPECT_NEAR(c.at("Stem/Daffodil").y, 95.5, 12);
    EXPECT_LT(c.obj("Stem/Daffodil")->localScale().x, 0.1f);
    c.h.seconds(1.0);
    // The stem stands at (500, 500), yet 40 and 200 are expected, so these positions are local to
    // the parent. By now 1.52 seconds have passed and growth ended at 1.5.
    EXPECT_NEAR(c.at("Stem/Daffodil").x, 40, 1e-2);
    EXPECT_NEAR(c.at("Stem/Daffodil").y, 200, 1e-2);
    EXPECT_NEAR(c.obj("Stem/Daffodil")->localScale().x, 0.6, 1e-3);
    // Brings the clock to 3.02: the flight ends at 3.0, but the resting butterfly takes clicks
    // only from 3.25, which the next wait passes.
    c.h.seconds(0.5 + 1.0);
    EXPECT_FALSE(c.shown("Flying"));
    EXPECT_TRUE(c.shown("Resting"));
    EXPECT_FALSE(c.clickable("Resting"));
    c.h.seconds(0.3);
    EXPECT_TRUE(c.clickable("Resting"));
    EXPECT_TRUE(c.clickable("Cup"));
    EXPECT_EQ(c.arrows(), "bottom");
    // Hatched, the cup takes nothing more.
    c.use("Spoon");
    EXPECT_TRUE(c.shown("Egg Cracked"));
    // The first crack put the spoon down, so a spoon still in hand shows that this click was
    // ignored.
    EXPECT_EQ(c.held(), "Spoon");
}

TEST(ExhibitThirdFloorEggCup, TheBonsaiFlipBookEndsOnItsLastFrameAndHidesItself) {
    Cup c;
    // The first change is due at 0.5 + 0.2 = 0.7 seconds. The next two follow at 0.9 and 1.1, so
    // the later wait, ending at 1.11, finds the last frame.
    c.h.seconds(0.5 + 0.21);
    EXPECT_TRUE(c.shown("Tree/F1"));
    EXPECT_FALSE(c.shown("Tree/F0"));
    c.h.seconds(0.4);
    EXPECT_TRUE(c.shown("Blossom"));
    EXPECT_FALSE(c.shown("Tree/F2"));
    EXPECT_TRUE(c.shown("Tree"));
    // The tree outlives its last change by one more frameDelay, hiding at 1.3 seconds.
    c.h.seconds(0.2);
    EXPECT_FALSE(c.shown("Tree"));
    EXPECT_TRUE(c.shown("Blossom")) << "the last frame is no child of the flip-book and stays";
}

}  // namespace
