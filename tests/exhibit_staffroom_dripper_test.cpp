// The coffee dripper played through real clicks: which item it takes in
// which state, and the brewing from the ground coffee to the finished cup.
#include <string>

#include "exhibit_staffroom_fixture.h"

namespace {

using staffroom::sfx;

// The dripper at the origin with the placed cup, filter and grounds, the
// finished coffee and the two-frame pour, all hidden; a spoon pick-up of
// the same close-up stands beside it.
const char* kDripper = R"(
  {"name": "Dripper", "click": {"size": [300, 400]}, "components": [{"type": "CoffeeDripper",
     "nowPosition": "Coffee Dripper",
     "itemStrings": ["Paper cup", "Coffee filter", "Ground coffee", "Hot water"],
     "paperCup": "Placed/Cup", "coffeeFilter": "Placed/Filter", "groundCoffee": "Placed/Grounds",
     "coffee": "Placed/Coffee", "coffeeLiquid": "Placed/Pour"}]},
  {"name": "Placed", "children": [
    {"name": "Cup", "active": false}, {"name": "Filter", "active": false},
    {"name": "Grounds", "active": false, "pos": [0, 100, 0]}, {"name": "Coffee", "active": false},
    {"name": "Pour", "active": false, "components": [{"type": "CoffeeLiquid", "liquids": ["Placed/Pour/A", "Placed/Pour/B"], "time": 0.2}],
     "children": [{"name": "A", "active": false}, {"name": "B", "active": false}]}]},
  {"name": "Lounge", "pos": [1530, 213, 0], "scale": [3, 3], "children": [
    {"name": "Dripper Zoom", "click": {"size": [80, 130], "enabled": false}}]},
  {"name": "Elsewhere"})";

// The Back arrow's table reaches the lounge's zoom click as the floor's object 9.
const char* kBackArrow = R"({"type": "ScreenArrow_Bottom", "exhibition1stFloorObjects": ["Elsewhere", "Elsewhere",
   "Elsewhere", "Elsewhere", "Elsewhere", "Elsewhere", "Elsewhere", "Elsewhere", "Elsewhere", "Lounge/Dripper Zoom"]})";

struct Dripper : staffroom::Room {
    Dripper() : staffroom::Room(kDripper, kBackArrow) {
        gm->nowPosition = "Coffee Dripper";
        gm->backGround_1stFloor.assign(7, obj("Elsewhere"));
        gm->backGround_1stFloor[6] = obj("Lounge");
    }
    // Shows the placed pieces named by their letters: c cup, f filter, g grounds.
    void put(const std::string& pieces) {
        show("Placed/Cup", pieces.find('c') != std::string::npos);
        show("Placed/Filter", pieces.find('f') != std::string::npos);
        show("Placed/Grounds", pieces.find('g') != std::string::npos);
    }
    std::string placed() {
        std::string s;
        if (shown("Placed/Cup")) s += 'c';
        if (shown("Placed/Filter")) s += 'f';
        if (shown("Placed/Grounds")) s += 'g';
        return s;
    }
    void clickDripper() { h.click("Dripper"); }
};

TEST(ExhibitStaffroomDripper, EachItemGoesInOnlyInItsTurn) {
    struct Row {
        const char* before;
        const char* held;
        const char* view;
        const char* after;  // placed pieces after the click
        bool taken;         // the item left the inventory, with sound 5
    };
    const Row rows[] = {
        {"", "Paper cup", "Coffee Dripper", "c", true},
        {"", "Coffee filter", "Coffee Dripper", "f", true},
        {"c", "Coffee filter", "Coffee Dripper", "cf", true},
        {"f", "Ground coffee", "Coffee Dripper", "fg", true},
        // Refusals: nothing happens and the item stays held.
        {"", "Ground coffee", "Coffee Dripper", "", false},
        {"c", "Ground coffee", "Coffee Dripper", "c", false},
        {"fg", "Hot water", "Coffee Dripper", "fg", false},
        {"cf", "Hot water", "Coffee Dripper", "cf", false},
        {"cg", "Hot water", "Coffee Dripper", "cg", false},
        {"cfg", "Spoon", "Coffee Dripper", "cfg", false},
        {"", "", "Coffee Dripper", "", false},
        {"", "Paper cup", "Staff Lounge", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.held) + " on '" + row.before + "' in " + row.view);
        Dripper d;
        d.put(row.before);
        if (*row.held) d.hold(row.held);
        d.gm->nowPosition = row.view;
        size_t sounds = d.sounds();
        d.clickDripper();
        EXPECT_EQ(d.placed(), row.after);
        EXPECT_EQ(d.holding(row.held), !row.taken);
        EXPECT_EQ(d.gm->inventory.inventorySelectString.empty(), row.taken || !*row.held);
        EXPECT_EQ(d.sounds(), sounds + (row.taken ? 1 : 0));
        if (row.taken) { EXPECT_EQ(d.lastSound(), sfx(5)); }
        EXPECT_EQ(d.gm->nowPosition, row.view);
        EXPECT_FALSE(d.shown("Placed/Pour"));
        EXPECT_FALSE(d.shown("Placed/Coffee"));
    }
}

// The ground coffee goes into the filter, then the hot water brews: the view
// is locked under "Make Coffee" with no arrows, the grounds sink and vanish,
// the pour runs three seconds in two alternating frames, and the finished
// cup replaces the paper cup with the view and the Back arrow restored;
// Back then leaves for the lounge with its dripper clickable again.
TEST(ExhibitStaffroomDripper, GroundCoffeeThenHotWaterBrewsTheCoffee) {
    Dripper d;
    d.put("cf");
    d.hold("Ground coffee");
    d.clickDripper();
    EXPECT_EQ(d.placed(), "cfg");
    EXPECT_EQ(d.lastSound(), sfx(5));
    EXPECT_TRUE(d.gm->inventory.haveItem[0].empty());
    EXPECT_TRUE(d.gm->inventory.inventorySelectString.empty());

    d.hold("Hot water");
    d.h.press(d.obj("Dripper")->position().xy());
    d.h.release(d.obj("Dripper")->position().xy());  // the click lands on this frame
    EXPECT_EQ(d.gm->nowPosition, "Make Coffee");
    EXPECT_EQ(d.lastSound(), sfx(28));
    EXPECT_TRUE(d.gm->inventory.haveItem[0].empty());
    EXPECT_EQ(d.arrowsShown(), "");

    // No click of the close-up answers while it brews.
    d.hold("Coffee filter");
    d.clickDripper();
    EXPECT_TRUE(d.holding("Coffee filter"));
    d.gm->inventory = {};

    d.h.seconds(0.3);
    float y = d.y("Placed/Grounds");
    EXPECT_LT(y, 100);
    EXPECT_GT(y, 92);
    d.h.seconds(0.3);  // 0.5 s: the grounds have sunk 8 and gone
    EXPECT_FALSE(d.shown("Placed/Grounds"));
    EXPECT_NEAR(d.y("Placed/Grounds"), 92, 1e-3);
    EXPECT_FALSE(d.shown("Placed/Pour"));

    d.h.seconds(0.7);  // 1.3 s: the pour began at 1.25 s
    EXPECT_TRUE(d.shown("Placed/Pour"));
    EXPECT_EQ(d.lastSound(), sfx(87));
    // Two frames in turn, 0.2 s each.
    bool a = d.shown("Placed/Pour/A");
    EXPECT_NE(a, d.shown("Placed/Pour/B"));
    int flips = 0;
    for (int f = 0; f < 50; ++f) {  // one second
        d.h.step();
        if (d.shown("Placed/Pour/A") != a) { a = !a; ++flips; }
        EXPECT_NE(d.shown("Placed/Pour/A"), d.shown("Placed/Pour/B"));
    }
    EXPECT_EQ(flips, 5);
    EXPECT_EQ(d.gm->nowPosition, "Make Coffee");
    EXPECT_FALSE(d.shown("Placed/Coffee"));

    d.h.seconds(2);  // 4.3 s: brewed at 4.25 s
    EXPECT_TRUE(d.shown("Placed/Coffee"));
    EXPECT_FALSE(d.shown("Placed/Pour"));
    EXPECT_FALSE(d.shown("Placed/Cup"));
    EXPECT_TRUE(d.shown("Placed/Filter"));
    EXPECT_EQ(d.gm->nowPosition, "Coffee Dripper");
    EXPECT_TRUE(d.backOnly());

    // The dripper is spent: even the brewing item again does nothing.
    d.hold("Hot water");
    d.clickDripper();
    EXPECT_TRUE(d.holding("Hot water"));

    d.h.click("Arrows/Back");
    d.h.seconds(0.1);
    EXPECT_TRUE(d.shown("Fade"));
    d.h.seconds(0.4);
    EXPECT_FALSE(d.shown("Fade"));
    EXPECT_EQ(d.gm->nowPosition, "Staff Lounge");
    EXPECT_EQ(d.obj("Lounge")->localPosition().x, 0);
    EXPECT_EQ(d.obj("Lounge")->localScale().x, 1);
    EXPECT_TRUE(d.clickable("Lounge/Dripper Zoom"));
    EXPECT_TRUE(d.shown("Placed/Coffee"));
}

}  // namespace
