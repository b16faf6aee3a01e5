// The staff-only room: the skeleton's skull and pocket sliding aside, the
// power plug into the stove's wire and the switching on, and water into
// the pot on the stove.
#include <string>

#include "exhibit_staffroom_fixture.h"

namespace {

using staffroom::sfx;

// Each piece has a second object at its end position, and the row's dx and dy are the difference
// between the two: the head goes from (10, 20) to (110, 60), which is 100 and 40. Move one here
// and the row must follow. The two click areas lie 1000 apart, so neither click can land on the
// other.
const char* kSkeleton = R"(
  {"name": "Skull", "pos": [0, 500, 0], "click": {"size": [200, 200]}, "components": [{"type": "SkeletonHead",
     "nowPosition": "Skeleton", "heads": ["Bones/Head", "Bones/Head Aside"], "moveTime": 0.4}]},
  {"name": "Pocket", "pos": [0, -500, 0], "click": {"size": [200, 200]}, "components": [{"type": "SkeletonChestPocket",
     "nowPosition": "Skeleton", "planchettes": ["Bones/Planchette", "Bones/Planchette Out"], "moveTime": 0.4}]},
  {"name": "Bones", "children": [
    {"name": "Head", "pos": [10, 20, 1]}, {"name": "Head Aside", "active": false, "pos": [110, 60, 1]},
    {"name": "Planchette", "pos": [0, -40, 1]}, {"name": "Planchette Out", "active": false, "pos": [-30, -140, 1]}]})";

TEST(ExhibitStaffroomSkeleton, SkullAndPlanchetteSlideAsideOnce) {
    struct Row { const char* click; const char* in; const char* aside; float dx, dy; };
    const Row rows[] = {{"Skull", "Bones/Head", "Bones/Head Aside", 100, 40},
                        {"Pocket", "Bones/Planchette", "Bones/Planchette Out", -30, -100}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.click);
        staffroom::Room room(kSkeleton);
        // A click from the wrong view comes first. The 0.5 s wait is longer than the 0.4 s
        // moveTime, so a slide started by mistake would have ended and hidden the piece.
        room.gm->nowPosition = "Authorized Personnel Only";
        room.h.click(r.click);
        room.h.seconds(0.5);
        EXPECT_TRUE(room.shown(r.in)) << "only in its own view";

        room.gm->nowPosition = "Skeleton";
        // Read before the click, because the piece itself travels and its start would be lost.
        float x0 = room.x(r.in), y0 = room.y(r.in);
        room.h.click(r.click);
        // The click area is off during the slide, so a second click cannot start another one; it
        // is on again once the piece is aside.
        EXPECT_FALSE(room.clickable(r.click));
        room.h.seconds(0.2);
        EXPECT_TRUE(room.shown(r.in));
        EXPECT_FALSE(room.shown(r.aside));
        // Together with the 0.2 s above this makes 0.42 s, just past the end of the move. The
        // first piece is hidden only after it has reached the place of the second, so its position
        // can still be compared.
        room.h.seconds(0.22);
        EXPECT_NEAR(room.x(r.in), x0 + r.dx, 1e-3);
        EXPECT_NEAR(room.y(r.in), y0 + r.dy, 1e-3);
        EXPECT_FALSE(room.shown(r.in));
        EXPECT_TRUE(room.shown(r.aside));
        EXPECT_TRUE(room.clickable(r.click));

        // Once aside it stays: a second click moves nothing.
        float ax = room.x(r.aside);
        room.h.click(r.click);
        room.h.seconds(0.5);
        EXPECT_TRUE(room.shown(r.aside));
        EXPECT_FALSE(room.shown(r.in));
        EXPECT_FLOAT_EQ(room.x(r.aside), ax);
    }
}

// The wire in its close-up, the room's background (B1[7], zoomed in), the
// stove's unlit and lit rings and its close-up before and after.
const char* kStove = R"(
  {"name": "Wire", "click": {"size": [300, 200]}, "components": [{"type": "AuthorizedPersonnelOnlyElectricWire",
     "nowPosition": "Electric Stove Electric Wire", "itemString": "Power plug",
     "electricWires": ["Room/Wire Unplugged", "Room/Wire On"], "powerPlug": "Room/Plug",
     "electricStoveLights": ["Room/Stove Unlit", "Room/Stove Lit"], "electricStoveLightTime": 0.5,
     "electricStoveZooms": ["Room/Stove Zoom", "Room/Stove Zoom Working"]}]},
  {"name": "Room", "pos": [0, 0, 10], "scale": [3.5, 3.5], "children": [
    {"name": "Wire Unplugged"}, {"name": "Wire On", "active": false}, {"name": "Plug", "active": false},
    {"name": "Stove Unlit", "sprite": {}}, {"name": "Stove Lit", "active": false, "sprite": {}},
    {"name": "Stove Zoom", "pos": [400, 600, 0], "click": {"size": [100, 100], "enabled": false}},
    {"name": "Stove Zoom Working", "active": false, "pos": [400, 600, 0], "click": {"size": [100, 100]}}]},
  {"name": "Stove", "pos": [-1200, 0, 0], "click": {"size": [300, 300]}, "components": [{"type": "ElectricStove",
     "nowPosition": "Electric Stove", "waterPar": "Pot", "water": "Pot Water",
     "text": ["no pot", "냄비가 없다", "鍋がない", "没有锅", "沒有鍋", "no hay olla", "pas de casserole", "kein Topf",
              "nessuna pentola", "sem panela", "нет кастрюли", "brak garnka", "tencere yok", "không có nồi", "ไม่มีหม้อ"]}]},
  {"name": "Pot", "active": false}, {"name": "Pot Water", "active": false})";

struct Stove : staffroom::Room {
    Stove() : staffroom::Room(kStove) {
        // Messages 0 to 10: the wire's refusal is the last one.
        messages(11);
        // Eight slots so that index 7, the room's background, exists. The other seven stay null.
        gm->backGround_1stFloor.assign(8, nullptr);
        gm->backGround_1stFloor[7] = obj("Room");
        gm->nowPosition = "Electric Stove Electric Wire";
    }
    // Reads the wire's picture, which changes on the click itself; the stove's ring lights more
    // than a second later.
    bool on() { return shown("Room/Wire On"); }
};

TEST(ExhibitStaffroomStove, WithoutThePlugTheWireRefusesEveryOtherItem) {
    for (const char* held : {"", "Towel", "Water"}) {
        SCOPED_TRACE(held);
        Stove s;
        if (*held) s.hold(held);
        s.h.click("Wire");
        EXPECT_EQ(s.message(), "message 10");
        EXPECT_FALSE(s.shown("Room/Plug"));
        if (*held) { EXPECT_TRUE(s.holding(held)); }
        // Leaves time for a switching on that starts late to show itself.
        s.h.seconds(1.5);
        EXPECT_FALSE(s.on());
    }
}

// The plug goes in; a click on it with any item held switches the stove on
// and keeps the item: the view backs out to the whole room behind a black
// fade, the lit ring fades in and the stove's close-up takes its working form.
TEST(ExhibitStaffroomStove, ThePlugGoesInAndAClickOnItSwitchesTheStoveOn) {
    Stove s;
    s.hold("Power plug");
    s.h.click("Wire");
    EXPECT_TRUE(s.shown("Room/Plug"));
    EXPECT_EQ(s.lastSound(), sfx(5));
    EXPECT_TRUE(s.gm->inventory.haveItem[0].empty());
    // The wire stops answering for a moment after the plug goes in, which keeps putting it in and
    // switching on two separate clicks.
    EXPECT_FALSE(s.clickable("Wire"));
    EXPECT_FALSE(s.on());
    s.h.seconds(0.3);
    EXPECT_TRUE(s.clickable("Wire"));

    // An item other than the plug, to show that the second click depends on the plug being in
    // place and not on what is held.
    s.hold("Towel");
    s.h.click("Wire");
    EXPECT_TRUE(s.on());
    EXPECT_FALSE(s.shown("Room/Wire Unplugged"));
    EXPECT_EQ(s.lastSound(), sfx(5));
    EXPECT_TRUE(s.holding("Towel")) << "the switching on uses no item";
    EXPECT_EQ(s.arrowsShown(), "");
    s.h.seconds(1.1);
    EXPECT_TRUE(s.shown("Fade"));
    s.h.seconds(0.1);
    // The room was loaded at scale 3.5 and depth 10, so 1 and 0 prove that the view was reset, and
    // that it happened under the black fade seen just before.
    EXPECT_FLOAT_EQ(s.obj("Room")->localScale().x, 1) << "back to the whole room";
    EXPECT_EQ(s.obj("Room")->localPosition().z, 0);
    s.h.seconds(0.64);  // 1.84 s: the ring lights from 1.8 s
    EXPECT_EQ(s.lastSound(), sfx(17));
    EXPECT_TRUE(s.shown("Room/Stove Lit"));
    // The fade takes 0.5 s from 1.8 s, so at 1.84 s it has barely begun. The unlit ring stays
    // beneath until the lit one is complete.
    EXPECT_LT(s.alpha("Room/Stove Lit"), 0.5);
    EXPECT_TRUE(s.shown("Room/Stove Unlit"));
    EXPECT_FALSE(s.shown("Fade"));
    // Reaches 2.39 s, past the end of the ring's fade at 2.3 s.
    s.h.seconds(0.55);
    EXPECT_FALSE(s.shown("Room/Stove Unlit"));
    EXPECT_FALSE(s.shown("Room/Stove Zoom"));
    // The object was loaded with its click disabled and is hidden by now, so this reads the flag
    // that the sequence itself has set.
    EXPECT_TRUE(s.clickable("Room/Stove Zoom")) << "ready for the next time it is shown";
    EXPECT_TRUE(s.shown("Room/Stove Zoom Working"));
    EXPECT_EQ(s.gm->nowPosition, "Authorized Personnel Only");
    EXPECT_TRUE(s.backOnly());

    // Switched on, the wire ignores clicks, even back in its view.
    s.gm->nowPosition = "Electric Stove Electric Wire";
    // The plug is the one item the wire once accepted, so it is the strictest case for a wire that
    // is already on.
    s.hold("Power plug");
    size_t sounds = s.sounds();
    s.h.click("Wire");
    // Not an equality: it rules out a new sound but lets the count fall.
    EXPECT_LE(s.sounds(), sounds);
    s.h.seconds(1.5);
    EXPECT_EQ(s.message(), "");
    EXPECT_TRUE(s.holding("Power plug"));
    EXPECT_EQ(s.gm->nowPosition, "Electric Stove Electric Wire");
}

TEST(ExhibitStaffroomStove, WaterGoesIntoThePotOnly) {
    // `poured` covers two results at once: the water appears in the pot and the item leaves the
    // hand. An empty `message` means the click is answered with silence, as for the towel, which
    // the wire would have refused aloud.
    struct Row { const char* held; bool pot; int language; const char* message; bool poured; };
    const Row rows[] = {
        {"Water", true, 0, "", true},
        {"Water", false, 0, "no pot", false},
        {"Water", false, 6, "pas de casserole", false},
        {"Towel", true, 0, "", false},
        {"", true, 0, "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.held) + (r.pot ? " with the pot" : " without the pot"));
        Stove s;
        s.gm->languageNumber = r.language;
        // messages() fills the table for one language only. Copies of it make fifteen, as many as
        // the stove has texts, so that language 6 has an entry too; counted from 0, that is the
        // French text in the third row.
        s.gm->textArr.resize(15, s.gm->textArr[0]);
        // Replaces the wire's view set by the constructor, since the stove answers in its own
        // view.
        s.gm->nowPosition = "Electric Stove";
        s.show("Pot", r.pot);
        if (*r.held) s.hold(r.held);
        s.h.click("Stove");
        EXPECT_EQ(s.message(), r.message);
        EXPECT_EQ(s.shown("Pot Water"), r.poured);
        if (*r.held) { EXPECT_EQ(s.holding(r.held), !r.poured); }
        if (r.poured) { EXPECT_EQ(s.lastSound(), sfx(5)); }
    }
}

}  // namespace
