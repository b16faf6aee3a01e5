// The inventory bar played through pointer clicks: the order slots fill in,
// the full inventory, selection and moves between slots, the page-2 nudge,
// the paging arrows and the slide home.
#include <algorithm>
#include <string>

#include "engine/log.h"
#include "inventory_scene.h"

namespace {

using game::GameManager;
using invtest::kToPage1;
using invtest::kToPage2;
using invtest::languages;

// Things to use items on and to take them away with, and a pick-up that
// uses the held item up.
const std::string kTargets = R"(,
  {"name": "Targets", "children": [
    {"name": "Reader", "pos": [400, -200, 0], "click": {"size": [200, 200]},
     "components": [{"type": "UseItem", "itemString": "Staff Card"}]},
    {"name": "Bowl", "pos": [700, -200, 0], "click": {"size": [200, 200]},
     "components": [{"type": "UseItem", "itemString": "Pebble 5"}]},
    {"name": "Shredder", "pos": [1000, -200, 0], "click": {"size": [200, 200]},
     "components": [{"type": "RemoveItem", "itemString": "Staff Card", "sfxPlay": true, "sfxNumber": 3,
                     "itemImage": "Main Camera/Inventory/Strip/Staff Card"}]},
    {"name": "Empty Shredder", "pos": [1300, -200, 0], "click": {"size": [200, 200]},
     "components": [{"type": "RemoveItem", "itemString": "Ghost Key", "sfxPlay": true, "sfxNumber": 4}]},
    {"name": "Swap", "pos": [400, 100, 0], "click": {"size": [200, 200]},
     "components": [{"type": "GetItem", "useItem": true, "itemName": "@item.coin",
                     "itemImage": "Main Camera/Inventory/Strip/Old Coin"}]}]})";

// Loads eleven pebbles, one more than the ten slots hold, so that a full inventory can still be
// offered something. kTargets begins with a comma because it is appended to the pebbles' object
// list.
class Bar : public invtest::InventoryScene {
protected:
    void SetUp() override { load(invtest::pebbles(11) + kTargets); }
    // The position is relative to the strip, so it can be compared with SlotPosition even while
    // the strip itself is shifted.
    eng::Vec3 picturePos(const std::string& name) { return obj(std::string(invtest::kStrip) + "/" + name)->localPosition(); }
};

TEST_F(Bar, ItemsFillTheLowestFreeSlotAtItsPlaceOnTheStrip) {
    pick("Small Key");
    pick("Staff Card");
    pick("Old Coin");
    EXPECT_EQ(key(0), "Small Key");
    EXPECT_EQ(key(1), "Staff Card");
    EXPECT_EQ(key(2), "Old Coin");
    // The thing in the room and its picture on the strip are two objects: picking up hides the
    // first and shows the second.
    EXPECT_FALSE(active("Items/Staff Card"));
    EXPECT_TRUE(active(std::string(invtest::kStrip) + "/Staff Card"));
    EXPECT_EQ(picturePos("Old Coin"), GameManager::SlotPosition(2, 0));
    EXPECT_EQ(message(), "Old Coin");
    h.seconds(3.05);
    EXPECT_EQ(message(), "");

    // The card is used on the reader; the next item takes its slot.
    clickSlot(1);
    h.click("Targets/Reader");
    EXPECT_EQ(key(1), "");
    EXPECT_FALSE(active(std::string(invtest::kStrip) + "/Staff Card"));
    // Slot 1 is now a gap between two taken slots. The new item must fill it instead of going
    // behind Old Coin into slot 3.
    pick("Pebble 0");
    EXPECT_EQ(key(1), "Pebble 0");
    EXPECT_EQ(picturePos("Pebble 0 Picture"), GameManager::SlotPosition(1, 0));
    EXPECT_EQ(key(3), "");
}

TEST_F(Bar, SlotGeometryPutsPage2BesidePage1) {
    // Slots on a page stand 730 apart from top to bottom. Slot 7, for example, is the third on
    // page 2: 7 % 5 gives 2, so y is -200, and x is 964. The second argument comes back unchanged
    // as z.
    const float ys[] = {1260, 530, -200, -930, -1660};
    for (int s = 0; s < 10; ++s) {
        eng::Vec3 p = GameManager::SlotPosition(s, 600);
        EXPECT_EQ(p.x, s < 5 ? 0.0f : 964.0f) << s;
        EXPECT_EQ(p.y, ys[s % 5]) << s;
        EXPECT_EQ(p.z, 600.0f) << s;
    }
}

TEST_F(Bar, AFullInventoryRefusesWithSoundAndMessageEvenWhenTheHeldItemWouldBeUsed) {
    // Ten pebbles fill slots 0 to 9. Swap would use up the held Pebble 3 and so make room for its
    // coin, but the check for a free slot has to come before that, or the held item would be lost.
    pickPebbles(0, 10);
    clickSlot(3);
    const std::string before = key(3);
    for (const char* path : {"Items/Pebble 10", "Targets/Swap"}) {
        SCOPED_TRACE(path);
        h.click(path);
        EXPECT_EQ(playing(2), 1);
        EXPECT_EQ(message(), languages().language(0).messages.at(1));
        EXPECT_TRUE(active(path)) << "the refused item stays in the world";
        EXPECT_EQ(key(3), before);
        EXPECT_EQ(selected(), before) << "the held item is not used up";
        // Waiting until the message is gone keeps the second round from passing on what the first
        // one left behind.
        h.seconds(3.05);
        EXPECT_EQ(message(), "");
    }
}

TEST_F(Bar, TakingWhileUsingTheHeldItemPutsTheNewItemIntoTheHeldItemsSlot) {
    // With slots 0 to 7 taken, the lowest free slot is 8. The coin lands in slot 3 only if the
    // held item is used up before a slot is looked for, so the order of these two steps shows in
    // the result.
    pickPebbles(0, 8);
    clickSlot(3);
    h.click("Targets/Swap");
    EXPECT_EQ(key(3), "Old Coin");
    EXPECT_EQ(key(8), "");
    EXPECT_EQ(selected(), "");
    EXPECT_FALSE(active(std::string(invtest::kStrip) + "/Pebble 3 Picture"));
    EXPECT_EQ(picturePos("Old Coin"), GameManager::SlotPosition(3, 0));
    // frames() gives one character for each of the ten slots, S for the selected one and a dot for
    // the others.
    EXPECT_EQ(frames(), "..........");
}

TEST_F(Bar, TheSixthItemNudgesTheStripAndOffersPage2) {
    // Five items just fill page 1, so there is no arrow yet and the strip rests at its home, x 17.
    pickPebbles(0, 5);
    h.seconds(0.5);
    EXPECT_FALSE(active(kToPage2));
    EXPECT_EQ(stripX(), 17);

    pick("Pebble 5");
    EXPECT_TRUE(active(kToPage2));
    // Follows the strip's leftmost point during the nudge. It should swing about 50 to the left,
    // to -33; the tolerance of 4 is there because frames need not fall exactly on the turning
    // point.
    float lowest = 17;
    for (int f = 0; f < 15; ++f) {  // 0.3 s at 50 frames a second
        lowest = std::min(lowest, stripX());
        h.step();
    }
    EXPECT_NEAR(lowest, 17 - 50, 4);
    EXPECT_EQ(stripX(), 17) << "home again after 0.3 s";
    EXPECT_FALSE(active(kToPage1));
}

TEST_F(Bar, NoNudgeWhilePage2IsShown) {
    pickPebbles(0, 6);
    h.seconds(0.4);
    h.click(kToPage2);
    h.seconds(0.6);
    // With page 2 shown the strip rests 482 left of home, at -465.
    EXPECT_EQ(stripX(), 17 - 482);
    EXPECT_TRUE(active(kToPage1));
    EXPECT_FALSE(active(kToPage2));

    pick("Pebble 6");
    EXPECT_EQ(key(6), "Pebble 6");
    // A nudge would be over by the last frame and leave no trace, so each frame is checked. The 20
    // frames last 0.4 s, longer than the 0.3 s a nudge takes.
    for (int f = 0; f < 20; ++f) {
        h.step();
        ASSERT_EQ(stripX(), 17 - 482) << "frame " << f;
    }
    h.click(kToPage1);
    h.seconds(0.6);
    EXPECT_EQ(stripX(), 17);
    EXPECT_TRUE(active(kToPage2));
}

TEST_F(Bar, TheHiddenPageTakesNoClicksAndIsNotDrawn) {
    pickPebbles(0, 6);
    h.seconds(0.4);
    EXPECT_FALSE(frame(5)->sprite()->visible());
    h.click(kToPage2);
    h.seconds(0.6);
    EXPECT_FALSE(frame(0)->sprite()->visible());
    EXPECT_FALSE(obj(std::string(invtest::kStrip) + "/Pebble 0 Picture")->sprite()->visible());
    EXPECT_TRUE(frame(5)->sprite()->visible());
    clickSlot(0);  // where page 1's first slot now lies, over the room
    // Slot 0 holds Pebble 0, so the click finds nothing only because its page is hidden.
    EXPECT_EQ(selected(), "");
    clickSlot(5);
    EXPECT_EQ(selected(), "Pebble 5");
}

struct SlideCase {
    const char* name;
    int items;             // pebbles taken: slots 0..items-1
    bool page2ArrowAfter;  // page 2 still holds an item
};

// Runs the same slide with page 2 left empty and with an item still on it; the arrow to page 2
// should remain only in the second case.
class SlideHome : public Bar, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideHome, UsingAPage2ItemWhilePage2IsShownGlidesBackToPage1) {
    const SlideCase& c = GetParam();
    pickPebbles(0, c.items);
    h.seconds(0.4);
    h.click(kToPage2);
    h.seconds(0.6);
    clickSlot(5);
    ASSERT_EQ(selected(), "Pebble 5");
    h.click("Targets/Bowl");
    EXPECT_EQ(key(5), "");
    h.seconds(0.4);
    // After 0.4 s the strip must be strictly between the two pages, which shows a glide and not a
    // jump; after 0.8 s it must be exactly home.
    EXPECT_GT(stripX(), 17 - 482);
    EXPECT_LT(stripX(), 17);
    h.seconds(0.4);
    EXPECT_EQ(stripX(), 17);
    // With six items, slot 5 was the only one taken on page 2, so the arrow goes. With seven,
    // Pebble 6 is still in slot 6 and the arrow stays.
    EXPECT_EQ(active(kToPage2), c.page2ArrowAfter);
    EXPECT_FALSE(active(kToPage1));
    // Both arrows must accept clicks again after the slide, the hidden one too, or it would be
    // dead the next time it is shown.
    EXPECT_TRUE(obj(kToPage2)->clickEnabled());
    EXPECT_TRUE(obj(kToPage1)->clickEnabled());
}

// The case name becomes part of the test's name, so names have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Page2, SlideHome,
                         ::testing::Values(SlideCase{"LastItem", 6, false}, SlideCase{"ItemsLeft", 7, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Bar, SelectingSwitchingAndPuttingBack) {
    pick("Small Key");
    pick("Staff Card");
    clickSlot(0);
    EXPECT_EQ(frames(), "S.........");
    EXPECT_EQ(selected(), "Small Key");
    EXPECT_EQ(itemLabel(), "Small Key");
    // Clicking another taken slot while something is held switches the selection; nothing is moved
    // or swapped.
    clickSlot(1);
    EXPECT_EQ(frames(), ".S........");
    EXPECT_EQ(selected(), "Staff Card");
    EXPECT_EQ(gm->inventory.inventorySelectInt, 1);
    clickSlot(1);  // the selected frame now lies there
    EXPECT_EQ(frames(), "..........");
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(itemLabel(), "");
    EXPECT_EQ(key(1), "Staff Card");

    // Empties the log so that the line searched for below can come only from the click on slot 3.
    eng::log::clear();
    clickSlot(3);
    EXPECT_EQ(frames(), "..........");
    EXPECT_EQ(selected(), "");
    const auto& lines = eng::log::lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("inventory slot 3 clicked: it is empty") != l.npos; }));
}

TEST_F(Bar, MovingAnItemToAnEmptySlotKeepsItsNamesInEveryLanguage) {
    pick("Small Key");
    pick("Staff Card");
    clickSlot(1);
    // Slot 4 is empty and the card is held, so this click moves the card there and ends the
    // selection. The key, the picture and the names in each language must all move together.
    clickSlot(4);
    EXPECT_EQ(playing(1), 1);
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(itemLabel(), "");
    EXPECT_EQ(frames(), "..........");
    EXPECT_EQ(key(1), "");
    EXPECT_EQ(key(4), "Staff Card");
    EXPECT_EQ(picturePos("Staff Card"), GameManager::SlotPosition(4, 0));
    EXPECT_EQ(gm->itemImages[4], obj(std::string(invtest::kStrip) + "/Staff Card"));
    EXPECT_EQ(gm->itemImages[1], nullptr);
    const auto& names = gm->inventory.haveItemNames;
    // The loop indexes by language first and by slot second, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(names.size(), languages().languageCount());
    for (size_t l = 0; l < names.size(); ++l) {
        SCOPED_TRACE(languages().language(l).code);
        EXPECT_EQ(names[l][4], languages().string(l, "item.card"));
        EXPECT_EQ(names[l][1], "");
        // Selected again, it shows its name in the language being played.
        gm->languageNumber = int(l);
        // The first click selects the card so that its label is written in the language just set;
        // the second puts it back, so each language starts with nothing held.
        clickSlot(4);
        EXPECT_EQ(itemLabel(), languages().string(l, "item.card"));
        clickSlot(4);
    }
    // It can be used from its new slot.
    clickSlot(4);
    // The language played is still the last one from the loop, so the reader has to know the card
    // by its itemString whatever language is shown.
    h.click("Targets/Reader");
    EXPECT_EQ(key(4), "");
    EXPECT_FALSE(active(std::string(invtest::kStrip) + "/Staff Card"));
}

TEST_F(Bar, MovingThePage2ItemsLastItemToPage1HidesTheArrows) {
    pickPebbles(0, 6);
    h.seconds(0.4);
    h.click(kToPage2);
    h.seconds(0.6);
    clickSlot(5);
    // The held pebble stays selected while the pages change, so an item from page 2 can be used
    // with page 1 in view. The arrow is then checked at once, without a wait, because the strip
    // has no way to go.
    h.click(kToPage1);
    h.seconds(0.6);
    ASSERT_EQ(selected(), "Pebble 5");
    h.click("Targets/Bowl");  // used from page 1: the strip is home, the arrow goes
    EXPECT_EQ(key(5), "");
    EXPECT_FALSE(active(kToPage2));
    EXPECT_EQ(stripX(), 17);
}

TEST_F(Bar, RemovingTheSelectedItemClearsTheSelection) {
    pick("Small Key");
    pick("Staff Card");
    clickSlot(1);
    h.click("Targets/Shredder");
    EXPECT_EQ(playing(3), 1);
    EXPECT_EQ(key(1), "");
    EXPECT_EQ(key(0), "Small Key");
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(itemLabel(), "");
    EXPECT_EQ(frames(), "..........");
    EXPECT_FALSE(active(std::string(invtest::kStrip) + "/Staff Card"));

    // The second half removes an item that isn't in the inventory while another is held: slots,
    // selection and frame must stay as they are.
    clickSlot(0);
    const int before = playing(4);  // the pick-ups' own sound
    h.click("Targets/Empty Shredder");
    EXPECT_EQ(playing(4), before + 1) << "its sound plays all the same";
    EXPECT_EQ(key(0), "Small Key");
    EXPECT_EQ(selected(), "Small Key");
    EXPECT_EQ(frames(), "S.........");
}

}  // namespace
