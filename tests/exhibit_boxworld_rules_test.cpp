// The box world's rule table played through real clicks: each actor's rows
// from a fresh box, the busy guard, and the sheep's feed–sleep–wake cycle.
#include <functional>
#include <string>
#include <vector>

#include "exhibit_boxworld_fixture.h"

namespace {

using test::BoxWorld;

// One scenario: the clicks are played in order on a fresh box, then expect checks what is left
// standing.
struct Row {
    const char* what;
    std::vector<std::string> clicks;
    std::function<void(BoxWorld&)> expect;
};

// Rows do not build on each other; a longer chain repeats the clicks of the shorter one. To see
// what a single click adds, compare a row with the one whose list is its beginning.
const Row kRows[] = {
    {"squirrel hops to the left", {"Tree/Squirrel"},
     [](BoxWorld& w) {
         EXPECT_EQ(w.m->squirrelState, "left");
         // One hop action covers 200 units, from 100 to -100, and ends at the height where it
         // began. The squirrel is mirrored on the right side and unmirrored on the left.
         EXPECT_NEAR(w.pos("Tree/Squirrel").x, -100, 0.5);
         EXPECT_NEAR(w.pos("Tree/Squirrel").y, -500, 0.5);
         EXPECT_FALSE(w.mirrored("Tree/Squirrel"));
     }},
    {"and back to the right", {"Tree/Squirrel", "Tree/Squirrel"},
     [](BoxWorld& w) {
         EXPECT_EQ(w.m->squirrelState, "right");
         EXPECT_NEAR(w.pos("Tree/Squirrel").x, 100, 0.5);
         EXPECT_TRUE(w.mirrored("Tree/Squirrel"));
     }},
    {"acorn on the squirrel kills it and nothing reacts again", {"Tree/Acorn", "Tree/Acorn"},
     [](BoxWorld& w) {
         // The acorn's fate depends on where the squirrel is: with it on the right the acorn
         // strikes it and ends as "fail", with it on the left the acorn reaches the ground as
         // "success".
         EXPECT_EQ(w.m->acornState, "fail");
         EXPECT_EQ(w.m->squirrelState, "die");
         EXPECT_TRUE(w.shown("Tree/DeadSquirrel"));
         EXPECT_FALSE(w.shown("Tree/Squirrel"));
         // The dead sprite is placed relative to the squirrel: 100 + 14 = 114.
         EXPECT_NEAR(w.pos("Tree/DeadSquirrel").x, 114, 0.01);  // mirrored squirrel: +14
         EXPECT_NEAR(w.pos("Tree/DeadSquirrel").y, -496, 0.01);
         // Dropped once by dropY2 and bounced twice; the second click did not drop it again.
         EXPECT_LT(w.pos("Tree/Acorn").y, 400 - 300 + 60 + 1);
         // The two bounds come to 161 and 0. A second drop of 300 from anywhere between them would
         // end below 0 and fail here.
         EXPECT_GT(w.pos("Tree/Acorn").y, 400 - 300 - 100);
     }},
    {"acorn drops to the ground while the squirrel is left", {"Tree/Squirrel", "Tree/Acorn"},
     [](BoxWorld& w) {
         EXPECT_EQ(w.m->acornState, "success");
         EXPECT_EQ(w.m->squirrelState, "left");
         EXPECT_NEAR(w.pos("Tree/Acorn").y, 200, 0.5);
     }},
    {"squirrel hops back and picks the acorn up", {"Tree/Squirrel", "Tree/Acorn", "Tree/Squirrel"},
     [](BoxWorld& w) {
         EXPECT_EQ(w.m->squirrelState, "right");
         // The third click changes both states: the returning squirrel takes the acorn, and the
         // paw sprite replaces the one that fell.
         EXPECT_EQ(w.m->acornState, "squirrel acorn");
         EXPECT_TRUE(w.shown("Tree/PawAcorn"));
         EXPECT_FALSE(w.shown("Tree/Acorn"));
         EXPECT_NEAR(w.pos("Tree/PawAcorn").x, 83.4, 0.01);
         EXPECT_NEAR(w.pos("Tree/Squirrel").x, 100, 0.5);
     }},
    {"owl snatches the carried acorn and drops it on the ground",
     {"Tree/Squirrel", "Tree/Acorn", "Tree/Squirrel", "WindLeft"},
     [](BoxWorld& w) {
         // A single click on the left windmill moves the cloud and also brings the owl, so this
         // row checks the end of both.
         EXPECT_EQ(w.m->cloudState, "right");
         EXPECT_EQ(w.m->squirrelState, "hijacking");
         // The state keeps the value it had while the squirrel carried the acorn. That it now lies
         // on the ground shows only in which sprite is active, so the state alone does not tell
         // the two situations apart.
         EXPECT_EQ(w.m->acornState, "squirrel acorn");
         EXPECT_TRUE(w.shown("Tree/GroundAcorn"));
         EXPECT_FLOAT_EQ(w.pos("Tree/GroundAcorn").x, 37);
         EXPECT_FLOAT_EQ(w.pos("Tree/GroundAcorn").y, -517.5f);
         EXPECT_FALSE(w.shown("Tree/ClawAcorn"));
         EXPECT_FALSE(w.shown("Tree/Owl"));
         EXPECT_FALSE(w.shown("Tree/FlyingOwl"));
         EXPECT_TRUE(w.shown("Tree/RobbedSquirrel"));
         EXPECT_FALSE(w.shown("Tree/Squirrel"));
         EXPECT_TRUE(w.shown("Sky/Shadow"));
         // The cloud crosses from -600 to 600 and shrinks to 0.8 on the way; the shade appears
         // with it.
         EXPECT_NEAR(w.pos("Sky/Cloud").x, 600, 0.01);
         EXPECT_NEAR(w.room.obj("Sky/Cloud")->localScale().x, 0.8, 1e-4);
     }},
    {"owl visits a squirrel without the acorn", {"WindLeft"},
     [](BoxWorld& w) {
         EXPECT_EQ(w.m->squirrelState, "hijacking");
         // With the acorn still hanging the owl has nothing to drop, yet the squirrel ends as
         // "hijacking" all the same.
         EXPECT_EQ(w.m->acornState, "hanging");
         EXPECT_TRUE(w.shown("Tree/RobbedSquirrel"));
         EXPECT_FLOAT_EQ(w.pos("Tree/RobbedSquirrel").x, -7);  // mirrored squirrel
         EXPECT_FALSE(w.shown("Tree/Squirrel"));
         EXPECT_FALSE(w.shown("Tree/GroundAcorn"));
     }},
    {"owl carries the dead squirrel off and stays in the sky", {"Tree/Acorn", "WindLeft"},
     [](BoxWorld& w) {
         // A dead squirrel keeps "die" through the owl's visit, where a living one turns to
         // "hijacking". The flying owl also stays visible here, while after robbing a living
         // squirrel it is hidden.
         EXPECT_EQ(w.m->squirrelState, "die");
         EXPECT_TRUE(w.shown("Tree/ClawSquirrel"));
         EXPECT_FALSE(w.shown("Tree/DeadSquirrel"));
         EXPECT_FLOAT_EQ(w.pos("Tree/ClawSquirrel").x, 30);
         EXPECT_TRUE(w.shown("Tree/FlyingOwl"));
         EXPECT_NEAR(w.pos("Tree/FlyingOwl").x, -740, 0.5);
         EXPECT_NEAR(w.pos("Tree/FlyingOwl").y, 1280, 0.5);
     }},
    {"the owl comes once; a second blow only turns the sails", {"WindLeft", "WindLeft"},
     [](BoxWorld& w) {
         EXPECT_EQ(w.m->cloudState, "right");
         EXPECT_TRUE(w.shown("WindLeft/Sail0"));
         EXPECT_FALSE(w.shown("WindLeft/Sail1"));
     }},
    {"right windmill brings the cloud back", {"WindLeft", "WindRight"},
     [](BoxWorld& w) {
         // Undoes the left windmill's effect on the sky: position, full scale and shade. The scale
         // is compared as exactly 1, not 0.8 scaled back up with some error.
         EXPECT_EQ(w.m->cloudState, "left");
         EXPECT_FLOAT_EQ(w.pos("Sky/Cloud").x, -600);
         EXPECT_FLOAT_EQ(w.room.obj("Sky/Cloud")->localScale().x, 1);
         EXPECT_FALSE(w.shown("Sky/Shadow"));
     }},
    {"right windmill with the cloud on the left only turns", {"WindRight"},
     [](BoxWorld& w) {
         EXPECT_EQ(w.m->cloudState, "left");
         EXPECT_FLOAT_EQ(w.pos("Sky/Cloud").x, -600);
     }},
    {"rain with nothing to soak takes the cloud away", {"CloudImage"},
     [](BoxWorld& w) {
         EXPECT_FALSE(w.shown("Sky/Cloud"));
         EXPECT_FALSE(w.shown("CloudImage"));
         EXPECT_FALSE(w.shown("Field/Spot"));
         EXPECT_FALSE(w.shown("CloudImage/Rain0"));
     }},
    {"without the cloud the windmills only turn", {"CloudImage", "WindLeft"},
     [](BoxWorld& w) {
         // The state still reads "left", as at the start, because a blow no longer moves a cloud
         // that has rained itself out. The owl depends on that same move, so it stays in its tree.
         EXPECT_EQ(w.m->cloudState, "left");
         EXPECT_EQ(w.m->squirrelState, "right");  // no owl either
         EXPECT_TRUE(w.shown("Tree/Owl"));
     }},
    {"rain in front of the sun takes the shade too", {"WindLeft", "CloudImage"},
     [](BoxWorld& w) {
         EXPECT_FALSE(w.shown("Sky/Shadow"));
         EXPECT_FALSE(w.shown("CloudImage"));
     }},
    {"rain on the dropped acorn grows a spot that the hungry sheep eats",
     {"Tree/Squirrel", "Tree/Acorn", "Tree/Squirrel", "WindLeft", "WindRight", "CloudImage"},
     [](BoxWorld& w) {
         // Needs the whole chain: the owl must drop the acorn on the ground and the right windmill
         // must bring the cloud back before the rain has something to soak.
         EXPECT_FALSE(w.shown("Tree/GroundAcorn"));
         EXPECT_TRUE(w.shown("CloudImage"));  // the windmills still move the hidden cloud
         EXPECT_FALSE(w.shown("Sky/Cloud"));
         EXPECT_FALSE(w.shown("Field/Spot"));  // eaten: a dead end
         // Eating the spot does not advance the feeding cycle. The sheep walks over, eats, returns
         // to (400, 0) and is as hungry as before.
         EXPECT_EQ(w.m->sheepState, "hungry");
         EXPECT_NEAR(w.pos("Field/Sheep").x, 400, 0.5);
         EXPECT_NEAR(w.pos("Field/Sheep").y, 0, 0.5);
         EXPECT_FALSE(w.mirrored("Field/Sheep"));
     }},
    {"breadbasket gives the cabbage once", {"Field/Breadbasket", "Field/Breadbasket"},
     [](BoxWorld& w) {
         // The second click does not count as an action either. Had it done so, its end would have
         // sent the sheep from "eat" to "sleep".
         EXPECT_EQ(w.m->sheepState, "eat");
         EXPECT_TRUE(w.shown("Field/EatingSheep"));
         EXPECT_FALSE(w.shown("Field/Sheep"));
         EXPECT_TRUE(w.shown("Field/Cabbage"));
         EXPECT_NEAR(w.pos("Field/Cabbage").y, 12, 0.5);
     }},
    {"poop with no spot lands on the sheep's head",
     {"Field/Breadbasket", "WindRight", "Field/Poop"},
     [](BoxWorld& w) {
         // The basket feeds the sheep, the windmill's end puts it to sleep and brings out the
         // poop, and only then can the poop be clicked.
         EXPECT_FALSE(w.shown("Field/Poop"));
         // All three sheep sprites get the poop, so it stays on the head whichever of them is
         // shown next.
         EXPECT_TRUE(w.shown("Field/Sheep/HeadPoop"));
         EXPECT_TRUE(w.shown("Field/EatingSheep/HeadPoop"));
         EXPECT_TRUE(w.shown("Field/SleepingSheep/HeadPoop"));
         EXPECT_FALSE(w.shown("Field/Vine"));
         EXPECT_EQ(w.m->sheepState, "be full");  // the poop's end woke the sheep
     }},
    {"bleating rocks the sheep back upright and changes nothing", {"Field/Sheep"},
     [](BoxWorld& w) {
         EXPECT_EQ(w.m->sheepState, "hungry");
         float a = w.room.angle("Field/Sheep");
         // Angles may come back just under a full turn: 359.97 is read as -0.03, which is within
         // the tolerance.
         EXPECT_NEAR(a > 180 ? a - 360 : a, 0, 0.05);
         EXPECT_FALSE(w.m->work);
     }},
};

TEST(ExhibitBoxWorldRules, EachClickFollowsTheFirstMatchingRow) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        BoxWorld w;
        for (const std::string& c : row.clicks) w.act(c);
        // The last action must have ended before the row is checked, because several effects, such
        // as the sheep's next stage, come at its end.
        EXPECT_FALSE(w.m->work);
        row.expect(w);
    }
}

TEST(ExhibitBoxWorldRules, ClicksWaitForTheRunningActionAndTheView) {
    BoxWorld w;
    // A bare click, without letting the action finish, so that the acorn is clicked while the
    // squirrel is still in the air.
    w.room.h.click("Tree/Squirrel");
    ASSERT_TRUE(w.m->work);
    w.room.h.click("Tree/Acorn");  // mid-hop: ignored
    w.settle();
    EXPECT_EQ(w.m->squirrelState, "left");
    EXPECT_EQ(w.m->acornState, "hanging");

    // From here on the view is wrong instead of the box being busy. The squirrel is already on the
    // left from the first half, so "left" below means that it did not hop back.
    w.room.gm->nowPosition = "Storage Room Box";
    for (const char* p : {"Tree/Squirrel", "Tree/Acorn", "WindLeft", "CloudImage", "Field/Breadbasket", "Sky/Sun"})
        w.act(p);
    EXPECT_EQ(w.m->squirrelState, "left");
    EXPECT_EQ(w.m->acornState, "hanging");
    EXPECT_EQ(w.m->cloudState, "left");
    EXPECT_EQ(w.m->sheepState, "hungry");
    EXPECT_EQ(w.m->sunState, "morning");
    EXPECT_TRUE(w.shown("CloudImage"));
}

TEST(ExhibitBoxWorldRules, HopCountBelowAFractionRoundsUp) {
    // 2.5 hops make 3, each of two half-steps of moveX / 5: the walk overshoots.
    BoxWorld w(2.5f);
    w.act("Tree/Squirrel");
    // A half-step is 200 / 5 = 40, so three hops make 6 * 40 = 240 and end at -140. Exactly 2.5
    // hops would have covered 200 and ended at -100.
    EXPECT_NEAR(w.pos("Tree/Squirrel").x, 100 - 6 * 200 / 5.0, 0.5);
    EXPECT_NEAR(w.pos("Tree/Squirrel").y, -500, 0.5);
}

// The sheep ---------------------------------------------------------------------------

TEST(ExhibitBoxWorldSheep, CycleAdvancesOneStageAtTheEndOfEachAction) {
    BoxWorld w;
    w.act("Field/Breadbasket");
    EXPECT_EQ(w.m->sheepState, "eat");

    w.act("Field/Sheep");  // hidden while it eats: the click finds nothing
    EXPECT_EQ(w.m->sheepState, "eat");

    w.act("WindRight");  // the sails' end sends it home to sleep
    EXPECT_EQ(w.m->sheepState, "sleep");
    EXPECT_TRUE(w.shown("Field/SleepingSheep"));
    EXPECT_FALSE(w.shown("Field/Sheep"));
    EXPECT_FALSE(w.shown("Field/EatingSheep"));
    EXPECT_FALSE(w.shown("Field/Cabbage"));
    // The poop becomes available as the sheep falls asleep, together with the cabbage's
    // disappearance.
    EXPECT_TRUE(w.shown("Field/Poop"));
    // The standing sprite is hidden now but already back home, ready to be shown on waking.
    EXPECT_NEAR(w.pos("Field/Sheep").x, 400, 0.5);
    EXPECT_FALSE(w.mirrored("Field/Sheep"));

    // Contrast with the windmill below: a bleat runs on the same sheep but does not count as an
    // action that advances it.
    w.act("Field/SleepingSheep");  // a bleat does not wake it
    EXPECT_EQ(w.m->sheepState, "sleep");

    w.act("WindRight");
    EXPECT_EQ(w.m->sheepState, "be full");
    EXPECT_TRUE(w.shown("Field/Sheep"));
    EXPECT_FALSE(w.shown("Field/SleepingSheep"));

    w.act("WindRight");  // nothing left to advance
    EXPECT_EQ(w.m->sheepState, "be full");
    EXPECT_TRUE(w.shown("Field/Sheep"));
}

TEST(ExhibitBoxWorldSheep, AWokenSheepEatsASpotThatStands) {
    // Cabbage, then the acorn is set up to soak: the rain (row 13) ends with
    // the sheep asleep; the next action wakes it and it goes for the spot.
    BoxWorld w;
    for (const char* p : {"Tree/Squirrel", "Tree/Acorn", "Tree/Squirrel", "WindLeft", "WindRight",
                          "Field/Breadbasket", "CloudImage"})
        w.act(p);
    // The rain plays two parts here: it grows the spot, and its end moves the sheep from "eat" to
    // "sleep". Since the sheep was not hungry, the spot survives.
    EXPECT_EQ(w.m->sheepState, "sleep");
    EXPECT_TRUE(w.shown("Field/Spot"));
    // In the solving order the poop is clicked at this point and uses up the spot. Any other
    // action that wakes the sheep loses it.
    w.act("WindRight");
    EXPECT_EQ(w.m->sheepState, "be full");
    EXPECT_FALSE(w.shown("Field/Spot"));
    EXPECT_NEAR(w.pos("Field/Sheep").x, 400, 0.5);
    EXPECT_FLOAT_EQ(w.pos("Field/EatingSheep").x, 100);  // put back where the cabbage falls
    EXPECT_FALSE(w.mirrored("Field/EatingSheep"));
    // The walk to the spot disturbs the sheep's sprites, so the test also checks that the head's
    // poop is back at its own offset of 20.
    EXPECT_FLOAT_EQ(w.pos("Field/Sheep/HeadPoop").x, 20);
}

}  // namespace
