// The two startled pigeons: each flies off the first time the main camera
// shows it, the first hands over to the second, the second leaves its traces.
#include <string>

#include "exhibit_firstfloor_fixture.h"
#include "game/exhibits/firstfloor/fly_pigeon.h"

namespace {

// Pigeon 1 in the view right of the start, pigeon 2 (hidden) two views further on.
const std::string kPigeons = R"(,
  {"name": "Pigeon 1", "pos": [3840, 300, 0], "sprite": {"size": [180, 140]},
   "components": [{"type": "FlyPigeon1", "targetPos": [4800, 900], "flyTime": 1, "nextPigeon": "Pigeon 2"}]},
  {"name": "Pigeon 2", "active": false, "pos": [11520, 200, 0], "sprite": {"size": [180, 140]},
   "components": [{"type": "FlyPigeon2", "targetPos": [12800, 1000], "flyTime": 0.8, "pigeonZoom": "Traces/Zoom",
     "pigeonCorpse": "Traces/Corpse", "pigeonFeather": "Traces/Feather", "cigaretteButt": "Traces/Butt"}]},
  {"name": "Traces", "children": [{"name": "Zoom", "active": false}, {"name": "Corpse", "active": false},
     {"name": "Feather", "active": false}, {"name": "Butt", "active": false}]},
  {"name": "Photo Camera", "pos": [0, 0, -10], "components": [{"type": "Camera"}]})";

struct Pigeons {
    Pigeons() : room(kPigeons, {}) {}
    eng::Object& mainCam() { return *room.obj("Main Camera"); }
    void look(eng::Object& cam, float x) { cam.setLocalPosition({x, 0, -10}); }
    game::FlyPigeon& pigeon(int n) { return *room.obj("Pigeon " + std::to_string(n))->get<game::FlyPigeon>(); }
    bool traces() {
        return room.shown("Traces/Zoom") && room.shown("Traces/Corpse") && room.shown("Traces/Feather") &&
               room.shown("Traces/Butt");
    }
    fftest::Room room;
};

TEST(ExhibitFirstFloorPigeons, EachFliesWhenFirstSeenLockingTheViewAndHandsOnOnce) {
    Pigeons p;
    p.room.h.seconds(1);
    EXPECT_EQ(p.room.at("Pigeon 1").x, 3840) << "unseen, it waits";
    EXPECT_FALSE(p.pigeon(1).mainVisible());

    p.look(p.mainCam(), 3840);
    p.room.h.step();
    EXPECT_TRUE(p.pigeon(1).mainVisible());
    EXPECT_EQ(p.room.gm->nowPosition, "Pigeon Fly");
    EXPECT_EQ(p.room.arrows(), "none");
    EXPECT_EQ(p.room.playing(42), 1);
    p.room.h.seconds(1);
    EXPECT_NEAR(p.room.at("Pigeon 1").x, 4800, 0.5);
    EXPECT_NEAR(p.room.at("Pigeon 1").y, 900, 0.5);
    EXPECT_TRUE(p.room.shown("Pigeon 1")) << "it rests half a second before the view is free";
    EXPECT_EQ(p.room.gm->nowPosition, "Pigeon Fly");
    p.room.h.seconds(0.52);
    EXPECT_FALSE(p.room.shown("Pigeon 1"));
    EXPECT_EQ(p.room.gm->nowPosition, "");
    EXPECT_EQ(p.room.arrows(), "middle");
    EXPECT_TRUE(p.room.shown("Pigeon 2"));
    EXPECT_FALSE(p.traces());

    // The second, shown out of sight, waits for its own view.
    p.room.h.seconds(1);
    EXPECT_EQ(p.room.at("Pigeon 2").x, 11520);
    p.look(p.mainCam(), 11520);
    p.room.h.step();
    EXPECT_EQ(p.room.gm->nowPosition, "Pigeon Fly");
    p.room.h.seconds(1.4);
    EXPECT_FALSE(p.room.shown("Pigeon 2"));
    EXPECT_TRUE(p.traces());
    EXPECT_EQ(p.room.gm->nowPosition, "");

    // Neither comes back to fly again.
    for (float x : {3840.0f, 11520.0f}) {
        p.look(p.mainCam(), x);
        p.room.h.seconds(0.5);
        EXPECT_EQ(p.room.gm->nowPosition, "");
        EXPECT_EQ(p.room.playing(42), 0);
    }
}

TEST(ExhibitFirstFloorPigeons, DrawnByAnotherCameraItWaitsForTheMainOne) {
    Pigeons p;
    eng::Object& photo = *p.room.obj("Photo Camera");
    eng::Camera* main = p.mainCam().get<eng::Camera>();
    // Another camera draws the pigeon: the wait starts, but the main camera does not show it.
    p.look(photo, 3840);
    p.room.h.scene().setMainCamera(photo.get<eng::Camera>());
    p.room.h.seconds(0.5);
    EXPECT_TRUE(p.pigeon(1).waiting());
    EXPECT_FALSE(p.pigeon(1).mainVisible());
    EXPECT_EQ(p.room.gm->nowPosition, "");
    // Turned away, the wait is dropped; drawn again, it starts again.
    p.look(photo, 0);
    p.room.h.step();
    EXPECT_FALSE(p.pigeon(1).waiting());
    p.look(photo, 3840);
    p.room.h.step();
    EXPECT_TRUE(p.pigeon(1).waiting());
    // Now the main camera shows it too.
    p.look(p.mainCam(), 3800);
    p.room.h.step();
    EXPECT_FALSE(p.pigeon(1).waiting());
    EXPECT_TRUE(p.pigeon(1).mainVisible());
    EXPECT_EQ(p.room.gm->nowPosition, "Pigeon Fly");
    p.room.h.scene().setMainCamera(main);
}

}  // namespace
