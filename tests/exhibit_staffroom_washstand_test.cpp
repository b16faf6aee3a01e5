// The washstand: the tap and the finger in the drain, quick clicks that
// turn the finger back mid-way, the ring sequence with the rising arm, and
// the arm sinking back once the sapphire is taken.
#include <cmath>
#include <string>

#include "exhibit_staffroom_fixture.h"
#include "game/exhibits/staffroom/washstand.h"

namespace {

using staffroom::sfx;

const char* kWashstand = R"(
  {"name": "Tap", "click": {"size": [100, 100]}, "components": [{"type": "WashstandFaucet",
     "nowPosition": "Washstand", "faucetClose": "Faucet/Closed", "faucetOpen": "Faucet/Open",
     "fingerGoIn": "Drain/Finger In", "fingerComeOut": "Drain/Finger Out", "moveTime": 0.5,
     "rings": ["Drain/Ring On Finger", "Drain/Ring In Basin"], "onRingDelyaTime": 0.2, "beforeArmDelayTime": 0.2,
     "arm": "Drain/Arm", "sapphire": "Drain/Arm/Sapphire", "armMoveTime": 0.5, "mirrorZoom": "Mirror Zoom"}]},
  {"name": "Mirror Zoom", "pos": [1200, 600, 0], "click": {"size": [200, 200]}},
  {"name": "Faucet", "children": [{"name": "Closed"}, {"name": "Open", "active": false}]},
  {"name": "Drain", "pos": [0, -600, 0], "children": [
    {"name": "Finger In", "pos": [-42.3, 300.5, 1], "rot": 109.9},
    {"name": "Finger Out", "active": false, "pos": [-10, -10, 2], "rot": 0},
    {"name": "Ring On Finger", "active": false}, {"name": "Ring In Basin", "active": false},
    {"name": "Arm", "active": false, "pos": [0, 400, 0], "children": [
      {"name": "Sapphire", "pos": [0, 100, 0], "click": {"size": [60, 60]}}]},
    {"name": "Arm Sinking", "active": false, "pos": [0, 400, 0], "components": [{"type": "GoInArm",
       "faucet": "Tap", "mirrorZoom": "Mirror Zoom", "delayTime": 0.2, "armMoveTime": 0.4}]}]})";

constexpr float kInX = -42.3f, kInY = 300.5f, kInRot = 109.9f;
constexpr float kOutX = -40.61f, kOutY = 276.83f, kOutRot = 126;

struct Washstand : staffroom::Room {
    Washstand() : staffroom::Room(kWashstand) { gm->nowPosition = "Washstand"; }
    void tap() { h.click("Tap"); }
    bool open() { return shown("Faucet/Open") && !shown("Faucet/Closed"); }
    // Distance of a finger from a pose, position and angle together.
    float off(const std::string& finger, float x, float y, float rot) {
        float a = std::fabs(angle(finger) - rot);
        return std::hypot(this->x(finger) - x, this->y(finger) - y) + std::fmin(a, 360 - a);
    }
};

TEST(ExhibitStaffroomWashstand, AClosedTapOpensWhateverIsHeldAndTheFingerComesOut) {
    for (const char* held : {"", "Ring", "Spoon"}) {
        SCOPED_TRACE(held);
        Washstand w;
        if (*held) w.hold(held);
        w.tap();
        EXPECT_TRUE(w.open());
        EXPECT_EQ(w.lastSound(), sfx(17));
        EXPECT_TRUE(w.shown("Drain/Finger Out"));
        EXPECT_FALSE(w.shown("Drain/Finger In"));
        // It starts from the finger's pose in the drain (a frame of travel aside), not its own.
        EXPECT_LT(w.off("Drain/Finger Out", kInX, kInY, kInRot), 3);
        EXPECT_FLOAT_EQ(w.obj("Drain/Finger Out")->localPosition().z, 2) << "depth kept";
        w.h.seconds(0.6);
        EXPECT_LT(w.off("Drain/Finger Out", kOutX, kOutY, kOutRot), 1e-3);
        EXPECT_FALSE(w.shown("Drain/Ring On Finger"));
        if (*held) { EXPECT_TRUE(w.holding(held)) << "nothing is used on a closed tap"; }
    }
}

TEST(ExhibitStaffroomWashstand, AQuickClickTurnsTheFingerBackFromWhereItIs) {
    Washstand w;
    w.tap();
    w.h.seconds(0.3);  // part-way out
    eng::Vec2 at = w.obj("Tap")->position().xy();
    w.h.press(at);
    float midX = w.x("Drain/Finger Out"), midY = w.y("Drain/Finger Out");
    float left = std::hypot(midX - kInX, midY - kInY);
    float whole = std::hypot(kOutX - kInX, kOutY - kInY);
    ASSERT_GT(left, 0.3f * whole);
    ASSERT_LT(left, 0.9f * whole);

    w.h.release(at);  // close
    EXPECT_FALSE(w.open());
    EXPECT_EQ(w.lastSound(), sfx(17));
    EXPECT_TRUE(w.shown("Drain/Finger In"));
    EXPECT_FALSE(w.shown("Drain/Finger Out"));
    // It starts from the pose the other finger had (a frame of travel aside).
    EXPECT_NEAR(w.x("Drain/Finger In"), midX, 2);
    EXPECT_NEAR(w.y("Drain/Finger In"), midY, 2);
    // Back in a time in proportion to the distance left.
    float t = 0.5f * left / whole;
    w.h.seconds(t - 0.1);
    EXPECT_GT(w.off("Drain/Finger In", kInX, kInY, kInRot), 0.5);
    w.h.seconds(0.14);
    EXPECT_LT(w.off("Drain/Finger In", kInX, kInY, kInRot), 1e-3);
}

// The ring goes on only with the tap open; the finger first finishes coming
// out, then takes the ring down, and an arm rises with the sapphire. With
// the arm up the tap ignores clicks; once the sapphire is taken and the arm
// has sunk, the tap runs and stops with no finger.
TEST(ExhibitStaffroomWashstand, TheRingGoesOnTheOpenTapsFingerAndAnArmRises) {
    Washstand w;
    w.tap();
    w.h.seconds(0.1);
    w.hold("Ring");
    w.tap();
    EXPECT_TRUE(w.open()) << "the ring click leaves the tap running";
    EXPECT_TRUE(w.gm->inventory.haveItem[0].empty());
    EXPECT_EQ(w.lastSound(), sfx(5));
    EXPECT_TRUE(w.shown("Drain/Ring On Finger"));
    EXPECT_TRUE(w.shown("Drain/Ring In Basin"));
    EXPECT_FALSE(w.clickable("Tap"));
    EXPECT_FALSE(w.clickable("Mirror Zoom"));
    EXPECT_EQ(w.arrowsShown(), "");

    // The finger was 0.14 s into a 0.5 s move: 0.36 s left, then the 0.2 s pause.
    w.h.seconds(0.5);
    EXPECT_TRUE(w.shown("Drain/Finger Out"));
    EXPECT_LT(w.off("Drain/Finger Out", kOutX, kOutY, kOutRot), 1e-3);
    w.h.seconds(0.1);
    EXPECT_TRUE(w.shown("Drain/Finger In"));
    EXPECT_FALSE(w.shown("Drain/Finger Out"));
    w.h.seconds(0.5);
    EXPECT_FALSE(w.shown("Drain/Finger In"));
    EXPECT_FALSE(w.shown("Drain/Arm"));
    w.h.seconds(0.22);
    EXPECT_TRUE(w.shown("Drain/Arm"));
    EXPECT_GT(w.y("Drain/Arm"), 136) << "rises from below the drain";
    EXPECT_LT(w.y("Drain/Arm"), 300);
    EXPECT_FALSE(w.clickable("Drain/Arm/Sapphire"));
    w.h.seconds(0.5);
    EXPECT_NEAR(w.y("Drain/Arm"), 400, 1e-3);
    EXPECT_FALSE(w.clickable("Tap"));
    w.h.seconds(0.5);
    EXPECT_TRUE(w.clickable("Tap"));
    EXPECT_TRUE(w.clickable("Mirror Zoom"));
    EXPECT_TRUE(w.clickable("Drain/Arm/Sapphire"));
    EXPECT_TRUE(w.backOnly());

    size_t sounds = w.sounds();
    w.tap();
    EXPECT_TRUE(w.open()) << "the tap ignores clicks while the arm is up";
    EXPECT_EQ(w.sounds(), sounds);

    // The sapphire is taken: the scene swaps the arm for its sinking copy.
    w.show("Drain/Arm", false);
    w.show("Drain/Arm Sinking", true);
    w.h.step();
    EXPECT_FALSE(w.clickable("Tap"));
    EXPECT_FALSE(w.clickable("Mirror Zoom"));
    w.h.seconds(0.3);  // part-way down
    EXPECT_LT(w.y("Drain/Arm Sinking"), 390);
    EXPECT_GT(w.y("Drain/Arm Sinking"), 150);
    w.h.seconds(0.4);
    EXPECT_NEAR(w.y("Drain/Arm Sinking"), 136, 1e-3);
    EXPECT_TRUE(w.shown("Drain/Arm Sinking"));
    w.h.seconds(0.5);
    EXPECT_FALSE(w.shown("Drain/Arm Sinking"));
    EXPECT_TRUE(w.clickable("Tap"));
    EXPECT_TRUE(w.clickable("Mirror Zoom"));

    for (bool opens : {false, true}) {
        w.tap();
        EXPECT_EQ(w.open(), opens);
        EXPECT_EQ(w.lastSound(), sfx(17));
        EXPECT_FALSE(w.shown("Drain/Finger In"));
        EXPECT_FALSE(w.shown("Drain/Finger Out"));
    }
}

TEST(ExhibitStaffroomWashstand, TheFingerTurnsTheShortWay) {
    struct Row { float from, to, turn; };
    const Row rows[] = {{126, 109.9f, -16.1f}, {109.9f, 126, 16.1f}, {350, 10, 20}, {10, 350, -20},
                        {0, 180, 180}, {180, 0, 180}, {0, 181, -179}, {40, 40, 0}, {0, 720, 0}};
    for (const Row& r : rows)
        EXPECT_NEAR(game::WashstandFaucet::ShortTurn(r.from, r.to), r.turn, 1e-3) << r.from << " -> " << r.to;
}

}  // namespace
