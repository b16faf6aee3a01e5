// A small box world for the box-world tests: every actor the manager knows,
// spread over the screen so each click area can be hit, with short timings.
#pragma once
#include <string>

#include "game/exhibits/boxworld/box_world_manager.h"
#include "interaction_fixture.h"

namespace test {

// Equal to the nowPosition written for the actors below; BoxWorld sets the room to it, so a change
// here needs the same change there. inline lets several test files include the header and share
// one definition.
inline const char* kBoxView = "World Inside The Box";

// Returns a comma-separated run of top-level objects without enclosing brackets. squirrelHops is
// the one part a caller can vary: it becomes the squirrel's jumpCount, written by std::to_string
// as 3.000000 for the default 3.
inline std::string boxWorldObjects(float squirrelHops) {
    // Two fields shared by the components of the actors that are clicked, kept in one place. There
    // is no trailing comma, so the text after each use supplies one or closes the object.
    const std::string mgr = R"("worldInsideTheBoxManager": "Box", "nowPosition": "World Inside The Box")";
    return R"(
  {"name": "Box", "components": [{"type": "WorldInsideTheBoxManager",
      "sheeps": ["Field/Sheep", "Field/EatingSheep", "Field/SleepingSheep", "Field/FailSheep"],
      "squirrels": ["Tree/Squirrel", "Tree/DeadSquirrel", "Tree/ClawSquirrel", "Tree/RobbedSquirrel"],
      "cloud": "Sky/Cloud", "cloudImage": "CloudImage", "sun": "Sky/Sun", "shadow": "Sky/Shadow",
      "owls": ["Tree/Owl", "Tree/FlyingOwl"],
      "acorns": ["Tree/Acorn", "Tree/PawAcorn", "Tree/ClawAcorn", "Tree/GroundAcorn"],
      "spot": "Field/Spot", "cabbage": "Field/Cabbage",
      "sheepPoops": ["Field/Poop", "Field/Sheep/HeadPoop", "Field/EatingSheep/HeadPoop", "Field/SleepingSheep/HeadPoop"],
      "vine": "Field/Vine", "skys": ["Sky/Sky0", "Sky/Sky1"],
      "foxs": ["Foxes/Fox", "Foxes/FoxFail", "Foxes/FoxClear"]}]},
  {"name": "Sky", "children": [
    {"name": "Sky0", "pos": [0, 1600, 0], "sprite": {}},
    {"name": "Sky1", "active": false, "sprite": {}},
    {"name": "Shadow", "active": false, "sprite": {}},
    {"name": "Cloud", "pos": [-600, 700, 0], "sprite": {}},
    {"name": "Sun", "pos": [600, 700, 0], "sprite": {"order": 2}, "click": {"size": [200, 200]},
     "components": [{"type": "WorldInsideTheBoxSun", )" + mgr + R"(, "sunMoveTime": 0.4, "skyMoveTime": 0.4,
        "skyBounceY": 30, "skyBounceTime": 0.1, "foxMoveTime": 0.3,
        "boxs": ["BoxRoom/Closed", "BoxRoom/Solved"], "boxZooms": ["BoxZoom/Closed", "BoxZoom/Solved"]}]}]},
  {"name": "CloudImage", "pos": [-1500, 900, 0], "click": {"size": [200, 200]},
   "components": [{"type": "WorldInsideTheBoxCloud", )" + mgr + R"(, "cloud": "Sky/Cloud",
      "rains": ["CloudImage/Rain0", "CloudImage/Rain1"], "totalDuration": 0.4, "totalRevolutions": 2}],
   "children": [{"name": "Rain0", "active": false, "sprite": {}}, {"name": "Rain1", "active": false, "sprite": {}}]},
  {"name": "WindLeft", "pos": [-1700, -200, 0], "click": {"size": [200, 200]},
   "components": [{"type": "WorldInsideTheBoxWindmill", )" + mgr + R"(, "left": true, "cloud": "Sky/Cloud",
      "sails": ["WindLeft/Sail0", "WindLeft/Sail1"], "totalDuration": 0.4, "totalRevolutions": 2, "shadowTime": 0.1}],
   "children": [{"name": "Sail0", "sprite": {}}, {"name": "Sail1", "active": false, "sprite": {}}]},
  {"name": "WindRight", "pos": [1700, 200, 0], "click": {"size": [200, 200]},
   "components": [{"type": "WorldInsideTheBoxWindmill", )" + mgr + R"(, "right": true, "cloud": "Sky/Cloud",
      "sails": ["WindRight/Sail0", "WindRight/Sail1"], "totalDuration": 0.4, "totalRevolutions": 2, "shadowTime": 0.1}],
   "children": [{"name": "Sail0", "sprite": {}}, {"name": "Sail1", "active": false, "sprite": {}}]},
  {"name": "Tree", "pos": [-800, 0, 0], "children": [
    {"name": "Squirrel", "pos": [100, -500, 0], "sprite": {"flipX": true}, "click": {"size": [120, 120]},
     "components": [{"type": "WorldInsideTheBoxSquirrel", )" + mgr + R"(, "moveX": 200, "moveTime": 0.5,
        "jumpCount": )" + std::to_string(squirrelHops) + R"(, "jumpY": 30}]},
    {"name": "DeadSquirrel", "active": false, "sprite": {}},
    {"name": "ClawSquirrel", "active": false, "pos": [0, 80, 0], "sprite": {}},
    {"name": "RobbedSquirrel", "active": false, "pos": [0, -500, 0], "sprite": {}},
    {"name": "Acorn", "pos": [0, 400, 0], "sprite": {}, "click": {"size": [100, 100]},
     "components": [{"type": "WorldInsideTheBoxAcorn", )" + mgr + R"(, "dropY1": -200, "dropY2": -300,
        "dropTime": 0.2, "bounceTime1": 0.1, "bounceTime2": 0.1}]},
    {"name": "PawAcorn", "active": false, "pos": [-83.4, -480, 0], "sprite": {}},
    {"name": "ClawAcorn", "active": false, "pos": [0, 500, 0], "sprite": {}},
    {"name": "GroundAcorn", "active": false, "sprite": {}},
    {"name": "Owl", "pos": [300, 600, 0], "sprite": {}},
    {"name": "FlyingOwl", "active": false, "pos": [300, 600, 0], "sprite": {}}]},
  {"name": "Field", "pos": [800, -300, 0], "children": [
    {"name": "Sheep", "pos": [400, 0, 0], "sprite": {"order": 4}, "click": {"size": [160, 160]},
     "components": [{"type": "WorldInsideTheBoxSheep", )" + mgr + R"(}],
     "children": [{"name": "HeadPoop", "active": false, "pos": [20, 60, 0], "sprite": {}}]},
    {"name": "EatingSheep", "active": false, "pos": [100, 0, 0], "sprite": {"order": 4},
     "components": [{"type": "WorldInsideTheBoxSheepEat", "rotateZ": 5, "rotateTime": 0.1}],
     "children": [{"name": "HeadPoop", "active": false, "pos": [25, 50, 0], "sprite": {}}]},
    {"name": "SleepingSheep", "active": false, "pos": [400, -10, 0], "sprite": {"order": 4},
     "click": {"size": [160, 160]}, "components": [{"type": "WorldInsideTheBoxSheep", )" + mgr + R"(}],
     "children": [{"name": "HeadPoop", "active": false, "pos": [30, 40, 0], "sprite": {}}]},
    {"name": "FailSheep", "active": false, "sprite": {}},
    {"name": "Poop", "active": false, "pos": [600, -300, 0], "sprite": {"order": 5}, "click": {"size": [100, 100]},
     "components": [{"type": "WorldInsideTheBoxSheepPoop", )" + mgr + R"(, "moveY": 200, "moveTime": 0.2,
        "delyaTime": 0.1, "schaleChangeTime1": 0.2, "schaleChangeTime2": 0.3}]},
    {"name": "Spot", "active": false, "pos": [-195, -416, 0], "sprite": {}},
    {"name": "Cabbage", "active": false, "sprite": {}},
    {"name": "Vine", "active": false, "sprite": {}},
    {"name": "Breadbasket", "pos": [100, 500, 0], "click": {"size": [160, 160]},
     "components": [{"type": "WorldInsideTheBoxBreadbasket", )" + mgr + R"(, "cabbageDropTime": 0.2,
        "jumpCount": 3, "jumpY": 40, "moveTime": 0.6}]}]},
  {"name": "Foxes", "pos": [-1200, -700, 0], "children": [
    {"name": "Fox", "sprite": {}}, {"name": "FoxFail", "active": false, "sprite": {}},
    {"name": "FoxClear", "active": false, "sprite": {}}]},
  {"name": "BoxRoom", "children": [{"name": "Closed"}, {"name": "Solved", "active": false}]},
  {"name": "BoxZoom", "pos": [0, -900, 0], "children": [
    {"name": "Closed", "click": {"size": [100, 100]}},
    {"name": "Solved", "active": false, "click": {"size": [100, 100]}}]})";
}

// The box world, set up and standing in its view.
struct BoxWorld {
    // The hop count goes straight into the scene text, so it has to be chosen when the world is
    // built. explicit keeps a bare number from turning into a BoxWorld.
    explicit BoxWorld(float squirrelHops = 3) : room(boxWorldObjects(squirrelHops)) {
        room.h.step();
        room.gm->nowPosition = kBoxView;
        m = room.obj("Box")->get<game::WorldInsideTheBoxManager>();
        // Non-fatal, as gtest's fatal assertions cannot be used in a constructor; m is then left
        // null.
        if (!m) ADD_FAILURE() << "no box world manager";
    }
    // Clicks an actor and lets the whole action (and the sheep's turn after it) run out.
    void act(const std::string& path) {
        // Relies on the click itself setting m->work: settle() tests the flag before its first
        // step, and with the flag still false it would run just its five closing steps and return.
        room.h.click(path);
        settle();
    }
    void settle(double limit = 40) {
        // The limit is counted at 50 steps to the unit, so the default 40 allows 2000 steps.
        // Reaching it ends the wait without a failure, and work may then still be set.
        for (int i = 0; i < int(limit * 50) && m->work; ++i) room.h.step();
        // Five more steps after the flag falls, so that whatever the next frames still change is
        // in place before a test looks.
        room.h.step(5);
    }
    bool shown(const std::string& p) { return room.shown(p); }
    // Relative to the parent, as in the scene text: the owl starts at (300, 600) here, although
    // under the tree at x -800 it stands at (-500, 600) in the world.
    eng::Vec3 pos(const std::string& p) { return room.obj(p)->localPosition(); }
    bool mirrored(const std::string& p) { return game::boxworld::mirrored(room.obj(p)); }

    Room room;
    // Found in room by the constructor and read by settle() for its work flag, so act() and
    // settle() need it to be non-null.
    game::WorldInsideTheBoxManager* m = nullptr;
};

}  // namespace test
