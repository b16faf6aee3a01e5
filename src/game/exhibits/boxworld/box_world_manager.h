// The world inside the storage-room box: the actors' conditions as short
// strings, the busy flag every click respects, the end-of-action rule that
// moves the sheep through its feed–sleep–wake cycle, and the record of the
// starting arrangement that a failed nightfall puts back.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "game/core/object_lists.h"

namespace game {

// How one object stood when the box world was set up.
struct BoxPose {
    eng::Vec3 pos{}, euler{}, scale{1, 1, 1};
    bool active = false;
    bool flipX = false;
};

class WorldInsideTheBoxManager : public eng::Component {
public:
    // Actor conditions.
    std::string sheepState = "hungry";    // hungry, eat, sleep, be full
    std::string squirrelState = "right";  // right, left, die, hijacking
    std::string cloudState = "left";      // left, right (in front of the sun)
    std::string sunState = "morning";     // morning, night
    std::string acornState = "hanging";   // hanging, success, fail, squirrel acorn
    bool work = false;                    // an action is running

    std::vector<eng::Object*> sheeps;      // standing, eating, sleeping, fail
    std::vector<eng::Object*> squirrels;   // living, dead, dead in the claws, after the owl
    eng::Object* cloud = nullptr;
    eng::Object* cloudImage = nullptr;     // carries the cloud's click
    eng::Object* sun = nullptr;
    eng::Object* shadow = nullptr;
    std::vector<eng::Object*> owls;        // resting, flying
    std::vector<eng::Object*> acorns;      // hanging, in paws, in claws, on the ground
    eng::Object* spot = nullptr;
    eng::Object* cabbage = nullptr;
    std::vector<eng::Object*> sheepPoops;  // on the ground, on sheep sprites 0..2
    eng::Object* vine = nullptr;
    std::vector<eng::Object*> skys;
    std::vector<eng::Object*> foxs;        // waiting, fail, clear

    // The starting arrangement, one pose per list entry.
    std::vector<BoxPose> initSheeps, initSquirrels, initOwls, initAcorns, initSheepPoops, initSkys, initFoxs;
    BoxPose initCloud, initSun;
    std::string initSheepState, initSquirrelState, initCloudState, initSunState, initAcornState;

    static void declare(eng::Fields<WorldInsideTheBoxManager>& f);
    void start() override;

    void CaptureInitial();
    void ResetPuzzle();
    void TestReset() { ResetPuzzle(); }
    // The end of most actions: advance the sheep by one stage, or free the box.
    void WorkFalse();

    eng::Routine SheepEatSpot();
    eng::Routine SheepSleep();
    eng::Routine SheepWakeUp();
};

namespace boxworld {

// The manager an actor's `worldInsideTheBoxManager` field points at.
WorldInsideTheBoxManager* managerOf(eng::Object* o);
// True when the hub stands in `view` and the box world is idle.
bool ready(const WorldInsideTheBoxManager* m, const std::string& view);

bool mirrored(const eng::Object* o);
void setMirrored(eng::Object* o, bool on);
void setOrder(eng::Object* o, int order);
// A sprite's colour: white with the given alpha.
void setWhite(eng::Object* o, float alpha);

// Hops `o` by (dx, dy) in hops of height h over t seconds; the hop count is
// the number of whole i >= 0 below n. The moves run on `owner`.
eng::Routine HopWalk(eng::Component* owner, eng::Object* o, float dx, float dy, float n, float h, float t);

}  // namespace boxworld
}  // namespace game
