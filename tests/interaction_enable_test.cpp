// Behaviours of showing and hiding an object, and of the pointer over it.
#include <functional>
#include <string>
#include <vector>

#include "interaction_fixture.h"

namespace {

using test::Room;

// "Panel" starts hidden and carries the component; the targets are outside it.
std::string panel(const std::string& component) {
    // The text is a run of objects without an enclosing array, and it stops inside Panel's
    // "components" list; the component is spliced in there and "]}" closes the list and the
    // object. Several components could be passed if separated by commas. Door starts at alpha 0 so
    // that a fade in has something to change, and Hatch starts unclickable for the rows that
    // switch it on.
    return std::string(R"(
      {"name": "Door", "pos": [0, 0, 0], "sprite": {"color": [1, 1, 1, 0]}, "click": {"size": [200, 200]}},
      {"name": "Hatch", "pos": [600, 0, 0], "click": {"size": [200, 200], "enabled": false}},
      {"name": "Shown", "active": false},
      {"name": "Hidden"},
      {"name": "Both"},
      {"name": "Panel", "active": false, "components": [)") +
           component + "]}";
}

TEST(OnEnable, ActsAfterItsDelayEachShowingAndHidingMidDelayCancels) {
    struct Row {
        // Spliced into the scene by panel() and also used as the trace text, so a failure names
        // its row.
        const char* component;
        std::function<bool(Room&)> done;   // the action has happened
        // Has to make done() false again, or the last check would pass on what the first showing
        // left behind.
        std::function<void(Room&)> reset;  // undo it for the next showing
    };
    const std::vector<Row> rows = {
        {R"({"type": "OnEnableColliderOff", "colliderObject": "Door", "delayTime": 0.5})",
         [](Room& r) { return !r.clickable("Door"); }, [](Room& r) { r.obj("Door")->setClickEnabled(true); }},
        {R"({"type": "OnEnableColliderOn", "colliderObject": "Hatch", "delayTime": 0.5})",
         [](Room& r) { return r.clickable("Hatch"); }, [](Room& r) { r.obj("Hatch")->setClickEnabled(false); }},
        {R"({"type": "OnEnableColliderOff_On", "colliderObject": "Hatch", "delayTime": 0.5})",
         [](Room& r) { return r.clickable("Hatch"); }, [](Room& r) { r.obj("Hatch")->setClickEnabled(false); }},
        // On list first, then the off list: an object in both ends hidden.
        {R"({"type": "OnEnableObjectOnOff", "onObjects": ["Shown", "Both"], "offObjects": ["Hidden", "Both"], "delayTime": 0.5})",
         [](Room& r) { return r.shown("Shown") && !r.shown("Hidden") && !r.shown("Both"); },
         [](Room& r) { r.show("Shown", false); r.show("Hidden", true); r.show("Both", true); }},
        // With two flags the first decides: fade in.
        {R"({"type": "OnEnableObjectFadeInOut", "fadeIn": true, "fadeOut": true, "fadeObject": "Door", "fadeTime": 0.1, "delayTime": 0.5})",
         [](Room& r) { return r.alpha("Door") > 0.99f; }, [](Room& r) { r.obj("Door")->sprite()->setAlpha(0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.component);
        // Each row gets its own room, since the rows change the same Door and Hatch.
        Room room(panel(row.component));
        room.h.step();
        // Shown, then hidden half-way through the delay: nothing happens.
        room.show("Panel", true);
        // 0.3 of the 0.5 seconds have run, leaving 0.2.
        room.h.seconds(0.3);
        room.show("Panel", false);
        // Far longer than the 0.2 seconds left, so a delay that kept counting while hidden would
        // have acted by now.
        room.h.seconds(1);
        EXPECT_FALSE(row.done(room)) << "hidden during the delay";
        // Shown again: the delay starts from the beginning.
        room.show("Panel", true);
        // 0.4 is under a full delay but over the 0.2 left from the first showing: a delay that
        // resumed instead of restarting would already have acted.
        room.h.seconds(0.4);
        EXPECT_FALSE(row.done(room)) << "a fresh delay";
        // 0.7 seconds since the showing: the delay of 0.5 and, in the fade row, the 0.1 of fading
        // both fit.
        room.h.seconds(0.3);
        EXPECT_TRUE(row.done(room)) << "after the delay";
        // And once more at the next showing.
        row.reset(room);
        // Panel is still shown from the round before, so it must be hidden first for the next line
        // to count as a new showing.
        room.show("Panel", false);
        room.show("Panel", true);
        room.h.seconds(0.7);
        EXPECT_TRUE(row.done(room)) << "again at the next showing";
    }
}

TEST(OnEnable, FadeInOutFlagsPickOneFade) {
    struct Row {
        const char* flags;
        // Ghost's alpha before the panel acts and the alpha it must end at.
        float from, to;
    };
    // Only the end alpha is compared, so these rows tell a fade out from no fade, not a smooth
    // curve from a linear one.
    const Row rows[] = {
        {R"("fadeOut": true, "fadeOut_SmoothStep": true)", 1, 0},
        {R"("fadeOut_SmoothStep": true)", 1, 0},
        {R"("fadeIn": false)", 0.5f, 0.5f},  // no flag: nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flags);
        // Panel is active from the start and sets no delay, so loading the scene is itself the
        // showing. The alpha goes in as text, 0.5 becoming "0.500000".
        Room room(std::string(R"({"name": "Ghost", "sprite": {"color": [1, 1, 1, )") + std::to_string(row.from) +
                  R"(]}}, {"name": "Panel", "components": [{"type": "OnEnableObjectFadeInOut",
                     "fadeObject": "Ghost", "fadeTime": 0.3, )" + row.flags + "}]}");
        // Outlasts the 0.3 second fade by 0.2.
        room.h.seconds(0.5);
        EXPECT_NEAR(eng::clamp01(room.alpha("Ghost")), row.to, 1e-3) << "a linear fade may pass its end by a frame";
    }
}

TEST(OnDisable, ActsAtOnceAtEveryHiding) {
    Room room(R"({"name": "Door", "pos": [0, 0, 0], "click": {"enabled": false}},
                 {"name": "Shown", "active": false}, {"name": "Hidden"}, {"name": "Both"},
                 {"name": "Panel", "components": [
                    {"type": "OnDisableActiveOnOff", "onObjects": ["Shown", "Both"], "offObjects": ["Hidden", "Both"]},
                    {"type": "OnDisableColliderOn", "colliderObject": "Door"}]})");
    room.h.step();
    EXPECT_FALSE(room.clickable("Door")) << "nothing while shown";
    EXPECT_TRUE(room.shown("Hidden"));
    // The second pass proves that the components act again after the panel has come back, not just
    // the first time.
    for (int hiding = 0; hiding < 2; ++hiding) {
        SCOPED_TRACE(hiding);
        room.show("Panel", false);
        // Checked with no step after the hiding, so an action put off to the next frame would fail
        // here.
        EXPECT_TRUE(room.clickable("Door"));
        EXPECT_TRUE(room.shown("Shown"));
        EXPECT_FALSE(room.shown("Hidden"));
        EXPECT_FALSE(room.shown("Both")) << "the off list is applied last";
        // Puts back the starting state, so the next hiding has something to change. Both is left
        // hidden, which is where the lists must leave it again.
        room.obj("Door")->setClickEnabled(false);
        room.show("Shown", false);
        room.show("Hidden", true);
        room.show("Panel", true);
        room.h.step();
    }
}

TEST(OnEnter, PointerOverShowsAndLeavingHides) {
    struct Row {
        const char* component;
        // The objects that must follow the pointer; Label is in both scenes but is checked only
        // where the component lists it.
        std::vector<const char*> images;
    };
    const std::vector<Row> rows = {
        {R"({"type": "OnEnterActiveImage", "image": "Glow"})", {"Glow"}},
        {R"({"type": "OnEnterObjectOnExitOnOff", "onObjects": ["Glow", "Label"]})", {"Glow", "Label"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.component);
        Room room(std::string(R"({"name": "Glow", "active": false}, {"name": "Label", "active": false},
                     {"name": "Lamp", "pos": [0, 0, 0], "click": {"size": [200, 200]}, "components": [)") +
                  row.component + "]}");
        room.h.step();
        // Lamp's area reaches 100 units each way from the origin, so this point is well outside
        // it, while (20, 10) and (40, -30) below are inside.
        room.h.move({1200, 600});
        for (const char* i : row.images) EXPECT_FALSE(room.shown(i));
        room.h.move({20, 10});
        for (const char* i : row.images) EXPECT_TRUE(room.shown(i)) << i;
        // A move within the area must not count as leaving it.
        room.h.move({40, -30});
        for (const char* i : row.images) EXPECT_TRUE(room.shown(i)) << "still over it";
        room.h.move({1200, 600});
        for (const char* i : row.images) EXPECT_FALSE(room.shown(i)) << i;
    }
}

}  // namespace
