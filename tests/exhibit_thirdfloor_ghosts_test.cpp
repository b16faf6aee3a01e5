// The ghost chain: a ghost fades while the next one shows; the last one
// jumps at the player and the door opens; a rocking ghost swings back to
// exactly where it began.
#include <algorithm>
#include <string>

#include "exhibit_firstfloor_fixture.h"
#include "game/exhibits/thirdfloor/ghost_event.h"

namespace {

const std::string kChain = R"(,
  {"name": "G0", "pos": [-1000, 0, 0], "sprite": {"size": [140, 170]}, "click": {"size": [140, 170]},
   "components": [{"type": "GhostEvent", "nextGhost": "G1", "offObject": "G0"}]},
  {"name": "G1", "active": false, "pos": [-500, 0, 0], "sprite": {"size": [140, 170]}, "click": {"size": [140, 170]},
   "components": [{"type": "GhostEvent", "nextGhost": "Last", "offObject": "G1"}]},
  {"name": "Last", "active": false, "pos": [300, 0, 0], "click": {"size": [140, 170]},
   "children": [{"name": "Rest", "sprite": {"size": [140, 170]}}],
   "components": [{"type": "GhostLastEvent", "ghost": ["Last/Rest", "Jump"], "horrorTime": 1, "delayTime": 0.5,
                   "doors": ["Door Closed", "Door Open"]}]},
  {"name": "Jump", "active": false},
  {"name": "Door Closed", "pos": [800, 0, 0], "click": {"size": [100, 300]}},
  {"name": "Door Open", "active": false},
  {"name": "Red", "active": false, "sprite": {"size": [100, 100]}})";

struct Chain {
    Chain() : room(kChain, {}) { room.gm->redFade = room.obj("Red"); }
    fftest::Room room;
};

TEST(ExhibitThirdFloorGhosts, EachGhostShowsTheNextAndOnlyTheShownOneAnswers) {
    Chain c;
    // The ghosts further on are not there yet: a click where they will be does nothing.
    c.room.h.click(eng::Vec2{300, 0});
    c.room.h.click(eng::Vec2{-500, 0});
    EXPECT_FALSE(c.room.shown("G1"));
    EXPECT_TRUE(c.room.shown("Door Closed"));
    c.room.click("G0");
    EXPECT_TRUE(c.room.shown("G1"));
    EXPECT_FALSE(c.room.clickable("G0")) << "no second click during the fade";
    c.room.h.seconds(0.5);
    EXPECT_NEAR(c.room.obj("G0")->sprite()->color().a, 0.5f, 0.05f);
    c.room.h.seconds(0.55);
    EXPECT_FALSE(c.room.shown("G0"));
    EXPECT_FALSE(c.room.shown("Last"));
    c.room.click("G1");
    c.room.h.seconds(1.05);
    EXPECT_FALSE(c.room.shown("G1"));
    EXPECT_TRUE(c.room.shown("Last"));
}

TEST(ExhibitThirdFloorGhosts, TheLastGhostJumpsThenTheDoorOpensForGood) {
    Chain c;
    c.room.obj("Last")->setActive(true);
    c.room.gm->ScreenArrowMiddle();
    c.room.click("Last");
    EXPECT_TRUE(c.room.shown("Jump"));
    EXPECT_FALSE(c.room.shown("Last/Rest"));
    EXPECT_TRUE(c.room.shown("Red"));
    EXPECT_FLOAT_EQ(c.room.obj("Red")->sprite()->color().a, 0.5f);
    EXPECT_FALSE(c.room.clickable("Door Closed")) << "the door cannot be opened under the scare";
    EXPECT_EQ(c.room.arrows(), "none");
    c.room.click("Last");  // a second click changes nothing
    c.room.h.seconds(1.02);
    EXPECT_FALSE(c.room.shown("Jump"));
    EXPECT_FALSE(c.room.shown("Red"));
    EXPECT_TRUE(c.room.shown("Door Closed"));
    c.room.h.seconds(0.5);
    EXPECT_EQ(c.room.arrows(), "middle");
    EXPECT_FALSE(c.room.shown("Door Closed"));
    EXPECT_TRUE(c.room.shown("Door Open"));
    EXPECT_FALSE(c.room.shown("Last")) << "the event cannot repeat";
    EXPECT_EQ(c.room.gm->nowPosition, "");
}

TEST(ExhibitThirdFloorGhosts, ARockingGhostEndsEachPairOfSwingsWhereItBegan) {
    std::string wave = R"(,{"name": "G", "euler": [0, 0, 3], "sprite": {"size": [100, 100]}, "components": [{"type": "GhostWave", "ghost": "G", "z": 6, "time": 0.7}]})";
    fftest::Room room(wave, {});
    eng::Object* g = room.obj("G");
    auto zOf = [g] {
        float z = g->localEuler().z;
        return z > 180 ? z - 360 : z;
    };
    room.h.seconds(0.35);
    float mid = zOf();
    EXPECT_LT(mid, 3) << "it first swings one way";
    EXPECT_GT(mid, 3 - 6);
    // The ends of the swings are the turning points: exactly the start and z below it, every time.
    float lo = 1e9f, hi = -1e9f;
    for (int frame = 0; frame < 50 * 6; ++frame) {
        room.h.step();
        lo = std::min(lo, zOf());
        hi = std::max(hi, zOf());
        if (frame == 50 * 3) {
            EXPECT_NEAR(lo, -3, 1e-3);
            EXPECT_NEAR(hi, 3, 1e-3);
            lo = 1e9f;
            hi = -1e9f;
        }
    }
    EXPECT_NEAR(lo, -3, 1e-3) << "no drift after several pairs";
    EXPECT_NEAR(hi, 3, 1e-3);
    // Off screen it holds still, so nothing is drawn for it, and it asks for no frame:
    // the idle game may sleep.
    room.obj("Main Camera")->setLocalPosition({8000, 0, -10});
    room.h.step();
    room.h.step();
    float held = zOf();
    room.h.seconds(1);
    EXPECT_FLOAT_EQ(zOf(), held);
    EXPECT_GT(room.h.scene().secondsUntilDue(), 1.0);
    // Seen again, it swings on from where it stopped.
    room.obj("Main Camera")->setLocalPosition({0, 0, -10});
    room.h.seconds(0.2);
    EXPECT_NE(zOf(), held);
    EXPECT_FLOAT_EQ(game::GhostWave::progress(0), 0);
    EXPECT_FLOAT_EQ(game::GhostWave::progress(1), 1);
}

}  // namespace
