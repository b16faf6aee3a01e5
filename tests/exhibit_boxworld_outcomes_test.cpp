// How an attempt in the box world ends: nightfall with the vine standing
// solves the box, without it everything goes back to the start. And the way in.
#include <string>
#include <vector>

#include "engine/camera.h"
#include "exhibit_boxworld_fixture.h"

namespace {

using test::BoxWorld;

// The order of play that grows the vine.
const std::vector<std::string> kSolvingOrder = {
    "Tree/Squirrel", "Tree/Acorn", "Tree/Squirrel", "WindLeft", "WindRight", "Field/Breadbasket", "CloudImage",
    "Field/Poop"};

// Local x of the main camera. The tests compare two readings, so the place where the camera starts
// does not matter.
float cameraX(BoxWorld& w) { return w.room.h.scene().mainCamera()->object().localPosition().x; }

// Plays the whole solving order, then nightfall. Unlike the failing cases below, this path does
// not lead back to the start: the player ends outside, in front of the solved box.
TEST(ExhibitBoxWorldOutcomes, NightfallWithTheVineSolvesTheBox) {
    BoxWorld w;
    for (const std::string& c : kSolvingOrder) w.act(c);
    ASSERT_TRUE(w.shown("Field/Vine"));
    EXPECT_FALSE(w.shown("Field/Spot"));
    EXPECT_FALSE(w.shown("Field/Poop"));
    EXPECT_EQ(w.m->sheepState, "be full");  // woke, and did not go for a spot

    const float camera = cameraX(w);
    w.room.h.click("Sky/Sun");
    // The work flag stays set on this path, so the test cannot wait for it to clear and runs a
    // fixed 30 seconds instead.
    w.room.h.seconds(30);
    EXPECT_EQ(w.m->sunState, "night");
    EXPECT_TRUE(w.m->work);  // frozen for good
    EXPECT_TRUE(w.shown("Foxes/FoxClear"));
    EXPECT_FALSE(w.shown("Foxes/Fox"));
    EXPECT_FALSE(w.shown("Field/FailSheep"));
    EXPECT_TRUE(w.shown("Field/SleepingSheep"));
    EXPECT_EQ(w.room.gm->nowPosition, "Storage Room Box");
    // Leaving the box moves the camera by -7 * 3840 = -26880, seven steps of the 3840 that the way
    // in adds.
    EXPECT_NEAR(cameraX(w) - camera, -7 * 3840, 0.5);
    EXPECT_FALSE(w.shown("BoxRoom/Closed"));
    EXPECT_TRUE(w.shown("BoxRoom/Solved"));
    EXPECT_FALSE(w.shown("BoxZoom/Closed"));
    EXPECT_TRUE(w.shown("BoxZoom/Solved"));
    // The solved close-up is visible but takes no click, so it has to be checked apart from
    // shown().
    EXPECT_FALSE(w.room.clickable("BoxZoom/Solved"));
    EXPECT_TRUE(w.shown("Sky/Sky1"));
    // The second sky comes to rest at 1632 - 1104 = 528.
    EXPECT_NEAR(w.pos("Sky/Sky1").y, 1632 - 1104, 0.5);
}

// Everything the reset puts back, as it stands now.
struct Snapshot {
    // One compared row. Most rows describe an object's place, visibility and mirroring; the rows
    // added for the acorns' angles reuse the same struct. The path doubles as the trace label when
    // a comparison fails.
    struct Pose {
        std::string path;
        eng::Vec3 pos;
        bool active, flip;
        float angle;
    };
    std::vector<Pose> poses;
    // The five state strings in a fixed order, so that two snapshots can be compared as whole
    // vectors.
    std::vector<std::string> states;
    eng::Vec3 cloudScale;

    // Copies the values out of the box, so a snapshot taken at the start is unaffected by later
    // play. The path lists are fixed, which makes row i of one snapshot match row i of another.
    static Snapshot of(BoxWorld& w) {
        Snapshot s;
        for (const char* p : {"Field/Sheep", "Field/EatingSheep", "Field/SleepingSheep", "Field/FailSheep",
                              "Tree/Squirrel", "Tree/DeadSquirrel", "Tree/ClawSquirrel", "Tree/RobbedSquirrel",
                              "Sky/Cloud", "Sky/Sun", "Tree/Owl", "Tree/FlyingOwl", "Tree/Acorn", "Tree/PawAcorn",
                              "Tree/ClawAcorn", "Tree/GroundAcorn", "Field/Poop", "Field/Sheep/HeadPoop",
                              "Field/EatingSheep/HeadPoop", "Field/SleepingSheep/HeadPoop", "Sky/Sky0", "Sky/Sky1",
                              "Foxes/Fox", "Foxes/FoxFail", "Foxes/FoxClear", "Sky/Shadow", "CloudImage",
                              "Field/Spot", "Field/Vine"}) {
            // Hidden objects are read too, since several of these start inactive. The result is
            // used at once, so each path must exist in the fixture's scene.
            eng::Object* o = w.room.obj(p);
            // The angle is stored as 0 here and so plays no part in these rows; positions are
            // local, so a child such as HeadPoop is measured from its parent.
            s.poses.push_back({p, o->localPosition(), o->activeSelf(), game::boxworld::mirrored(o), 0});
        }
        // Only the four acorn sprites are compared by angle. Position, visibility and mirroring
        // hold constants in these rows, so the angle alone can make them differ.
        for (const char* p : {"Tree/Acorn", "Tree/PawAcorn", "Tree/ClawAcorn", "Tree/GroundAcorn"})
            s.poses.push_back({std::string(p) + " angle", {}, true, false, w.room.angle(p)});
        s.states = {w.m->sheepState, w.m->squirrelState, w.m->cloudState, w.m->sunState, w.m->acornState};
        s.cloudScale = w.room.obj("Sky/Cloud")->localScale();
        return s;
    }
};

// The size assertion comes first because the loop indexes both vectors by the same i. Being fatal,
// it leaves this helper before a mismatch could read past the end.
void expectSame(const Snapshot& a, const Snapshot& b) {
    ASSERT_EQ(a.poses.size(), b.poses.size());
    for (size_t i = 0; i < a.poses.size(); ++i) {
        SCOPED_TRACE(a.poses[i].path);
        EXPECT_NEAR(a.poses[i].pos.x, b.poses[i].pos.x, 1e-3);
        EXPECT_NEAR(a.poses[i].pos.y, b.poses[i].pos.y, 1e-3);
        EXPECT_EQ(a.poses[i].active, b.poses[i].active);
        EXPECT_EQ(a.poses[i].flip, b.poses[i].flip);
        EXPECT_NEAR(a.poses[i].angle, b.poses[i].angle, 1e-3);
    }
    EXPECT_EQ(a.states, b.states);
    // A blow from the left windmill shrinks the cloud to 0.8, so the reset has to restore its
    // scale as well as its position.
    EXPECT_NEAR(a.cloudScale.x, b.cloudScale.x, 1e-4);
}

TEST(ExhibitBoxWorldOutcomes, NightfallWithoutTheVineFailsAndPutsEverythingBack) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        const char* sleeper;  // the sprite the nightfall turns into the sleeping one
    };
    // Each case stops in a different half-played state with no vine standing. The third is the
    // solving order without its last click.
    const Case cases[] = {
        {"the sun first", {}, "Field/Sheep"},
        {"a dead squirrel carried off, cloud gone", {"Tree/Acorn", "WindLeft", "CloudImage"}, "Field/Sheep"},
        {"all but the poop: sheep asleep, spot and acorn used",
         {"Tree/Squirrel", "Tree/Acorn", "Tree/Squirrel", "WindLeft", "WindRight", "Field/Breadbasket", "CloudImage"},
         "Field/SleepingSheep"},
        {"the sheep eating", {"Field/Breadbasket"}, "Field/EatingSheep"},
        {"poop on the sheep's head, acorn on the ground", {"Tree/Squirrel", "Tree/Acorn", "Field/Breadbasket",
                                                          "WindLeft", "Field/Poop", "Tree/Squirrel"},
         "Field/Sheep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxWorld w;
        // Taken before any click, so the reset is measured against a fresh box and not against the
        // moment before nightfall.
        const Snapshot start = Snapshot::of(w);
        for (const std::string& p : c.before) w.act(p);
        // Read before the sun is clicked, because nightfall swaps and moves the sheep's sprites.
        const eng::Vec3 at = w.pos(c.sleeper);
        const bool alreadyAsleep = std::string(c.sleeper) == "Field/SleepingSheep";

        w.room.h.click("Sky/Sun");
        EXPECT_EQ(w.m->sunState, "night");
        // Run to the fail picture: the fox and the sheep's fail sprites stand.
        for (int i = 0; i < 50 * 20 && !w.shown("Foxes/FoxFail"); ++i) w.room.h.step();
        // The loop above gives up after 50 * 20 = 1000 steps, so reaching this line does not prove
        // that the picture came.
        ASSERT_TRUE(w.shown("Foxes/FoxFail"));
        EXPECT_FALSE(w.shown("Foxes/Fox"));
        EXPECT_TRUE(w.shown("Field/FailSheep"));
        EXPECT_FALSE(w.shown("Field/SleepingSheep"));
        // A sheep that is awake lies down 5 left and 3 lower; one already asleep stays put. The
        // fail sprite then stands 5 right and 11 below that. A sheep awake at (400, 0) sleeps at
        // (395, -3) and fails at (400, -14).
        const eng::Vec3 sleep = alreadyAsleep ? at : eng::Vec3{at.x - 5, at.y - 3, 0};
        EXPECT_NEAR(w.pos("Field/FailSheep").x, sleep.x + 5, 0.5);
        EXPECT_NEAR(w.pos("Field/FailSheep").y, sleep.y - 11, 0.5);
        EXPECT_TRUE(w.m->work);

        // Long enough for the rest of the fail sequence and the reset, after which the work flag
        // is clear and clicks count again.
        w.room.h.seconds(12);
        EXPECT_FALSE(w.m->work);
        EXPECT_EQ(w.room.gm->nowPosition, test::kBoxView);
        expectSame(start, Snapshot::of(w));
        // The cabbage and these two scales are not part of the snapshot, so they are checked by
        // hand.
        EXPECT_FALSE(w.shown("Field/Cabbage"));
        EXPECT_NEAR(w.room.obj("Field/Spot")->localScale().x, 1, 1e-4);
        EXPECT_NEAR(w.room.obj("Tree/GroundAcorn")->localScale().x, 1, 1e-4);

        // A new attempt starts from the top.
        w.act("Tree/Squirrel");
        EXPECT_EQ(w.m->squirrelState, "left");
    }
}

// The way in ----------------------------------------------------------------------

TEST(ExhibitBoxWorldEntry, OnlyTheRightItemLetsThePlayerIn) {
    struct Case {
        const char* held;
        bool entered;
    };
    // The right item, a wrong one and an empty hand, each in a new room.
    for (const Case c : {Case{"magnifier", true}, Case{"hammer", false}, Case{"", false}}) {
        SCOPED_TRACE(c.held);
        test::Room room(R"({"name": "Hole", "click": {"size": [200, 200]}, "components": [{"type":
            "MoveWorldInsideTheBox", "nowPosition": "Storage Room Close Box Hole",
            "changePosition": "World Inside The Box", "itemString": "magnifier"}]})");
        room.h.step();
        // The refusal is read from entry 11 of the first text block, so the block needs at least
        // 12 strings.
        room.gm->textArr = {game::TextClass{std::vector<std::string>(12, "")}};
        room.gm->textArr[0].text[11] = "It does not fit.";
        room.gm->nowPosition = "Storage Room Close Box Hole";
        room.gm->inventory.haveItem[0] = c.held;
        // An empty string's first character is its terminator, which counts as false. The empty
        // hand therefore selects 10, one past the last slot, 9.
        room.gm->inventory.inventorySelectInt = c.held[0] ? 0 : 10;
        room.gm->inventory.inventorySelectString = c.held;
        const float camera = room.h.scene().mainCamera()->object().localPosition().x;

        room.h.click("Hole");
        room.h.seconds(1);
        if (c.entered) {
            EXPECT_EQ(room.gm->nowPosition, "World Inside The Box");
            EXPECT_NEAR(room.h.scene().mainCamera()->object().localPosition().x - camera, 3840, 0.5);
            // Entering clears the selection, but the item stays in its slot.
            EXPECT_EQ(room.gm->inventory.inventorySelectString, "");
            EXPECT_EQ(room.gm->inventory.haveItem[0], "magnifier");  // kept
            EXPECT_EQ(room.message(), "");
        } else {
            EXPECT_EQ(room.gm->nowPosition, "Storage Room Close Box Hole");
            EXPECT_EQ(room.message(), "It does not fit.");
            EXPECT_NEAR(room.h.scene().mainCamera()->object().localPosition().x, camera, 0.5);
        }
    }
}

}  // namespace
