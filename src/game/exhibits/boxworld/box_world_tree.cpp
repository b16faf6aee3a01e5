/*
 * Moves the squirrel between the two sides of the trunk and drops the acorn, with both actors
 * steering each other through the manager's squirrelState and acornState. The squirrel's side
 * decides whether the acorn reaches the ground or hits it, and an acorn on the ground turns the
 * next crossing to the right into a pick-up. Routines set the new state before their first wait
 * and release the work flag when the motion is over.
 */
#include "game/exhibits/boxworld/box_world_tree.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/exhibits/boxworld/box_world_manager.h"

namespace game {

using eng::Object;
using eng::Vec3;
using namespace boxworld;

// Squirrel --------------------------------------------------------------------------

void WorldInsideTheBoxSquirrel::declare(eng::Fields<WorldInsideTheBoxSquirrel>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxSquirrel::worldInsideTheBoxManager);
    f.add("nowPosition", &WorldInsideTheBoxSquirrel::nowPosition, eng::FieldTag::View);
    f.add("moveX", &WorldInsideTheBoxSquirrel::moveX);
    f.add("moveTime", &WorldInsideTheBoxSquirrel::moveTime);
    f.add("jumpCount", &WorldInsideTheBoxSquirrel::jumpCount);
    f.add("jumpY", &WorldInsideTheBoxSquirrel::jumpY);
}

void WorldInsideTheBoxSquirrel::onPointerClick(const eng::PointerEvent&) {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    if (!ready(m, nowPosition)) return;
    // The pick-up must be tested before the plain crossing, which would match "left" too. In
    // states such as "die" or "hijacking" a click does nothing.
    if (m->squirrelState == "left" && m->acornState == "success") startRoutine(MoveRight2());
    else if (m->squirrelState == "left") startRoutine(MoveSide(moveX));
    else if (m->squirrelState == "right") startRoutine(MoveSide(-moveX));
}

void WorldInsideTheBoxSquirrel::FlipSquirrelAcorn() {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    Object* paws = at(m->acorns, 1);
    bool toRight;
    if (m->squirrelState == "left") toRight = true;
    else if (m->squirrelState == "right") toRight = false;
    else return;
    // Changed before the hop begins, so during a crossing the state already names the side being
    // hopped to.
    m->squirrelState = toRight ? "right" : "left";
    setMirrored(&object(), toRight);
    setMirrored(paws, toRight);
    // The paws' acorn is turned even while hidden, so it sits correctly when MoveRight2() shows
    // it.
    if (paws) {
        const Vec3 p = paws->localPosition();
        paws->setLocalPosition({toRight ? 83.4f : -83.4f, p.y, p.z});
        const Vec3 e = paws->localEuler();
        paws->setLocalEuler({e.x, e.y, toRight ? -40.0f : 40.0f});
    }
}

// The sign of dx has to agree with the current side: the flip takes its direction from
// squirrelState, the walk from dx.
eng::Routine WorldInsideTheBoxSquirrel::MoveSide(float dx) {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    m->work = true;
    FlipSquirrelAcorn();
    co_await eng::waitFor(startRoutine(HopWalk(this, &object(), dx, 0, jumpCount, jumpY, moveTime)));
    m->WorkFalse();
}

eng::Routine WorldInsideTheBoxSquirrel::MoveRight2() {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    m->work = true;
    FlipSquirrelAcorn();
    // One hop of a full crossing: a hop walk of one hop over its share.
    const float hopX = moveX / jumpCount, hopTime = moveTime / jumpCount;
    // Makes all hops but the last. With moveX 200 and jumpCount 3, two hops of 66.7 reach 133.3,
    // where the acorn lies; the hop after the pick-up completes the 200. The two pauses stretch
    // the crossing from 1 to 1.75 seconds.
    for (int i = 0; float(i) < jumpCount - 1; ++i)
        co_await eng::waitFor(startRoutine(HopWalk(this, &object(), hopX, 0, 1, jumpY, hopTime)));
    co_await eng::wait(0.25);
    // Later crossings are plain ones again, since "success" is gone. The owl reads this value to
    // tell whether the squirrel it takes has the acorn.
    m->acornState = "squirrel acorn";
    GameManager::ActiveOn(at(m->acorns, 1));
    GameManager::ActiveOff(at(m->acorns, 0));
    co_await eng::wait(0.5);
    co_await eng::waitFor(startRoutine(HopWalk(this, &object(), hopX, 0, 1, jumpY, hopTime)));
    m->WorkFalse();
}

// Acorn -----------------------------------------------------------------------------

void WorldInsideTheBoxAcorn::declare(eng::Fields<WorldInsideTheBoxAcorn>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxAcorn::worldInsideTheBoxManager);
    f.add("nowPosition", &WorldInsideTheBoxAcorn::nowPosition, eng::FieldTag::View);
    f.add("dropY1", &WorldInsideTheBoxAcorn::dropY1);
    f.add("dropY2", &WorldInsideTheBoxAcorn::dropY2);
    f.add("dropTime", &WorldInsideTheBoxAcorn::dropTime);
    f.add("bounceX1", &WorldInsideTheBoxAcorn::bounceX1);
    f.add("bounceY1", &WorldInsideTheBoxAcorn::bounceY1);
    f.add("bounceTime1", &WorldInsideTheBoxAcorn::bounceTime1);
    f.add("bounceX2", &WorldInsideTheBoxAcorn::bounceX2);
    f.add("bounceY2", &WorldInsideTheBoxAcorn::bounceY2);
    f.add("bounceTime2", &WorldInsideTheBoxAcorn::bounceTime2);
}

void WorldInsideTheBoxAcorn::onPointerClick(const eng::PointerEvent&) {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    if (!ready(m, nowPosition) || m->acornState != "hanging") return;
    // With the squirrel on the left or carried off by the owl, nothing is in the way of the fall.
    // A dead squirrel matches neither case, and the acorn stays hanging.
    if (m->squirrelState == "left" || m->squirrelState == "hijacking") startRoutine(AcornSuccess());
    else if (m->squirrelState == "right") startRoutine(AcornFail());
}

eng::Routine WorldInsideTheBoxAcorn::AcornSuccess() {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    m->work = true;
    // No longer "hanging", so a later click cannot drop the acorn a second time.
    m->acornState = "success";
    startRoutine(GameManager::instance->Move_SpeedUp(&object(), 0, dropY1, dropTime));
    co_await eng::wait(dropTime);
    AudioManager::Play(58);
    m->WorkFalse();
}

void WorldInsideTheBoxAcorn::SquirrelDie() {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    // Set even if a squirrel object is missing, because the owl's flight chooses its course by
    // this state.
    m->squirrelState = "die";
    Object* alive = at(m->squirrels, 0);
    Object* dead = at(m->squirrels, 1);
    if (!alive || !dead) return;
    const Vec3 p = alive->localPosition();
    const bool mir = mirrored(alive);
    const Vec3 e = dead->localEuler();
    dead->setLocalEuler({e.x, e.y, mir ? -45.0f : 45.0f});
    // The dead pose is shifted to suit the way the squirrel faced: from (100, -300) it goes to
    // (114, -296) when mirrored, otherwise to (86, -296).
    dead->setLocalPosition({mir ? p.x + 14 : p.x - 14, p.y + 4, p.z});
    setMirrored(dead, mir);
    GameManager::ActiveOn(dead);
    GameManager::ActiveOff(alive);
}

eng::Routine WorldInsideTheBoxAcorn::AcornFail() {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    m->work = true;
    m->acornState = "fail";
    startRoutine(gm->Move_SpeedUp(&object(), 0, dropY2, dropTime));
    co_await eng::wait(dropTime);

    const bool mir = mirrored(at(m->squirrels, 0));
    SquirrelDie();
    AudioManager::Play(58);
    const float a = mir ? 40.0f : -40.0f;
    // The acorn bounces left off a mirrored squirrel and right off an unmirrored one. With the
    // defaults it moves 40 sideways and 60 up, then 40 sideways and 80 down, ending 220 below its
    // hanging place and turned by 80 degrees in all.
    const float b1 = mir ? -bounceX1 : bounceX1, b2 = mir ? -bounceX2 : bounceX2;
    startRoutine(gm->Move(&object(), b1, bounceY1, bounceTime1));
    startRoutine(gm->Rotate(&object(), 0, 0, a, bounceTime1));
    co_await eng::wait(bounceTime1);
    startRoutine(gm->Move(&object(), b2, bounceY2, bounceTime2));
    startRoutine(gm->Rotate(&object(), 0, 0, a, bounceTime2));
    co_await eng::wait(bounceTime2);
    m->WorkFalse();
}

}  // namespace game
