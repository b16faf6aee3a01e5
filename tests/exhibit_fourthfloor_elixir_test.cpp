// The elixir station: drops count in the order of the last five, a wrong
// bottle means pouring the recipe again from its start; the elixir made
// shows once; drinking darkens the museum once and gives the view back.
#include <string>

#include "exhibit_fourthfloor_fixture_b.h"
#include "game/exhibits/fourthfloor/elixir.h"

namespace {

std::string station() {
    std::string bottles;
    for (int n = 0; n < 9; ++n)
        bottles += std::string(n ? "," : "") + R"({"name": "B)" + std::to_string(n) + R"(", "pos": [)" +
                   std::to_string(-800 + 150 * n) + R"(, 400, 0], "sprite": {"size": [40, 80]}, "click": {"size": [40, 80]},
          "components": [{"type": "ElixirIngredient", "manager": "Station", "nowPosition": "Elixir Compounding Station",
                          "ingredientNumber": )" + std::to_string(n) + "}]}";
    return R"({"name": "Station", "components": [{"type": "ElixirCompoundingManager", "answerOrder": [6, 5, 7, 1, 4],
        "compoundingBottle": "Station/Flask", "dropRangeX": 100, "dropRangeY": 100, "ingredientReturnTime": 0.2,
        "dropWater": "Station/Drop", "dropWaterDelay": 0.1, "dropWaterTime": 0.2, "elixirs": ["Station/Empty", "Station/Made"]}],
      "children": [{"name": "Flask", "pos": [0, -300, 0]}, {"name": "Empty"}, {"name": "Made", "active": false},
        {"name": "Drop", "active": false, "sprite": {"size": [10, 10]}}, )" + bottles + R"(]},
      {"name": "Drink", "pos": [0, -300, 1], "click": {"size": [100, 100]}, "components": [{"type": "Elixir",
        "nowPosition": "Elixir Compounding Station", "elixirImage": "Station/Made",
        "roomDoors": ["Dark/Door 0", "Dark/Door 1"], "saves": ["Dark/Save 0", "Dark/Save 1"], "pots": ["Dark/Pot 0", "Dark/Pot 1"],
        "blur": "Dark/Blur", "blurAnimation": "Dark/Haze", "lightOffShadow": "Dark/Shade",
        "text0": ["a"], "text1": ["b"], "text2": ["c"]}]},
      {"name": "Dark", "children": [{"name": "Door 0"}, {"name": "Door 1", "active": false}, {"name": "Save 0"},
        {"name": "Save 1", "active": false}, {"name": "Pot 0"}, {"name": "Pot 1", "active": false},
        {"name": "Blur", "active": false}, {"name": "Haze", "active": false}, {"name": "Shade", "active": false}]},
      {"name": "Middle", "text": {}})";
}

struct Station : lab::Room {
    Station() : lab::Room(station()) {
        gm->nowPosition = "Elixir Compounding Station";
        gm->middleText = obj("Middle");
        m = obj("Station")->get<game::ElixirCompoundingManager>();
    }
    void pour(int n) {
        drag("Station/B" + std::to_string(n), {0, -300});
        h.seconds(0.5);
    }
    void pour(std::initializer_list<int> ns) {
        for (int n : ns) pour(n);
    }
    bool made() { return shown("Station/Made"); }
    game::ElixirCompoundingManager* m = nullptr;
};

TEST(ExhibitFourthFloorElixir, OnlyTheLastFiveDropsInTheRecipesOrderMakeIt) {
    Station s;
    EXPECT_EQ(s.m->inputOrder, (std::vector<int>{-1, -1, -1, -1, -1}));
    // A wrong bottle in the middle: the recipe has to be poured again from its start.
    s.pour({6, 5, 2, 7, 1, 4});
    EXPECT_FALSE(s.made());
    EXPECT_EQ(s.m->inputOrder, (std::vector<int>{5, 2, 7, 1, 4}));
    // Every bottle glided home, clickable again.
    EXPECT_FLOAT_EQ(s.x("Station/B2"), -500);
    EXPECT_FLOAT_EQ(s.y("Station/B2"), 400);
    EXPECT_TRUE(s.clickable("Station/B2"));
    // A number outside 0..7 drops black and still counts.
    s.pour(8);
    EXPECT_EQ(s.m->inputOrder.back(), 8);
    EXPECT_EQ(game::ElixirCompoundingManager::DropColor(8).r, 0);
    s.pour({6, 5, 7, 1});
    EXPECT_FALSE(s.made());
    s.pour(4);
    EXPECT_TRUE(s.made());
    EXPECT_FALSE(s.shown("Station/Empty"));
    EXPECT_EQ(s.arrowsShown(), "");
    s.h.seconds(3);
    EXPECT_TRUE(s.backOnly());
    // Made: further drops no longer count.
    s.pour(3);
    EXPECT_EQ(s.m->inputOrder, (std::vector<int>{6, 5, 7, 1, 4}));
}

TEST(ExhibitFourthFloorElixir, ABottleLetGoAwayFromTheFlaskOnlyGoesHome) {
    Station s;
    s.drag("Station/B6", {600, 0});
    s.h.seconds(0.5);
    EXPECT_EQ(s.m->inputOrder, (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_FLOAT_EQ(s.x("Station/B6"), 100);
    // Out of its view the bottle does not move.
    s.gm->nowPosition = "Slot 1";
    s.drag("Station/B6", {0, -300});
    s.h.seconds(0.5);
    EXPECT_FLOAT_EQ(s.x("Station/B6"), 100);
    EXPECT_EQ(s.m->inputOrder.back(), -1);
}

TEST(ExhibitFourthFloorElixir, DrinkingDarkensTheMuseumOnceAndGivesTheViewBack) {
    Station s;
    s.h.click("Drink");  // nothing to drink yet
    EXPECT_EQ(s.gm->nowPosition, "Elixir Compounding Station");
    s.pour({6, 5, 7, 1, 4});
    s.h.seconds(3);
    s.h.click("Drink");
    EXPECT_EQ(s.gm->nowPosition, game::Elixir::kDrinkingView);
    EXPECT_FALSE(s.clickable("Drink"));
    s.h.seconds(3);
    for (const char* o : {"Dark/Door 1", "Dark/Save 1", "Dark/Pot 1", "Dark/Blur"}) EXPECT_TRUE(s.shown(o)) << o;
    for (const char* o : {"Dark/Door 0", "Dark/Save 0", "Dark/Pot 0", "Station/Made"}) EXPECT_FALSE(s.shown(o)) << o;
    s.h.seconds(40);
    EXPECT_EQ(s.gm->nowPosition, "Elixir Compounding Station");
    EXPECT_TRUE(s.shown("Dark/Shade"));
    EXPECT_TRUE(s.shown("Dark/Haze"));
    EXPECT_FALSE(s.shown("Dark/Blur"));
    EXPECT_TRUE(s.backOnly());
    // The elixir is gone: a click on the flask does not drink again.
    s.h.click("Drink");
    EXPECT_EQ(s.gm->nowPosition, "Elixir Compounding Station");
}

}  // namespace
