// The short answers to clicks that did nothing: a held item that does not fit
// gets "That doesn't fit here." and stays in hand, a locked handle says it is
// locked, and an object whose other component takes the item, or which gives
// its own message or bubble, is not talked over.
#include <string>

#include "game/feedback/refusal.h"
#include "inventory_scene.h"

namespace {

using invtest::languages;

const std::string kProps = R"(,
  {"name": "Props", "children": [
    {"name": "Opened", "active": false}, {"name": "Knob"},
    {"name": "Bubble", "active": false, "sprite": {"size": [400, 300]},
     "children": [{"name": "Pic", "active": false, "sprite": {"size": [200, 200]}}]}]},
  {"name": "Crate", "pos": [-900, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "UseItem", "itemString": "Small Key", "trueOnObjects": ["Props/Opened"]}]},
  {"name": "Twin Lock", "pos": [-600, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "UseItem", "itemString": "Staff Card", "useItem": false},
                  {"type": "UseItem", "itemString": "Small Key", "useItem": false}]},
  {"name": "Chatty Lock", "pos": [-300, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "UseItem", "itemString": "Small Key", "falseTextNumber": 201, "falseTextTime": 3}]},
  {"name": "Bubbly Lock", "pos": [0, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "UseItem", "itemString": "Small Key", "bubbles": ["Props/Bubble", "Props/Bubble/Pic"]}]},
  {"name": "Handle", "pos": [300, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "LockDoorHandle", "itemString": "Small Key", "doorknob": "Props/Knob", "rotateZ": 30}]},
  {"name": "Signed Handle", "pos": [600, 400, 0], "click": {"size": [200, 200]},
   "components": [{"type": "LockDoorHandle", "itemString": "Small Key", "doorknob": "Props/Knob", "rotateZ": 30,
                   "textNumber": 202}]})";

class Refusal : public invtest::InventoryScene {
protected:
    void SetUp() override {
        load(kProps);
        pick("Small Key");
        pick("Staff Card");
        h.seconds(3.1);  // the pick-ups' names are gone
    }
    std::string msg(int n) { return languages().language(0).messages.at(n); }
    void hold(int slot) { clickSlot(slot); }
};

TEST_F(Refusal, AWrongItemIsAnsweredAndStaysInHandWhileTheRightOneStillWorks) {
    hold(1);  // the card
    h.click("Crate");
    EXPECT_EQ(message(), msg(game::refusal::kWrongItem));
    EXPECT_EQ(selected(), "Staff Card");
    EXPECT_EQ(key(1), "Staff Card");
    EXPECT_FALSE(active("Props/Opened"));
    h.seconds(3.1);
    EXPECT_EQ(message(), "") << "a refusal goes like any message";

    hold(0);  // the key: used, and nothing refuses it
    h.click("Crate");
    EXPECT_TRUE(active("Props/Opened"));
    EXPECT_EQ(key(0), "");
    EXPECT_EQ(message(), "");
}

TEST_F(Refusal, ABareClickWithNothingInHandGetsNoItemRefusal) {
    h.click("Crate");
    h.click("Twin Lock");
    EXPECT_EQ(message(), "");
}

TEST_F(Refusal, AnotherComponentThatTakesTheItemKeepsTheObjectQuiet) {
    for (int slot : {0, 1}) {  // each of the twin's two keys is refused by the other component
        SCOPED_TRACE(slot);
        hold(slot);
        h.click("Twin Lock");
        EXPECT_EQ(message(), "");
        EXPECT_EQ(selected(), slot == 0 ? "Small Key" : "Staff Card") << "kept: the twin uses nothing up";
        clickSlot(slot);  // put back
    }
}

TEST_F(Refusal, AnObjectsOwnMessageOrBubbleIsNotTalkedOver) {
    hold(1);
    h.click("Chatty Lock");
    EXPECT_EQ(message(), msg(201));
    h.seconds(3.1);
    h.click("Bubbly Lock");
    EXPECT_EQ(message(), "");
    h.seconds(0.5);
    EXPECT_TRUE(active("Props/Bubble"));
}

TEST_F(Refusal, ALockedHandleSaysSoUnlessItHasItsOwnWords) {
    struct Case {
        const char* handle;
        int heldSlot;  // -1 nothing
        int message;
    };
    for (Case c : {Case{"Handle", -1, game::refusal::kLocked}, Case{"Handle", 1, game::refusal::kLocked},
                   Case{"Signed Handle", 1, 202}}) {
        SCOPED_TRACE(std::string(c.handle) + " " + std::to_string(c.heldSlot));
        if (c.heldSlot >= 0) hold(c.heldSlot);
        h.click(c.handle);
        EXPECT_EQ(message(), msg(c.message));
        h.seconds(3.1);  // the jiggle is over and the message gone
        if (c.heldSlot >= 0) clickSlot(c.heldSlot);
    }
    hold(0);  // the key opens (elsewhere): the handle stays silent
    h.click("Handle");
    EXPECT_EQ(message(), "");
}

TEST(RefusalTexts, EveryLanguageHasEveryRefusal) {
    for (size_t l = 0; l < languages().languageCount(); ++l)
        for (int n : {game::refusal::kWrongItem, game::refusal::kLocked, game::refusal::kKeypadWithoutEyepiece,
                      game::refusal::kNotYet}) {
            auto& m = languages().language(l).messages;
            ASSERT_TRUE(m.count(n)) << "language " << l << " message " << n;
            EXPECT_FALSE(m.at(n).empty());
        }
}

}  // namespace
