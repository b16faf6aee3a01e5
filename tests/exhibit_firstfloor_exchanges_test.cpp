// The first floor's item exchanges played through the inventory bar: the
// dress painting's trade (and its full-inventory refusal), the bust's gold
// bead, the rose bottle's water, and the little prince sheep's stitches.
// Each takes only its own item.
#include <string>
#include <vector>

#include "exhibit_firstfloor_fixture.h"

namespace {

// The text starts with a comma because it continues an object list opened by the fixture. Children
// are addressed by path, such as "Painting/Colour A". The delays and move times set here are the
// ones the waits in the tests below add up, so changing one means changing the other.
const std::string kExhibits = R"(,
  {"name": "Painting", "pos": [-1000, 0, 0], "click": {"size": [500, 600]},
   "components": [{"type": "DressPainting", "nowPosition": "Dress Painting", "needItemString": "Feather",
     "itemName": ["Gold bead", "금구슬"], "itemImage": "Main Camera/Inventory/Strip/Bead Picture",
     "colorPaints": ["Painting/Colour A", "Painting/Colour B"], "delayTime1": 0.5,
     "spiders": ["Painting/Spider", "Painting/Web", "Painting/Spider Gone"], "spiderMoveTime": 1,
     "pigeons": ["Painting/Pigeon Sitting", "Painting/Pigeon Moved"]}],
   "children": [{"name": "Colour A", "active": false}, {"name": "Colour B", "active": false},
     {"name": "Spider", "pos": [200, 300, 0]}, {"name": "Web"}, {"name": "Spider Gone", "active": false},
     {"name": "Pigeon Sitting"}, {"name": "Pigeon Moved", "active": false}]},
  {"name": "Bead Picture", "parent": "Main Camera/Inventory/Strip", "active": false},
  {"name": "Bust", "pos": [-300, 0, 0], "click": {"size": [300, 400]},
   "components": [{"type": "Bust", "nowPosition": "Bust", "goldBead": "Bust/Bead", "mouthOpenDelayTime": 0.3,
     "mouths": ["Bust/Mouth Closed", "Bust/Mouth Open"], "mouthSFX": "audio/named/bust_mouth.ogg",
     "mouthOpenTime": 0.5, "goldCoins": ["Bust/Coin Hidden", "Bust/Coin"]}],
   "children": [{"name": "Bead", "active": false}, {"name": "Mouth Closed", "pos": [0, -40, 0]},
     {"name": "Mouth Open", "active": false, "pos": [0, -70, 0]},
     {"name": "Coin Hidden"}, {"name": "Coin", "active": false}]},
  {"name": "Bottle", "pos": [300, 0, 0], "click": {"size": [200, 400]},
   "components": [{"type": "RoseGlassBottle", "nowPosition": "1st Table 2", "rose": "Rose",
     "falseText": ["It is an empty bottle.", "(ko) empty bottle"]}]},
  {"name": "Rose", "active": false},
  {"name": "Sheep", "pos": [800, 0, 0], "click": {"size": [300, 300]},
   "components": [{"type": "TheLittlePrinceBoxSheep", "nowPosition": "1st Table 1", "stitchMarks": "Sheep/Stitches",
     "itemString": "Scissors", "heads": ["Sheep/Head", "Sheep/Head Back"], "headRotateTime": 0.5, "delayTime": 0.2,
     "pigeon": "Box Pigeon", "pigeonMoveY": 100, "pigeonMoveTime": 0.5}],
   "children": [{"name": "Stitches"}, {"name": "Head"}, {"name": "Head Back", "active": false}]},
  {"name": "Box Pigeon", "active": false, "pos": [800, 400, 0]})";

// Five items, which fit the ten slots together. No exhibit takes the pebble, so it serves as the
// wrong item.
const std::vector<std::string> kItems = {"Feather", "Gold bead", "Water", "Scissors", "Pebble"};

// A fresh room holding the exhibits above and the given items to pick up.
struct Exchanges {
    explicit Exchanges(const std::vector<std::string>& items = kItems) : room(kExhibits, items) {}
    // Selects `item` ("" for nothing) and clicks the exhibit in its view.
    void use(const std::string& item, const std::string& exhibit, const std::string& view) {
        // An empty name only skips the selecting; it does not put down what is already held. To
        // test an empty hand, call this before anything has been selected.
        if (!item.empty()) room.hold(item);
        // The view is set just before the click, since an exhibit reacts only while its own view
        // is the current one.
        room.gm->nowPosition = view;
        room.click(exhibit);
    }
    fftest::Room room;
};

// Every exhibit against every item: only its own is taken.
TEST(ExhibitFirstFloorExchanges, EachExhibitRefusesEveryItemButItsOwn) {
    struct Exhibit {
        const char* path;
        const char* view;
        const char* takes;
        const char* changed;  // shown once the item is taken
    };
    // The sheep is left out of this table because it keeps its item, while the check below expects
    // the right item to be used up.
    const Exhibit exhibits[] = {{"Painting", "Dress Painting", "Feather", "Painting/Colour A"},
                                {"Bust", "Bust", "Gold bead", "Bust/Bead"},
                                {"Bottle", "1st Table 2", "Water", "Rose"}};
    for (const Exhibit& e : exhibits) {
        for (const std::string& item : {std::string(""), std::string("Pebble"), std::string("Scissors"),
                                        std::string("Feather"), std::string("Gold bead"), std::string("Water")}) {
            SCOPED_TRACE(std::string(e.path) + " with '" + item + "'");
            // A new room for each of the 3 * 6 = 18 pairings, because a successful exchange
            // changes the exhibit for good.
            Exchanges x;
            for (const std::string& i : kItems) x.room.pick(i);
            x.use(item, e.path, e.view);
            // No exhibit takes an empty name, so the bare hand counts as wrong for all three.
            bool own = item == e.takes;
            EXPECT_EQ(x.room.shown(e.changed), own);
            if (!item.empty()) {
                // A negative slot means that the item is not in the inventory. Comparing with own
                // checks both directions: the right item must be gone, a wrong one must still be
                // there.
                EXPECT_EQ(x.room.slotOf(item) < 0, own) << "only the exhibit's own item is used up";
            }
        }
    }
}

TEST(ExhibitFirstFloorExchanges, OutsideItsViewNoExhibitTakesItsItem) {
    Exchanges x;
    for (const std::string& i : kItems) x.room.pick(i);
    // Clears what the pickups may have printed, so the empty message at the end speaks for the
    // exhibits alone.
    x.room.gm->TextDel();
    // Each item goes to the exhibit that wants it, with only the view wrong, so the view alone can
    // explain the refusal.
    x.use("Feather", "Painting", "Bust");
    x.use("Gold bead", "Bust", "Dress Painting");
    x.use("Water", "Bottle", "Bust");
    for (const char* i : {"Feather", "Gold bead", "Water"}) EXPECT_GE(x.room.slotOf(i), 0) << i;
    EXPECT_EQ(x.room.message(), "") << "the bottle's remark belongs to its view too";
}

TEST(ExhibitFirstFloorExchanges, ThePaintingTradesTheFeatherForTheBeadThenPlaysItsPicture) {
    Exchanges x({"Feather", "Pebble"});
    // Picking order fixes the slots: the feather gets 0 and the pebble 1. The bead can land in 0
    // only if the feather has left before it is added; otherwise it would go to 2.
    x.room.pick("Feather");
    x.room.pick("Pebble");
    x.room.gm->languageNumber = 1;
    x.room.gm->TextDel();
    x.use("Feather", "Painting", "Dress Painting");
    EXPECT_EQ(x.room.slotOf("Gold bead"), 0) << "the bead takes the first free slot, the feather's";
    EXPECT_EQ(x.room.slotOf("Feather"), -1);
    // The first index is the language and the second the slot, so this is the second of the
    // painting's two item names.
    EXPECT_EQ(x.room.gm->inventory.haveItemNames[1][0], "금구슬");
    EXPECT_EQ(x.room.held(), "");
    EXPECT_TRUE(x.room.shown("Main Camera/Inventory/Strip/Bead Picture"));
    EXPECT_EQ(x.room.gm->itemImages[0], x.room.obj("Main Camera/Inventory/Strip/Bead Picture"));
    EXPECT_EQ(x.room.playing(28), 1);
    EXPECT_EQ(x.room.message(), "") << "the trade prints no name";
    // The picture colours in at once; the spider climbs after the pause.
    EXPECT_TRUE(x.room.shown("Painting/Colour A"));
    EXPECT_TRUE(x.room.shown("Painting/Colour B"));
    // The arrows vanish while the picture plays and return as "bottom" when it ends, so the player
    // cannot leave halfway through.
    EXPECT_EQ(x.room.arrows(), "none");
    // The pause of 0.5 and the climb of 1 second. The spider starts at 300 and has risen 380 by
    // then.
    x.room.h.seconds(0.5 + 1);
    EXPECT_NEAR(x.room.at("Painting/Spider").y, 680, 0.5);
    EXPECT_TRUE(x.room.shown("Painting/Spider"));
    // The finished spider stays visible for a moment; the spider, web and pigeon pictures are
    // swapped together after this further wait.
    x.room.h.seconds(0.52);
    EXPECT_FALSE(x.room.shown("Painting/Spider"));
    EXPECT_FALSE(x.room.shown("Painting/Web"));
    EXPECT_TRUE(x.room.shown("Painting/Spider Gone"));
    EXPECT_FALSE(x.room.shown("Painting/Pigeon Sitting"));
    EXPECT_TRUE(x.room.shown("Painting/Pigeon Moved"));
    EXPECT_EQ(x.room.arrows(), "bottom");
}

TEST(ExhibitFirstFloorExchanges, AFullInventoryKeepsTheFeatherButThePicturePlaysAndATryLaterTrades) {
    std::vector<std::string> items = {"Feather", "Water"};
    for (int k = 0; k < 8; ++k) items.push_back("Pebble " + std::to_string(k));
    Exchanges x(items);
    for (const std::string& i : items) x.room.pick(i);
    // Two named items and eight pebbles fill slots 0 to 9, and 10 is the answer for no free slot.
    ASSERT_EQ(x.room.gm->FirstEmptySlot(), 10);
    x.use("Feather", "Painting", "Dress Painting");
    EXPECT_EQ(x.room.playing(2), 1);
    EXPECT_EQ(x.room.message(), fftest::kHandsFull);
    // The feather's own slot would have been enough for the bead, but room is looked for while the
    // feather still occupies it. The trade is therefore refused and nothing leaves the inventory.
    EXPECT_EQ(x.room.slotOf("Feather"), 0);
    EXPECT_EQ(x.room.slotOf("Gold bead"), -1);
    EXPECT_TRUE(x.room.shown("Painting/Colour A")) << "the picture plays all the same";
    // Covers the whole picture: 0.5 of pause, 1 of climbing and the last half second, with a
    // little to spare.
    x.room.h.seconds(2.1);
    EXPECT_EQ(x.room.arrows(), "bottom");
    // The water into the bottle frees a slot; the feather now trades and the picture plays again.
    x.use("Water", "Bottle", "1st Table 2");
    x.use("Feather", "Painting", "Dress Painting");
    EXPECT_EQ(x.room.slotOf("Feather"), -1);
    // The water left slot 1 free, which lets the trade through, but the bead lands in 0 because
    // the feather leaves first and the lowest free slot wins.
    EXPECT_EQ(x.room.slotOf("Gold bead"), 0);
    // The picture was already played once during the refusal; the arrows vanishing again show that
    // it restarts.
    EXPECT_EQ(x.room.arrows(), "none");
    x.room.h.seconds(2.1);
    EXPECT_EQ(x.room.arrows(), "bottom");
}

TEST(ExhibitFirstFloorExchanges, TheBustOpensItsMouthForTheBeadAndThenIgnoresBeads) {
    Exchanges x({"Gold bead"});
    x.room.pick("Gold bead");
    x.use("Gold bead", "Bust", "Bust");
    EXPECT_TRUE(x.room.shown("Bust/Bead"));
    EXPECT_EQ(x.room.slotOf("Gold bead"), -1);
    EXPECT_EQ(x.room.playing(5), 1);
    EXPECT_EQ(x.room.arrows(), "none");
    // The mouth opens after a delay of 0.3; the extra 0.02 carries the clock just past it.
    x.room.h.seconds(0.32);
    EXPECT_TRUE(x.room.shown("Bust/Mouth Open"));
    EXPECT_FALSE(x.room.shown("Bust/Mouth Closed"));
    // The mouth has already begun to move, hence the wide tolerance. It goes 30 units in 0.5
    // seconds, so at an even speed it would be about 1 unit down after 0.02.
    EXPECT_NEAR(x.room.at("Bust/Mouth Open").y, -40, 5) << "the open mouth starts where the closed one was";
    EXPECT_EQ(x.room.playing("audio/named/bust_mouth.ogg"), 1);
    EXPECT_FALSE(x.room.shown("Bust/Coin"));
    x.room.h.seconds(0.52);
    // The open mouth ends at -70, the place the scene gives it, and the coin appears only after
    // that movement.
    EXPECT_NEAR(x.room.at("Bust/Mouth Open").y, -70, 0.01);
    EXPECT_TRUE(x.room.shown("Bust/Coin"));
    EXPECT_FALSE(x.room.shown("Bust/Coin Hidden"));
    EXPECT_EQ(x.room.arrows(), "bottom");
    // A second bead stays in the hand.
    x.room.obj("Items/Gold bead")->setActive(true);
    x.room.pick("Gold bead");
    x.use("Gold bead", "Bust", "Bust");
    EXPECT_GE(x.room.slotOf("Gold bead"), 0);
    // The sound of the first bead has ended by now, so a count of 0 means that the second click
    // started none.
    EXPECT_EQ(x.room.playing(5), 0);
}

TEST(ExhibitFirstFloorExchanges, TheBottleAnswersInTheCurrentLanguageAndTakesWater) {
    Exchanges x;
    for (const std::string& i : kItems) x.room.pick(i);
    x.use("", "Bottle", "1st Table 2");
    EXPECT_EQ(x.room.message(), "It is an empty bottle.");
    x.room.gm->languageNumber = 1;
    // A wrong item gets the same remark as an empty hand, this time the second text because the
    // language has changed in between.
    x.use("Feather", "Bottle", "1st Table 2");
    EXPECT_EQ(x.room.message(), "(ko) empty bottle");
    x.use("Water", "Bottle", "1st Table 2");
    EXPECT_TRUE(x.room.shown("Rose"));
    EXPECT_FALSE(x.room.shown("Bottle"));
    EXPECT_EQ(x.room.slotOf("Water"), -1);
    EXPECT_EQ(x.room.playing(28), 1);
}

TEST(ExhibitFirstFloorExchanges, OnlyTheCuttingItemOpensTheStitchesAndItStaysInTheInventory) {
    Exchanges x;
    for (const std::string& i : kItems) x.room.pick(i);
    // The empty name comes first, while nothing is selected yet; after the feather it would leave
    // the feather in hand.
    for (const char* wrong : {"", "Feather", "Pebble"}) {
        SCOPED_TRACE(wrong);
        // Without clearing, the refusal left over from the previous round would satisfy the check
        // below.
        x.room.gm->TextDel();
        x.use(wrong, "Sheep", "1st Table 1");
        EXPECT_EQ(x.room.message(), fftest::kSewnShut);
        EXPECT_TRUE(x.room.shown("Sheep/Stitches"));
        // False for the empty name, which has no slot to look up.
        if (*wrong) {
            EXPECT_GE(x.room.slotOf(wrong), 0);
        }
    }
    x.use("Scissors", "Sheep", "1st Table 1");
    EXPECT_FALSE(x.room.shown("Sheep/Stitches"));
    EXPECT_GE(x.room.slotOf("Scissors"), 0) << "the scissors are kept";
    EXPECT_EQ(x.room.held(), "") << "but no longer held";
    EXPECT_EQ(x.room.playing(5), 1);
    // The sheep takes no clicks during the delay of 0.2 that follows the cut, and the wait of 0.26
    // below runs just past it.
    EXPECT_FALSE(x.room.clickable("Sheep"));
    x.room.h.seconds(0.26);
    EXPECT_TRUE(x.room.clickable("Sheep"));
    EXPECT_FALSE(x.room.shown("Box Pigeon")) << "the cut itself does not free the pigeon";
}

}  // namespace
