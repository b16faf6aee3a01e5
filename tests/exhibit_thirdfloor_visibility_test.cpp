// The window scares: each acts once, the first time the main camera really
// shows its object, whatever way the player arrives, and never again.
#include <functional>
#include <string>

#include "exhibit_firstfloor_fixture.h"
#include "game/exhibits/thirdfloor/visibility_triggers.h"

namespace {

// A spider in the view right of the start, on a picture that a close-up can move;
// a second camera (the photo camera) and the black overlay of a view change.
const std::string kScene = R"(,
  {"name": "Picture", "pos": [3840, 0, 0], "children": [
    {"name": "Spider", "pos": [0, 0, 0], "sprite": {"size": [100, 100]},
     "components": [{"type": "SpiderWebSpider", "moveY": 400, "moveTime": 0.5}]}]},
  {"name": "Photo Camera", "pos": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Fade", "active": false})";

struct Scares {
    Scares() : room(kScene, {}) { room.gm->fade = room.obj("Fade"); }
    eng::Object& cam() { return *room.obj("Main Camera"); }
    game::SpiderWebSpider& spider() { return *room.obj("Picture/Spider")->get<game::SpiderWebSpider>(); }
    void look(float x) { cam().setLocalPosition({x, 0, -10}); }
    fftest::Room room;
};

TEST(ExhibitThirdFloorVisibility, FiresOnceOnTheFirstRealSightWhateverTheWayIn) {
    struct Arrival {
        const char* way;
        std::function<void(Scares&)> before;  // set up out of sight
        std::function<void(Scares&)> arrive;  // up to the moment the player could see it
        std::function<void(Scares&)> reveal;  // the moment it is really on screen
    };
    auto none = [](Scares&) {};
    Arrival arrivals[] = {
        // An arrow or Back: the camera moves under the black overlay, which then lifts.
        {"arrow or Back", none,
         [](Scares& s) {
             s.room.obj("Fade")->setActive(true);
             s.look(3840);
         },
         [](Scares& s) { s.room.obj("Fade")->setActive(false); }},
        // A jump (stairs, elevator, a camera move without fade): the camera is simply there.
        {"jump", none, [](Scares&) {}, [](Scares& s) { s.look(3840); }},
        // A close-up or Back moves the picture under the unmoved camera.
        {"picture moved", [](Scares& s) { s.look(3840); s.room.obj("Picture")->setLocalPosition({8000, 0, 0}); },
         [](Scares&) {}, [](Scares& s) { s.room.obj("Picture")->setLocalPosition({3840, 0, 0}); }},
        // A continued game: the camera is placed on the view, then the saved flags show the object.
        {"continued game", [](Scares& s) { s.room.obj("Picture/Spider")->setActive(false); s.look(3840); },
         [](Scares&) {}, [](Scares& s) { s.room.obj("Picture/Spider")->setActive(true); }},
        // Drawn by the photo camera only: not yet; then the main camera comes.
        {"another camera first",
         [](Scares& s) {
             s.room.obj("Photo Camera")->setLocalPosition({3840, 0, -10});
             s.room.h.scene().setMainCamera(s.room.obj("Photo Camera")->get<eng::Camera>());
         },
         [](Scares& s) { s.room.h.scene().setMainCamera(s.cam().get<eng::Camera>()); },
         [](Scares& s) { s.look(3840); }},
        // In and out of sight before it is really seen: the wait restarts.
        {"flicker", none,
         [](Scares& s) {
             s.room.obj("Fade")->setActive(true);
             s.look(3840);
             s.room.h.step();
             s.look(0);
             s.room.h.step();
             s.room.obj("Fade")->setActive(false);
         },
         [](Scares& s) { s.look(3840); }},
    };
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.way);
        Scares s;
        a.before(s);
        s.room.h.seconds(0.2);
        a.arrive(s);
        s.room.h.seconds(0.5);
        EXPECT_FALSE(s.spider().done()) << "not before it is really on screen";
        EXPECT_FLOAT_EQ(s.room.at("Picture/Spider").y, 0);
        a.reveal(s);
        s.room.h.step();
        EXPECT_TRUE(s.spider().done());
        s.room.h.seconds(0.55);
        EXPECT_NEAR(s.room.at("Picture/Spider").y, 400, 0.5);
        EXPECT_FALSE(s.room.shown("Picture/Spider")) << "its action ends with it gone";
        // Shown again and looked at again, it does not act twice.
        s.room.obj("Picture/Spider")->setLocalPosition({0, 0, 0});
        s.room.obj("Picture/Spider")->setActive(true);
        s.look(0);
        s.room.h.step();
        s.look(3840);
        s.room.h.seconds(0.6);
        EXPECT_FLOAT_EQ(s.room.at("Picture/Spider").y, 0);
    }
}

TEST(ExhibitThirdFloorVisibility, TheWindowGhostHoldsTheViewDropsBouncesAndRisesAway) {
    std::string ghost = R"(,{"name": "Ghost", "pos": [0, 500, 0], "sprite": {"size": [140, 160]},
        "components": [{"type": "WindowGhost", "delayTime1": 0.5, "downTargetY": 200, "downTargetMoveTime": 0.5,
          "downSfxGapTime": 0.1, "reboundY": 40, "reboundTime": 0.2, "delayTime2": 0.5, "redFadeOutTime": 0.6,
          "upMoveY": 900, "upMoveTime": 0.3, "upMoveDelayTime": 0.1}]},
      {"name": "Red", "active": false, "sprite": {"size": [100, 100]}})";
    fftest::Room room(ghost, {});
    room.gm->redFade = room.obj("Red");
    room.h.step();
    EXPECT_EQ(room.gm->nowPosition, "Ghost");
    EXPECT_EQ(room.arrows(), "none");
    room.h.seconds(0.98);
    EXPECT_TRUE(room.shown("Red"));
    EXPECT_NEAR(room.obj("Red")->sprite()->color().a, 0.5f, 0.05f) << "red rises as it drops";
    room.h.seconds(0.12);
    EXPECT_GT(room.at("Ghost").y, 205) << "the bounce";
    room.h.seconds(0.4);
    EXPECT_NEAR(room.at("Ghost").y, 200, 0.5) << "back on its mark";
    room.h.seconds(0.6);
    EXPECT_EQ(room.gm->nowPosition, "Ghost");
    room.h.seconds(0.6);
    EXPECT_EQ(room.gm->nowPosition, "") << "the view is free for the last step";
    EXPECT_EQ(room.arrows(), "middle");
    room.h.seconds(0.4);
    EXPECT_FALSE(room.shown("Ghost"));
    EXPECT_FALSE(room.shown("Red"));
}

}  // namespace
