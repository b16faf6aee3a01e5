// The little prince box played from the closed box to the egg: the sheep
// rises, its stitches are cut, its head tips back and a pigeon rises, which
// chirps at the first click and flies at the second.
#include <string>

#include "exhibit_firstfloor_fixture.h"

namespace {

const std::string kBox = R"(,
  {"name": "Box", "pos": [0, -300, 0], "click": {"size": [400, 200]},
   "components": [{"type": "TheLittlePrinceBox", "nowPosition": "1st Table 1", "sheep": "Sheep",
     "delayTime": 0.2, "sheepMoveY": 300, "sheepMoveTime": 0.6}]},
  {"name": "Sheep", "active": false, "pos": [0, 100, 0], "click": {"size": [300, 300]},
   "components": [{"type": "TheLittlePrinceBoxSheep", "nowPosition": "1st Table 1", "stitchMarks": "Sheep/Stitches",
     "itemString": "Scissors", "heads": ["Sheep/Head", "Sheep/Head Back"], "headRotateTime": 0.5, "delayTime": 0.2,
     "pigeon": "Pigeon", "pigeonMoveY": 200, "pigeonMoveTime": 0.4}],
   "children": [{"name": "Stitches"}, {"name": "Head"}, {"name": "Head Back", "active": false}]},
  {"name": "Pigeon", "active": false, "pos": [-800, 500, 0], "click": {"size": [250, 200]},
   "components": [{"type": "TheLittlePrinceBoxPigeon", "nowPosition": "1st Table 1",
     "pigeons": ["Pigeon/Resting", "Pigeon/Chirping", "Pigeon/Flying", "Pigeon/Landed"],
     "targetPos": [600, 300], "flyTime": 0.8, "egg": "Egg"}],
   "children": [{"name": "Resting"}, {"name": "Chirping", "active": false, "pos": [10, 0, 0]},
     {"name": "Flying", "active": false, "pos": [10, 0, 0]}, {"name": "Landed", "active": false, "pos": [600, 300, 0]}]},
  {"name": "Egg", "active": false, "pos": [-800, 300, 0], "click": {"size": [100, 100]}})";

TEST(ExhibitFirstFloorPrinceBox, FromTheClosedBoxToTheEgg) {
    fftest::Room r(kBox, {"Scissors"});
    r.pick("Scissors");
    r.gm->nowPosition = "1st Table 1";

    // The box: the sheep rises from below after the pause; a second click does nothing.
    r.click("Box");
    EXPECT_EQ(r.arrows(), "none");
    EXPECT_FALSE(r.clickable("Box"));
    r.h.seconds(0.22);
    ASSERT_TRUE(r.shown("Sheep"));
    EXPECT_LT(r.at("Sheep").y, 0) << "it starts 300 below its place";
    EXPECT_FALSE(r.clickable("Sheep"));
    r.h.seconds(0.62);
    EXPECT_NEAR(r.at("Sheep").y, 100, 0.01);
    EXPECT_TRUE(r.clickable("Sheep"));
    EXPECT_TRUE(r.clickable("Box"));
    EXPECT_EQ(r.arrows(), "bottom");
    r.click("Box");
    EXPECT_EQ(r.obj("Box")->components()[0]->runningRoutines(), 0u);
    EXPECT_NEAR(r.at("Sheep").y, 100, 0.01);

    // The stitches, then the head tips back and the pigeon rises.
    r.hold("Scissors");
    r.click("Sheep");
    r.h.seconds(0.3);
    ASSERT_FALSE(r.shown("Sheep/Stitches"));
    r.click("Sheep");
    EXPECT_EQ(r.arrows(), "none");
    r.h.seconds(0.52);
    EXPECT_NEAR(r.obj("Sheep/Head")->localEuler().z, 225, 0.5) << "tipped back by 135 degrees";
    EXPECT_TRUE(r.shown("Sheep/Head Back"));
    EXPECT_FALSE(r.shown("Sheep/Head"));
    r.h.seconds(0.22);
    ASSERT_TRUE(r.shown("Pigeon"));
    r.h.seconds(0.42);
    EXPECT_NEAR(r.at("Pigeon").y, 500, 0.01);
    EXPECT_TRUE(r.clickable("Pigeon"));
    EXPECT_EQ(r.arrows(), "bottom");
    r.click("Sheep");
    EXPECT_EQ(r.arrows(), "bottom") << "the freed sheep has nothing more to do";

    // First click chirps.
    r.click("Pigeon");
    EXPECT_EQ(r.playing(61), 1);
    EXPECT_TRUE(r.shown("Pigeon/Chirping"));
    EXPECT_FALSE(r.shown("Pigeon/Resting"));
    r.h.seconds(0.42);
    EXPECT_TRUE(r.shown("Pigeon/Resting"));
    EXPECT_FALSE(r.clickable("Pigeon"));
    r.h.seconds(0.42);
    EXPECT_TRUE(r.clickable("Pigeon"));
    EXPECT_FALSE(r.shown("Egg"));

    // Second click flies, from the chirping pigeon's place to the landing place.
    r.click("Pigeon");
    EXPECT_EQ(r.playing(41), 1);
    EXPECT_EQ(r.arrows(), "none");
    EXPECT_TRUE(r.shown("Pigeon/Flying"));
    EXPECT_TRUE(r.shown("Egg"));
    EXPECT_FALSE(r.clickable("Egg"));
    r.h.seconds(0.82);
    EXPECT_NEAR(r.at("Pigeon/Flying").x, 600, 0.01);
    EXPECT_NEAR(r.at("Pigeon/Flying").y, 300, 0.01);
    r.h.seconds(0.26);
    EXPECT_TRUE(r.clickable("Egg"));
    EXPECT_TRUE(r.shown("Pigeon/Landed"));
    EXPECT_FALSE(r.shown("Pigeon/Flying"));
    EXPECT_EQ(r.arrows(), "bottom");

    // After the flight the pigeon ignores clicks.
    int before = r.playing(61) + r.playing(41);
    r.click("Pigeon");
    EXPECT_EQ(r.playing(61) + r.playing(41), before);
    EXPECT_FALSE(r.shown("Pigeon/Resting"));
}

}  // namespace
