// The flower pot's rows: where a dropped flower lands, the swap, the LEDs that
// count the flowers in place, a wrong order's reset, and each row's clear.
#include <string>
#include <vector>

#include "exhibit_fourthfloor_fixture_b.h"
#include "game/exhibits/fourthfloor/flower_sort.h"

namespace {

using game::FlowerSortPuzzleManager;

// Three rows of 3, 5 and 7 flowers (named by their kinds, in order),
// the slots over them, LEDs per row, and the solved pot with five clear LEDs.
std::string pot() {
    // Each inner list names, position by position, the flower that has to stand there: row 1 is
    // solved when F2, F0 and F1 stand from left to right. A list must be a permutation of its
    // row's indices, because the paths built from it point at the same objects as the starting
    // order.
    const std::vector<std::vector<int>> answer = {{2, 0, 1}, {4, 1, 3, 0, 2}, {6, 3, 0, 5, 2, 4, 1}};
    std::string levels, slots, fields;
    for (int k = 0; k < 3; ++k) {
        // Rows are centred on slot 3, so each longer row starts one slot further left: k = 0 gives
        // slots 2 to 4, k = 1 slots 1 to 5, k = 2 slots 0 to 6. A slot number minus base is the
        // flower's index in its row.
        int n = 3 + 2 * k, base = 2 - k;
        std::string L = "Level " + std::to_string(k + 1), kids, arr, ans, leds;
        for (int i = 0; i < n; ++i) {
            kids += std::string(i ? "," : "") + R"({"name": "F)" + std::to_string(i) + R"(", "pos": [)" +
                    std::to_string((base + i - 3) * 99) + R"(, 0, 0], "sprite": {"size": [40, 60]}})";
            arr += std::string(i ? "," : "") + "\"Pot/Puzzle/" + L + "/F" + std::to_string(i) + "\"";
            ans += std::string(i ? "," : "") + "\"Pot/Puzzle/" + L + "/F" + std::to_string(answer[size_t(k)][size_t(i)]) + "\"";
            leds += std::string(i ? "," : "") + "\"Pot/LEDs/" + L + " LED " + std::to_string(i) + "\"";
            levels += "";
        }
        // Rows start hidden, so a test can tell from what is shown which row is in play.
        levels += std::string(k ? "," : "") + R"({"name": ")" + L + R"(", "active": false, "children": [)" + kids + "]}";
        std::string s = std::to_string(k + 1);
        fields += R"("flowers)" + s + R"(": [)" + arr + R"(], "flowers)" + s + R"(Answer": [)" + ans +
                  R"(], "ledLights)" + s + R"(": [)" + leds + "],";
    }
    // The LEDs lie flat under one parent, so the row number is part of each name. It must match
    // both the paths built above and those lit() asks for.
    std::string ledObjs, slotPaths;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 3 + 2 * k; ++i)
            ledObjs += std::string(ledObjs.empty() ? "" : ",") + R"({"name": "Level )" + std::to_string(k + 1) +
                       " LED " + std::to_string(i) + R"(", "active": false, "sprite": {"size": [4, 4]}})";
    // One set of seven slots serves all three rows. Their centres stand 99 apart, from -297 to
    // 297, and a click area is 90 wide, so neighbours leave a gap of 9 and never overlap.
    for (int n = 0; n < 7; ++n) {
        slots += std::string(n ? "," : "") + R"({"name": "S)" + std::to_string(n) + R"(", "pos": [)" +
                 std::to_string((n - 3) * 99) + R"(, 0, -1], "click": {"size": [90, 120]},
            "components": [{"type": "FlowerSortPuzzleSlot", "manager": "Pot", "slotNumber": )" + std::to_string(n) + "}]}";
        slotPaths += std::string(n ? "," : "") + "\"Pot/Puzzle/Slots/S" + std::to_string(n) + "\"";
    }
    // The waits in the tests are chosen against the times set here, such as 0.2 s for a dropped
    // flower's glide; a longer time here needs longer waits there.
    return R"({"name": "Pot", "components": [{"type": "FlowerSortPuzzleManager",
        "flowerPars": ["Pot/Puzzle/Level 1", "Pot/Puzzle/Level 2", "Pot/Puzzle/Level 3"], )" + fields + R"(
        "flowerSortTime": 0.2, "flowerSlots": [)" + slotPaths + R"(], "clearDelayTime": 0.5, "moveY": 40, "moveTime": 0.5,
        "flowerSortPuzzles": ["Pot/Puzzle", "Pot/Solved"], "ledLights": ["Pot/LEDs", "Pot/Clear"],
        "clearLedLights": ["Pot/Clear/C0", "Pot/Clear/C1"], "clearledLightDelayTime": 1, "clearledLightTime": 1}],
      "children": [
        {"name": "Puzzle", "children": [)" + levels + R"(, {"name": "Slots", "active": false, "children": [)" + slots + R"(]}]},
        {"name": "Solved", "active": false}, {"name": "LEDs", "children": [)" + ledObjs + R"(]},
        {"name": "Clear", "active": false, "children": [{"name": "C0", "sprite": {"size": [4, 4]}},
                                                        {"name": "C1", "sprite": {"size": [4, 4]}}]}]},
      {"name": "Start", "pos": [0, 300, 0], "click": {"size": [100, 50]}, "components": [{"type": "FlowerSortPuzzleStart",
        "nowPosition": "4th Floor Flower Pot", "itemString": "Flower",
        "flowerPars": ["Pot/Puzzle/Level 1", "Pot/Puzzle/Level 2", "Pot/Puzzle/Level 3"],
        "flowers": ["Pot/Puzzle/Level 1/F0", "Pot/Puzzle/Level 1/F1", "Pot/Puzzle/Level 1/F2"],
        "flowerSlot": "Pot/Puzzle/Slots", "flowerSlots": [)" + slotPaths + R"(], "delayTime1": 0.2, "moveY": 40, "moveTime": 0.5}]})";
}

struct Pot : lab::Room {
    Pot() : lab::Room(pot()) {
        gm->nowPosition = "4th Floor Flower Pot";
        m = obj("Pot")->get<FlowerSortPuzzleManager>();
    }
    void start() {
        hold("Flower");
        h.click("Start");
        // One second outlasts the 0.2 s delay plus the 0.5 s rise, so callers find the slots ready
        // to drag.
        h.seconds(1);
    }
    // The flower of slot `from` dropped on slot `to`'s centre.
    void swap(int from, int to) {
        eng::Vec3 p = obj("Pot/Puzzle/Slots/S" + std::to_string(from))->position();
        // Both arguments are slot numbers, not positions in the row: in row 1, swap(4, 2) takes
        // the third flower to x = -99, the first one's place. Only x changes, y stays that of the
        // slot pressed.
        drag("Pot/Puzzle/Slots/S" + std::to_string(from), {float((to - 3) * 99), p.y});
        h.seconds(0.3);
    }
    int lit(int level) {
        int c = 0;
        // Here level counts from 1, while order() counts its rows from 0. Level 2 gives 3 + 2 * 1
        // = 5 LEDs.
        for (int i = 0; i < 3 + 2 * (level - 1); ++i)
            c += shown("Pot/LEDs/Level " + std::to_string(level) + " LED " + std::to_string(i));
        return c;
    }
    std::string order(int k) {
        std::string s;
        // This reads the manager's current array, not the places on screen, and drops the leading
        // F: F2, F1, F0 become "210".
        for (eng::Object* f : *m->GetFlowersArray(k)) s += f->name().substr(1);
        return s;
    }
    FlowerSortPuzzleManager* m = nullptr;
};

TEST(ExhibitFourthFloorFlowerPot, DropSlotsAndTheirBorders) {
    // Borders lie halfway between slot centres, at 49.5, 148.5 and 247.5 on either side. A drop
    // exactly on a border goes to the slot nearer the middle, so -148.5 gives 2 and 148.5 gives 4;
    // anything past the outer borders gives 0 or 6.
    const std::pair<float, int> rows[] = {{-300, 0}, {-247.5f, 1}, {-148.6f, 1}, {-148.5f, 2}, {-49.6f, 2},
                                          {-49.5f, 3}, {0, 3}, {49.5f, 3}, {49.6f, 4}, {148.5f, 4},
                                          {148.6f, 5}, {247.5f, 5}, {247.6f, 6}, {400, 6}};
    for (auto [x, slot] : rows) EXPECT_EQ(FlowerSortPuzzleManager::GetDropSlotFromX(x), slot) << x;
}

TEST(ExhibitFourthFloorFlowerPot, TheFlowerStartsTheFirstRowOnlyOnce) {
    Pot p;
    p.hold("Spoon");
    p.h.click("Start");
    EXPECT_FALSE(p.shown("Pot/Puzzle/Level 1"));
    // A wrong item is not used up by the click.
    EXPECT_TRUE(p.holding("Spoon"));
    p.start();
    EXPECT_TRUE(p.shown("Pot/Puzzle/Level 1"));
    EXPECT_TRUE(p.shown("Pot/Puzzle/Slots"));
    EXPECT_FALSE(p.holding("Flower"));
    EXPECT_FLOAT_EQ(p.y("Pot/Puzzle/Level 1/F0"), 0);  // the outer flowers rose back
    EXPECT_TRUE(p.clickable("Pot/Puzzle/Slots/S2"));
    EXPECT_TRUE(p.backOnly());
    // A second flower does nothing and stays in the bag.
    p.hold("Flower");
    p.h.click("Start");
    EXPECT_TRUE(p.holding("Flower"));
}

TEST(ExhibitFourthFloorFlowerPot, AWrongOrderCountsItsFlowersAndALoadResetsIt) {
    Pot p;
    p.start();
    // [0 1 2] -> [2 1 0]: the answer is [2 0 1], one flower in place.
    p.swap(4, 2);
    EXPECT_EQ(p.order(0), "210");
    EXPECT_EQ(p.lit(1), 1);
    // The pictures have to trade places along with the array entries: F2 now stands on slot 2 and
    // F0 on slot 4.
    EXPECT_FLOAT_EQ(p.x("Pot/Puzzle/Level 1/F2"), -99);
    EXPECT_FLOAT_EQ(p.x("Pot/Puzzle/Level 1/F0"), 99);
    // Dropped beyond the row's end: swaps with the outermost flower on that side.
    p.swap(3, 0);
    // Slot 0 lies outside this row's slots 2 to 4, so the drop counts for slot 2: [2 1 0] becomes
    // [1 2 0], which agrees with [2 0 1] nowhere.
    EXPECT_EQ(p.order(0), "120");
    EXPECT_EQ(p.lit(1), 0);
    // Dropped on its own place: it glides back, nothing changes.
    p.swap(3, 3);
    EXPECT_EQ(p.order(0), "120");
    // The order lives in memory: a load (a new scene with the row shown) starts it afresh.
    Pot q;
    // Showing the row and its slots directly, without the click on Start, stands in for a loaded
    // scene.
    q.show("Pot/Puzzle/Level 1", true);
    q.show("Pot/Puzzle/Slots", true);
    EXPECT_EQ(q.order(0), "012");
}

TEST(ExhibitFourthFloorFlowerPot, EachRowClearsIntoTheNextAndTheLastLightsTheClearLeds) {
    Pot p;
    p.start();
    p.swap(4, 2);
    p.swap(4, 3);  // [2 0 1]
    EXPECT_EQ(p.lit(1), 3);
    // The clear has already begun when swap() returns, and it blocks the slots until the next row
    // is in place.
    EXPECT_TRUE(p.m->isTransitioning);
    EXPECT_FALSE(p.clickable("Pot/Puzzle/Slots/S3"));
    p.h.seconds(4);
    EXPECT_FALSE(p.shown("Pot/Puzzle/Level 1"));
    EXPECT_TRUE(p.shown("Pot/Puzzle/Level 2"));
    EXPECT_EQ(p.lit(1), 0);
    EXPECT_FALSE(p.m->isTransitioning);
    EXPECT_TRUE(p.clickable("Pot/Puzzle/Slots/S3"));
    EXPECT_FLOAT_EQ(p.y("Pot/Puzzle/Level 2/F0"), 0);
    // Row 2 (here [0 1 2 3 4] on slots 1..5) to [4 1 3 0 2].
    p.swap(5, 1);
    // The swap before gave [4 1 2 3 0]; this one makes it [4 1 3 2 0], and the next puts 0 and 2
    // right.
    p.swap(4, 3);
    p.swap(5, 4);
    EXPECT_EQ(p.order(1), "41302");
    p.h.seconds(4);
    EXPECT_TRUE(p.shown("Pot/Puzzle/Level 3"));
    // Row 3: [0..6] to [6 3 0 5 2 4 1].
    for (auto [from, to] : std::vector<std::pair<int, int>>{{6, 0}, {3, 1}, {6, 2}, {5, 3}, {6, 4}, {6, 5}}) p.swap(from, to);
    // The swaps settle the row from the left, one position each, and the sixth settles the last
    // two together.
    EXPECT_EQ(p.order(2), "6305241");
    p.h.seconds(2.6);
    EXPECT_TRUE(p.shown("Pot/Solved"));
    EXPECT_FALSE(p.shown("Pot/Puzzle"));
    EXPECT_TRUE(p.shown("Pot/Clear"));
    // The clear LEDs fade in, so this look has to come early in the fade; two seconds later they
    // are full.
    EXPECT_LT(p.alpha("Pot/Clear/C0"), 0.5f);
    p.h.seconds(2);
    EXPECT_NEAR(p.alpha("Pot/Clear/C0"), 1, 0.05);
    EXPECT_FALSE(p.shown("Pot/LEDs"));
    EXPECT_FALSE(p.m->isTransitioning);
    EXPECT_TRUE(p.backOnly());
}

TEST(ExhibitFourthFloorFlowerPot, OneDragAtATimeAndNoneDuringAClear) {
    Pot p;
    p.start();
    eng::Vec3 s4 = p.obj("Pot/Puzzle/Slots/S4")->position();
    p.h.press({s4.x, s4.y});
    EXPECT_TRUE(game::FlowerSortPuzzleSlot::isDraggingAny);
    // A slot outside the row is dead.
    p.h.release({s4.x, s4.y});
    // The flag is shared by all slots, so it has to be down again before the press on S0 can prove
    // anything.
    EXPECT_FALSE(game::FlowerSortPuzzleSlot::isDraggingAny);
    eng::Vec3 s0 = p.obj("Pot/Puzzle/Slots/S0")->position();
    p.h.press({s0.x, s0.y});
    EXPECT_FALSE(game::FlowerSortPuzzleSlot::isDraggingAny);
    p.h.release({s0.x, s0.y});
    // A drag cut short by leaving the view (the slots hidden) drops its flower.
    p.h.press({s4.x, s4.y});
    // From x = 99 this leads to -51, just past the border at -49.5, so the flower is over slot 2.
    p.h.move({s4.x - 150, s4.y});
    p.show("Pot/Puzzle/Slots", false);
    // No release was sent: hiding the slots alone has to end the drag, or the shared flag would
    // stay up.
    EXPECT_FALSE(game::FlowerSortPuzzleSlot::isDraggingAny);
    p.h.seconds(0.5);
    EXPECT_EQ(p.order(0), "210");
}

}  // namespace
