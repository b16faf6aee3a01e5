// The rabbit mortar: the plug slides out first and the mortar waits until it
// is taken; a coffee bean drops in, a click grinds it (and only then) into
// ground coffee on the dish. The moon sheep comes out once its marker shows,
// then its card slides out. The moon painting trades the full moon for the
// moonstone, and refuses (keeping everything as it was) with a full inventory.
#include <string>
#include <vector>

#include "exhibit_thirdfloor_fixture_a.h"

namespace {

// The delimiter x is needed because "Moonstone (ko)" contains a bracket followed by a quote, which
// would end a plain raw string. One grinding stroke lasts 0.1 + 0.2 + 0.2 + 0.1 = 0.6 seconds, and
// poundCount asks for three; the tests below count on these times.
const char* kMortar = R"x(,
  {"name": "Mortar", "click": {"size": [300, 200]}, "components": [{"type": "MoonMortarRabbit",
    "nowPosition": "Rabbit Mortar", "itemString": "Coffee bean", "powerPlugs": ["Plug In", "Plug Out"],
    "coffees": ["Bean", "Grounds Rising", "Grounds"], "moveTime": 0.5, "rabbitArms": ["Arms"], "armZ": -20,
    "poundCount": 3, "downTime2": 0.1, "downDelayTime2": 0.2, "upTime2": 0.2, "upDelayTime2": 0.1,
    "groundCoffeeDelayTime": 0.3}]},
  {"name": "Plug In", "pos": [-400, -100, 0]},
  {"name": "Plug Out", "active": false, "pos": [-600, -200, 0], "click": {"size": [100, 100]},
   "components": [{"type": "MoonMortarPowerPlug", "mortar": "Mortar"}]},
  {"name": "Bean", "active": false, "pos": [0, 20, 0]},
  {"name": "Grounds Rising", "active": false, "pos": [0, 40, 0]},
  {"name": "Grounds", "active": false, "pos": [-200, -150, 0], "click": {"size": [100, 100]}},
  {"name": "Arms", "pos": [300, 100, 0]},
  {"name": "Sheep", "pos": [-1000, 300, 0], "click": {"size": [300, 300]}, "components": [{"type": "MoonMortarSheep",
    "nowPosition": "Rabbit Mortar", "sheeps": ["Coming Out", "Out"], "sheepMoveTime": 0.5,
    "keyCards": ["Out/Card Edge", "Out/Card", "Marker"], "keyCardMoveTime": 0.4}]},
  {"name": "Coming Out", "active": false, "pos": [-1000, 400, 0]},
  {"name": "Out", "active": false, "pos": [-1000, 400, 0], "children": [
    {"name": "Card Edge", "pos": [0, 100, 0]}, {"name": "Card", "active": false, "pos": [0, -200, 0]}]},
  {"name": "Marker", "active": false},
  {"name": "Sky", "pos": [1000, 300, 0], "click": {"size": [200, 200]}, "components": [{"type": "MoonRabbitPainting",
    "nowPosition": "Moon Painting", "needItemString": "Full moon", "itemName": ["Moonstone", "Moonstone (ko)"],
    "itemImage": "Main Camera/Inventory/Strip/Stone Picture", "onObjects": ["Painted Moon"], "offObjects": ["Sky"]}]},
  {"name": "Painted Moon", "active": false},
  {"name": "Stone Picture", "parent": "Main Camera/Inventory/Strip", "active": false})x";

struct Mortar : thirdfloor_a::Room {
    explicit Mortar(const std::vector<std::string>& items = {"Coffee bean", "Pebble"})
        : Room(kMortar, items, "Rabbit Mortar") {
        // Items are picked in list order, so the first one lands in slot 0. They are only carried,
        // not held; a test still has to call hold.
        for (const std::string& i : items) pick(i);
    }
    // The plug taken: the mortar's first state done.
    void plugTaken() {
        // Both plug pictures hidden is how the mortar sees a plug that has slid out and been
        // taken. There is no other flag to set.
        show("Plug In", false);
        show("Plug Out", false);
    }
};

TEST(ExhibitThirdFloorMortar, EachClickDoesTheFirstThingItsStateAllows) {
    struct Row {
        // The state is made only by showing and hiding objects: "plug" is the scene as loaded,
        // "plug out" shows the slid-out plug, "empty" hides both plugs, and the last two add the
        // bean or the grounds to "empty".
        const char* state;  // "plug", "plug out", "empty", "bean", "grounds"
        const char* held;
        const char* does;   // "plug", "nothing", "bean in", "grind", "pound"
    };
    // With the mortar empty, a wrong item pounds just as an empty hand does. With a bean already
    // in, what is held no longer matters, and a second bean is not used up.
    const Row rows[] = {
        {"plug", "Coffee bean", "plug"},      {"plug out", "Coffee bean", "nothing"},
        {"empty", "Coffee bean", "bean in"},  {"empty", "Pebble", "pound"},
        {"empty", "", "pound"},               {"bean", "Coffee bean", "grind"},
        {"bean", "", "grind"},                {"grounds", "Coffee bean", "nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.state) + " holding '" + row.held + "'");
        // A new room for each row keeps a used bean or a running grind from reaching the next one.
        Mortar m;
        std::string state = row.state;
        if (state != "plug") m.show("Plug In", false);
        if (state == "plug out") m.show("Plug Out", true);
        if (state == "bean") m.show("Bean", true);
        if (state == "grounds") m.show("Grounds", true);
        // An empty string means that nothing is held, so hold is skipped.
        if (*row.held) m.hold(row.held);
        m.click("Mortar");
        std::string does = row.does;
        EXPECT_EQ(m.slotOf("Coffee bean") < 0, does == "bean in") << "only dropping it in uses the bean";
        EXPECT_EQ(m.shown("Bean"), does == "bean in" || state == "bean") << "ground only after the pounding";
        EXPECT_EQ(m.playing(5), does == "bean in" ? 1 : 0);
        // Only the grind takes the arrows away; a pound on an empty mortar leaves the player free
        // to go.
        EXPECT_EQ(m.arrows(), does == "grind" ? "none" : "bottom");
        // A grinding stroke goes down in 0.1 seconds and stays down for 0.2, so at 0.12 the arms
        // are tilted. In the rows that neither pound nor grind they must still be at angle 0.
        m.h.seconds(0.12);
        EXPECT_EQ(m.angle("Arms") != 0, does == "pound" || does == "grind");
        // The longest case is the grind, which the next test sees finished after 2.95 seconds;
        // 3.32 in all leaves every row at rest.
        m.h.seconds(3.2);
        EXPECT_NEAR(m.angle("Arms"), 0, 1e-3) << "the arms come back up";
        EXPECT_EQ(m.shown("Plug Out"), does == "plug" || state == "plug out");
        EXPECT_EQ(m.shown("Grounds"), does == "grind" || state == "grounds");
        EXPECT_TRUE(m.clickable("Mortar"));
        EXPECT_EQ(m.arrows(), "bottom");
    }
}

TEST(ExhibitThirdFloorMortar, TheGrindPoundsThenTheGroundsComeOutOntoTheDish) {
    Mortar m;
    m.plugTaken();
    m.hold("Coffee bean");
    m.click("Mortar");
    // The click lifts the bean to y 255 at once, though the scene places it at 20; that placed
    // height is where the fall must end.
    EXPECT_NEAR(m.at("Bean").y, 255, 1e-3) << "it falls in from above";
    m.h.seconds(0.5 + 0.5 + 0.3);
    EXPECT_NEAR(m.at("Bean").y, 20, 1e-2);
    m.click("Mortar");
    // Three strokes of 0.6 make 1.8 seconds, groundCoffeeDelayTime adds 0.3, and 0.1 more puts the
    // check just inside the rise of the grounds.
    m.h.seconds(3 * 0.6 + 0.3 + 0.1);
    EXPECT_FALSE(m.shown("Bean"));
    EXPECT_TRUE(m.shown("Grounds Rising"));
    // Together with the 0.1 above this is 0.55 seconds, just past the moveTime of 0.5.
    m.h.seconds(0.45);
    EXPECT_FALSE(m.shown("Grounds Rising"));
    EXPECT_TRUE(m.shown("Grounds"));
    // The grounds can be seen before they can be taken; clicks on them come a moment later.
    EXPECT_FALSE(m.clickable("Grounds"));
    m.h.seconds(0.3);
    EXPECT_TRUE(m.clickable("Grounds"));
    EXPECT_EQ(m.arrows(), "bottom");
}

TEST(ExhibitThirdFloorMortar, TakingTheSlidOutPlugBlocksTheMortarForAMoment) {
    Mortar m;
    m.show("Plug In", false);
    m.show("Plug Out", true);
    m.click("Plug Out");
    EXPECT_FALSE(m.clickable("Mortar"));
    m.h.seconds(0.26);
    EXPECT_TRUE(m.clickable("Mortar"));
}

TEST(ExhibitThirdFloorMortar, TheSheepComesOutOnlyAfterItsMarkerThenGivesUpTheCard) {
    Mortar m;
    // The marker is still hidden, so this click must do nothing. In the mouth's scene it is the
    // solved phrase that shows the marker; here the test shows it by hand.
    m.click("Sheep");
    m.h.seconds(2);
    EXPECT_FALSE(m.shown("Coming Out"));
    EXPECT_FALSE(m.shown("Out"));
    m.show("Marker", true);
    m.click("Sheep");
    EXPECT_EQ(m.arrows(), "none");
    m.h.seconds(0.6);
    EXPECT_TRUE(m.shown("Coming Out"));
    // The expected height is 38 + 362 * 0.15 = 92.3, and the margin of 200 accepts anything from
    // -107.7 to 292.3. So the check says that the sheep is on its way and not yet at 400.
    EXPECT_NEAR(m.at("Coming Out").y, 38 + (400 - 38) * 0.15, 200);
    m.h.seconds(1.0);
    EXPECT_TRUE(m.shown("Out"));
    EXPECT_FALSE(m.shown("Coming Out"));
    // The moving picture is hidden by now but keeps its last position, the height the scene gave
    // it.
    EXPECT_NEAR(m.at("Coming Out").y, 400, 1e-2);
    EXPECT_EQ(m.arrows(), "bottom");
    m.click("Sheep");
    m.h.seconds(0.5);
    EXPECT_TRUE(m.shown("Out/Card"));
    EXPECT_FALSE(m.shown("Out/Card Edge"));
    EXPECT_EQ(m.arrows(), "bottom");
    m.click("Sheep");  // nothing more comes out
    m.h.seconds(1);
    EXPECT_TRUE(m.shown("Out"));
    EXPECT_TRUE(m.shown("Out/Card"));
}

TEST(ExhibitThirdFloorMortar, ThePaintingTradesTheFullMoonOnlyWithAFreeSlot) {
    std::vector<std::string> items = {"Full moon"};
    // Nine pebbles and the Full moon make ten items, which fill the inventory.
    for (int k = 0; k < 9; ++k) items.push_back("Pebble " + std::to_string(k));
    Mortar m(items);
    // The fixture starts in the mortar's view, and the painting belongs to another one.
    m.gm->nowPosition = "Moon Painting";
    m.hold("Full moon");
    m.click("Sky");
    EXPECT_EQ(m.playing(2), 1);
    EXPECT_EQ(m.message(), fftest::kHandsFull);
    EXPECT_EQ(m.slotOf("Full moon"), 0);
    EXPECT_FALSE(m.shown("Painted Moon")) << "nothing changes until the trade is made";
    EXPECT_TRUE(m.shown("Sky"));
    // A slot freed, the same click trades.
    m.gm->RemoveItem("Pebble 0", nullptr);
    // Freeing a slot must not drop the held moon. If it did, the next click would not try the
    // trade at all, so the test stops here.
    ASSERT_EQ(m.held(), "Full moon");
    m.click("Sky");
    EXPECT_EQ(m.slotOf("Full moon"), -1);
    // The moonstone goes into the slot the Full moon left, not the one Pebble 0 freed. The old
    // item is therefore out before the new one goes in.
    EXPECT_EQ(m.slotOf("Moonstone"), 0);
    EXPECT_EQ(m.playing(28), 1);
    EXPECT_TRUE(m.shown("Painted Moon"));
    EXPECT_FALSE(m.shown("Sky"));
}

}  // namespace
