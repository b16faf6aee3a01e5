// The item components on world objects, clicked through the pointer path:
// picking up (with and without a needed item), using the held item,
// removing an item in its view, sliding an object aside.
#include <cmath>
#include <string>

#include "inventory_scene.h"

namespace {

using invtest::languages;

// Lockbox and Lock switch the same four props, so one notation serves for both: success turns
// Shown on and Hidden off, refusal does the same with FalseOn and FalseOff. The text begins with a
// comma because it follows the pebbles in the object list.
const std::string kProps = R"(,
  {"name": "Medal Picture", "parent": "Main Camera/Inventory/Strip", "active": false,
   "sprite": {"image": "art/items/coin.svg", "size": [480, 480], "order": 702}},
  {"name": "Props", "children": [
    {"name": "Shown", "active": false}, {"name": "Hidden"},
    {"name": "FalseOn", "active": false}, {"name": "FalseOff"},
    {"name": "Bubble", "active": false, "pos": [0, 400, 0], "sprite": {"size": [400, 300]},
     "children": [{"name": "Pic", "active": false, "sprite": {"size": [200, 200]}}]},
    {"name": "Rug", "pos": [-1000, 0, 0], "click": {"size": [300, 200]}},
    {"name": "Handle", "pos": [-1000, 300, 0], "click": {"size": [200, 150]},
     "components": [{"type": "ItemMove", "item": "Props/Rug", "itemTargetX": -400, "itemTargetY": -200, "moveTime": 0.5}]}]},
  {"name": "Lockbox", "pos": [600, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "GetItem", "needItemString": "Small Key", "useItem": true, "sfxNumber": 13,
                   "itemName": ["Medal", "메달", "メダル"],
                   "itemImage": "Main Camera/Inventory/Strip/Medal Picture",
                   "onObjects": ["Props/Shown"], "offObjects": ["Props/Hidden"],
                   "falseTextNumber": 111, "falseStringTime": 2, "falseSFXNumber": 13,
                   "falseOnObjects": ["Props/FalseOn"], "falseOffObjects": ["Props/FalseOff"],
                   "bubbles": ["Props/Bubble", "Props/Bubble/Pic"]}]},
  {"name": "Lock", "pos": [900, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "UseItem", "itemString": "Small Key", "trueTextNumber": 100, "trueTextTime": 2,
                   "trueOnObjects": ["Props/Shown"], "trueOffObjects": ["Props/Hidden"],
                   "falseSoundNumber": 13, "falseTextNumber": 111,
                   "falseOnObjects": ["Props/FalseOn"], "falseOffObjects": ["Props/FalseOff"],
                   "bubbles": ["Props/Bubble", "Props/Bubble/Pic"]}]},
  {"name": "Showcase Shredder", "pos": [1200, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "RemoveItem", "nowPosition": "Showcase", "itemString": "Small Key", "sfxPlay": true,
                   "sfxNumber": 13, "itemImage": "Main Camera/Inventory/Strip/Small Key"}]})";

class Items : public invtest::InventoryScene {
protected:
    // The lockbox's medal has names in three languages only: the scene check's business, not a load fault here.
    void SetUp() override { loadQuietly(invtest::pebbles(9) + kProps); }
    // Builds a scene that includes the fixture and appends the extra objects. "Test Marker" stands
    // first so that the leading comma of the extra text is valid JSON. The hub has to be fetched
    // before its messages are set, and one frame is run so that the scene is set up when a test
    // begins.
    void loadQuietly(const std::string& extra) {
        std::string json = R"({"include": [")" + invtest::fixturePath() + R"("], "objects": [{"name": "Test Marker"})" +
                           extra + "]}";
        eng::LoadResult r = h.load(json, &languages());
        // Only the complaint about missing languages is tolerated. With any other issue the
        // assertion leaves this function early, and because that happens during SetUp, googletest
        // does not run the test body.
        for (auto& i : r.issues) ASSERT_NE(i.describe().find("texts for 15 languages"), std::string::npos) << i.describe();
        h.scene().setMainCamera(h.find("Main Camera")->get<eng::Camera>());
        gm = game::GameManager::instance;
        test::useGameMessages(*gm);
        h.step();
    }
    std::string msg(int n) { return languages().language(0).messages.at(n); }
    // Which of the four switched props are shown, as "Shown Hidden FalseOn FalseOff" flags.
    std::string props() {
        std::string s;
        for (const char* p : {"Props/Shown", "Props/Hidden", "Props/FalseOn", "Props/FalseOff"}) s += active(p) ? '1' : '0';
        return s;
    }
};

TEST_F(Items, AnItemWithoutANeedIsTakenWhateverIsHeldAndUsesNothingUp) {
    pick("Small Key");
    clickSlot(0);
    pick("Staff Card");
    // GetItem without needItemString ignores the held key: the card goes into the next free slot,
    // and the key stays both owned and selected.
    EXPECT_EQ(key(1), "Staff Card");
    EXPECT_EQ(selected(), "Small Key");
    EXPECT_EQ(key(0), "Small Key");
    EXPECT_EQ(playing(4), 2) << "each pick-up plays its own sound";
}

TEST_F(Items, AnItemThatNeedsAnotherIsRefusedWithItsFeedbackUntilThatOneIsHeld) {
    pick("Small Key");
    pick("Staff Card");
    for (int held : {-1, 1}) {  // nothing, then the wrong item
        SCOPED_TRACE(held);
        if (held >= 0) clickSlot(held);
        h.click("Lockbox");
        EXPECT_TRUE(active("Lockbox"));
        EXPECT_EQ(message(), msg(111));
        EXPECT_EQ(playing(13), 1);
        EXPECT_EQ(props(), "0110");
        h.seconds(0.5);
        EXPECT_TRUE(active("Props/Bubble"));
        EXPECT_TRUE(active("Props/Bubble/Pic"));
        // By now the bubble has been shown and has closed by itself, so the next round starts
        // without it.
        h.seconds(3);
        EXPECT_FALSE(active("Props/Bubble"));
        // A refusal doesn't switch its props back later. Resetting them by hand makes the second
        // round's "0110" prove that the second click caused it, and gives the success below a
        // clean "0101" to start from.
        obj("Props/FalseOn")->setActive(false);
        obj("Props/FalseOff")->setActive(true);
    }
    EXPECT_EQ(key(2), "");

    // With the key held it takes the key's slot, the lowest free one.
    clickSlot(0);
    h.click("Lockbox");
    EXPECT_FALSE(active("Lockbox"));
    EXPECT_EQ(key(0), "Medal");
    EXPECT_EQ(key(1), "Staff Card");
    EXPECT_EQ(selected(), "");
    EXPECT_EQ(props(), "1001");
    EXPECT_FALSE(active(std::string(invtest::kStrip) + "/Small Key"));
    EXPECT_TRUE(active(std::string(invtest::kStrip) + "/Medal Picture"));
    // The names are stored by language and then by slot; the second entry of the itemName list
    // belongs to language 1.
    EXPECT_EQ(gm->inventory.haveItemNames[1][0], "메달");
}

TEST_F(Items, AFullInventoryLeavesTheObjectAndItsSwitchesAlone) {
    pick("Small Key");
    // The key and nine pebbles make ten items. The right key is held and would free its slot, yet
    // the full inventory is noticed first.
    pickPebbles(0, 9);
    clickSlot(0);
    h.click("Lockbox");
    EXPECT_EQ(playing(2), 1);
    EXPECT_EQ(message(), msg(1));
    EXPECT_TRUE(active("Lockbox"));
    // The props are as they were loaded: a full inventory counts neither as success nor as the
    // refusal for a missing item, so neither set of switches runs.
    EXPECT_EQ(props(), "0101");
    EXPECT_EQ(selected(), "Small Key");
}

struct UseCase {
    const char* name;
    int heldSlot;         // -1: nothing held; 0: the key; 1: the card
    const char* view;     // the hub's view
    const char* outcome;  // "used", "refused" or "ignored"
};

class Use : public Items, public ::testing::WithParamInterface<UseCase> {};

// Each case ends in one of three outcomes, and the expectations are derived from that word.
// "ignored" means no change at all: no sound, no message, the props still at "0101" and the held
// item still held.
TEST_P(Use, TheLockAnswersOnlyInItsViewAndOnlyToItsKey) {
    const UseCase& c = GetParam();
    pick("Small Key");
    pick("Staff Card");
    // The ignored case expects an empty message, which would fail while a pick-up's name was still
    // on display.
    h.seconds(3.1);  // the names' messages are gone
    if (c.heldSlot >= 0) clickSlot(c.heldSlot);
    const std::string held = selected();
    // The view is changed only after the items have been picked up and selected, so it affects
    // nothing but the click on the lock.
    gm->nowPosition = c.view;
    const int pickSounds = playing(4);
    h.click("Lock");
    const std::string outcome = c.outcome;
    EXPECT_EQ(key(0) == "", outcome == "used");
    EXPECT_EQ(selected(), outcome == "used" ? "" : held);
    EXPECT_EQ(playing(5), outcome == "used" ? 1 : 0) << "sound 5 unless the scene says otherwise";
    EXPECT_EQ(playing(13), outcome == "refused" ? 1 : 0);
    EXPECT_EQ(message(), outcome == "used" ? msg(100) : outcome == "refused" ? msg(111) : "");
    EXPECT_EQ(props(), outcome == "used" ? "1001" : outcome == "refused" ? "0110" : "0101");
    EXPECT_EQ(playing(4), pickSounds);
    h.seconds(0.5);
    EXPECT_EQ(active("Props/Bubble"), outcome == "refused");
}

// The last two rows both hold the right key and differ only in the view, so the view alone decides
// between "used" and "ignored".
INSTANTIATE_TEST_SUITE_P(Lock, Use,
                         ::testing::Values(UseCase{"NothingHeld", -1, "", "refused"},
                                           UseCase{"WrongItem", 1, "", "refused"},
                                           UseCase{"RightItem", 0, "", "used"},
                                           UseCase{"RightItemOtherView", 0, "Showcase", "ignored"}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Items, RemovingActsOnlyInItsOwnView) {
    pick("Small Key");
    // The key is never selected in this test: RemoveItem works on what is owned, not on what is
    // held. The first click must do nothing because the view doesn't match nowPosition.
    h.click("Showcase Shredder");
    EXPECT_EQ(playing(13), 0);
    EXPECT_EQ(key(0), "Small Key");
    gm->nowPosition = "Showcase";
    h.click("Showcase Shredder");
    EXPECT_EQ(playing(13), 1);
    EXPECT_EQ(key(0), "");
    EXPECT_FALSE(active(std::string(invtest::kStrip) + "/Small Key"));
}

TEST_F(Items, ItemMoveSlidesTheObjectEasingOutAndBlocksClicksMeanwhile) {
    eng::Object* rug = obj("Props/Rug");
    eng::Object* handle = obj("Props/Handle");
    h.click("Props/Handle");
    EXPECT_FALSE(handle->clickEnabled());
    EXPECT_FALSE(rug->clickEnabled());
    // Stops close to the middle of the 0.5 s move, while both click areas are still off.
    h.seconds(0.24);
    // Half the time, sin(45°) of the way: ahead of a straight line.
    float k = (rug->localPosition().x + 1000) / 600;
    // The rug goes from x -1000 to -400, a way of 600, so k is the share covered. An easing by
    // sine has done about 0.71 of it at half time, with x near -576; a straight move would have
    // done about 0.5, far outside the tolerance.
    EXPECT_NEAR(k, std::sin(3.14159265f / 4), 0.06);
    // y runs from 0 to -200 and must have covered the same share as x, so the rug travels in a
    // straight line.
    EXPECT_NEAR((rug->localPosition().y - 0) / -200, k, 0.01);
    h.seconds(0.3);
    EXPECT_EQ(rug->localPosition().x, -400);
    EXPECT_EQ(rug->localPosition().y, -200);
    EXPECT_TRUE(handle->clickEnabled());
    EXPECT_TRUE(rug->clickEnabled());

    h.click("Props/Handle");  // already there: a move of no length
    h.seconds(0.6);
    EXPECT_EQ(rug->localPosition().x, -400);

    rug->setActive(false);
    // With no move to wait for, the handle must not be blocked, since nothing would open it again.
    h.click("Props/Handle");
    EXPECT_TRUE(handle->clickEnabled()) << "an inactive item is not moved";
}

}  // namespace
