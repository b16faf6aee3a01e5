/*
 * Holds the state that the box world's actors share, and runs the sheep's part of it. The starting
 * poses and conditions are recorded once at start, and ResetPuzzle puts them back. While work is
 * set, ready() turns clicks down. WorkFalse ends an action by either clearing that flag or
 * starting a sheep routine, which then keeps the flag set and clears it at its own end or passes
 * it on to the next routine.
 */
#include "game/exhibits/boxworld/box_world_manager.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

using eng::Object;
using eng::Vec3;

namespace boxworld {

WorldInsideTheBoxManager* managerOf(Object* o) { return o ? o->get<WorldInsideTheBoxManager>() : nullptr; }

bool ready(const WorldInsideTheBoxManager* m, const std::string& view) {
    GameManager* gm = GameManager::instance;
    return m && gm && gm->nowPosition == view && !m->work;
}

bool mirrored(const Object* o) { return o && o->sprite() && o->sprite()->flipX(); }

void setMirrored(Object* o, bool on) {
    if (o && o->sprite()) o->sprite()->setFlipX(on);
}

void setOrder(Object* o, int order) {
    if (o && o->sprite()) o->sprite()->setOrder(order);
}

void setWhite(Object* o, float alpha) {
    if (o && o->sprite()) o->sprite()->setColor({1, 1, 1, alpha});
}

// Each hop is two moves: up by h, then down by h, so the height cancels out and a whole n ends at
// (dx, dy). With n = 4 and t = 1.67 a half hop lasts about 0.21 seconds and covers an eighth of
// the way. An n of zero or less returns before the divisions.
eng::Routine HopWalk(eng::Component* owner, Object* o, float dx, float dy, float n, float h, float t) {
    GameManager* gm = GameManager::instance;
    if (!gm || !o || n <= 0) co_return;
    const float half = t / (2 * n);
    const float sx = dx / (2 * n), sy = dy / (2 * n);
    for (int i = 0; float(i) < n; ++i) {
        owner->startRoutine(gm->Move(o, sx, sy + h, half));
        // Move is started, not awaited; this wait of equal length is what puts the downward half
        // after the upward one.
        co_await eng::wait(half);
        owner->startRoutine(gm->Move(o, sx, sy - h, half));
        co_await eng::wait(half);
    }
}

}  // namespace boxworld

using namespace boxworld;

void WorldInsideTheBoxManager::declare(eng::Fields<WorldInsideTheBoxManager>& f) {
    f.add("sheeps", &WorldInsideTheBoxManager::sheeps);
    f.add("squirrels", &WorldInsideTheBoxManager::squirrels);
    f.add("cloud", &WorldInsideTheBoxManager::cloud);
    f.add("cloudImage", &WorldInsideTheBoxManager::cloudImage);
    f.add("sun", &WorldInsideTheBoxManager::sun);
    f.add("shadow", &WorldInsideTheBoxManager::shadow);
    f.add("owls", &WorldInsideTheBoxManager::owls);
    f.add("acorns", &WorldInsideTheBoxManager::acorns);
    f.add("spot", &WorldInsideTheBoxManager::spot);
    f.add("cabbage", &WorldInsideTheBoxManager::cabbage);
    f.add("sheepPoops", &WorldInsideTheBoxManager::sheepPoops);
    f.add("vine", &WorldInsideTheBoxManager::vine);
    f.add("skys", &WorldInsideTheBoxManager::skys);
    f.add("foxs", &WorldInsideTheBoxManager::foxs);
}

void WorldInsideTheBoxManager::start() { CaptureInitial(); }

// Capture and reset --------------------------------------------------------------

namespace {

// A null object gives the default pose, so posesOf still yields one entry per slot and the indexes
// of both lists stay matched.
BoxPose poseOf(const Object* o) {
    BoxPose p;
    if (!o) return p;
    p.pos = o->localPosition();
    p.euler = o->localEuler();
    p.scale = o->localScale();
    p.active = o->activeSelf();
    p.flipX = mirrored(o);
    return p;
}

std::vector<BoxPose> posesOf(const std::vector<Object*>& v) {
    std::vector<BoxPose> out;
    for (Object* o : v) out.push_back(poseOf(o));
    return out;
}

struct Restore {
    bool flip = false, euler = false;
};

// Position and active state are put back for each object present, flip and angles only on request.
// Scale is left alone, so callers that need it set it themselves. Nothing happens before a
// capture, when the pose lists are empty.
void restore(const std::vector<Object*>& v, const std::vector<BoxPose>& poses, Restore r) {
    for (size_t i = 0; i < v.size() && i < poses.size(); ++i) {
        Object* o = v[i];
        if (!o) continue;
        o->setLocalPosition(poses[i].pos);
        if (r.euler) o->setLocalEuler(poses[i].euler);
        o->setActive(poses[i].active);
        if (r.flip) setMirrored(o, poses[i].flipX);
    }
}

}  // namespace

void WorldInsideTheBoxManager::CaptureInitial() {
    // Set before the copy below, so a reset returns to a hungry sheep whatever the field held.
    sheepState = "hungry";
    initSheeps = posesOf(sheeps);
    initSquirrels = posesOf(squirrels);
    initAcorns = posesOf(acorns);
    initSheepPoops = posesOf(sheepPoops);
    initOwls = posesOf(owls);
    initSkys = posesOf(skys);
    initFoxs = posesOf(foxs);
    initCloud = poseOf(cloud);
    initSun = poseOf(sun);
    initSheepState = sheepState;
    initSquirrelState = squirrelState;
    initCloudState = cloudState;
    initSunState = sunState;
    initAcornState = acornState;
}

void WorldInsideTheBoxManager::ResetPuzzle() {
    work = false;
    restore(sheeps, initSheeps, {true, false});
    sheepState = initSheepState;
    restore(squirrels, initSquirrels, {true, false});
    squirrelState = initSquirrelState;
    GameManager::ActiveOn(cloudImage);
    if (cloud) {
        cloud->setLocalPosition(initCloud.pos);
        cloud->setLocalScale(initCloud.scale);
        cloud->setActive(initCloud.active);
    }
    cloudState = initCloudState;
    if (sun) sun->setLocalPosition(initSun.pos);
    sunState = initSunState;
    GameManager::ActiveOff(shadow);
    restore(owls, initOwls, {});
    restore(acorns, initAcorns, {true, true});
    if (Object* a = at(acorns, 3)) a->setLocalScale({1, 1, 1});
    acornState = initAcornState;
    if (spot) spot->setLocalScale({1, 1, 1});
    GameManager::ActiveOff(spot);
    GameManager::ActiveOff(cabbage);
    restore(sheepPoops, initSheepPoops, {true, false});
    GameManager::ActiveOff(vine);
    restore(skys, initSkys, {});
    restore(foxs, initFoxs, {});
}

// The end-of-action rule and the sheep's cycle -------------------------------------

void WorldInsideTheBoxManager::WorkFalse() {
    const bool spotShown = spot && spot->activeSelf();
    if ((sheepState == "hungry" || sheepState == "be full") && spotShown) startRoutine(SheepEatSpot());
    else if (sheepState == "eat") startRoutine(SheepSleep());
    else if (sheepState == "sleep") startRoutine(SheepWakeUp());
    else work = false;
}

eng::Routine WorldInsideTheBoxManager::SheepEatSpot() {
    Object* sheep = at(sheeps, 0);
    Object* eating = at(sheeps, 1);
    Object* groundPoop = at(sheepPoops, 0);
    Object* headPoop = at(sheepPoops, 1);
    Object* eatingPoop = at(sheepPoops, 2);
    // A missing piece must still clear work, or the box world would go on refusing clicks.
    if (!sheep || !eating || !groundPoop || !headPoop || !eatingPoop || initSheepPoops.size() < 3) {
        work = false;
        co_return;
    }
    co_await eng::wait(0.5);

    const int poopOrder = groundPoop->sortOrder();
    // One below the sheep's order for the length of the walk; the old value is put back at the
    // end.
    setOrder(groundPoop, sheep->sortOrder() - 1);
    const Vec3 home = sheep->localPosition();
    const Vec3 p1 = initSheepPoops[1].pos, p2 = initSheepPoops[2].pos;
    setMirrored(sheep, true);
    setMirrored(headPoop, true);
    // Flipping a sprite doesn't move its local position, so x is negated by hand: 20 becomes -20.
    headPoop->setLocalPosition({-p1.x, p1.y, p1.z});
    Vec3 from = sheep->localPosition();
    // HopWalk takes an offset, so the fixed goal (-195, -416) has the current position subtracted:
    // from x = 105 the walk is -300.
    co_await eng::waitFor(startRoutine(HopWalk(this, sheep, -195 - from.x, -416 - from.y, 4, 75, 1.67f)));
    co_await eng::wait(0.5);

    eating->setLocalPosition(sheep->localPosition());
    setMirrored(eating, true);
    setMirrored(eatingPoop, true);
    eatingPoop->setLocalPosition({-p2.x, p2.y, p2.z});
    GameManager::ActiveOn(eating);
    GameManager::ActiveOff(sheep);
    co_await eng::wait(1.5);

    GameManager::ActiveOn(sheep);
    GameManager::ActiveOff(eating);
    // Hiding the spot also keeps WorkFalse from sending the sheep here again.
    GameManager::ActiveOff(spot);
    co_await eng::wait(0.5);

    setMirrored(sheep, false);
    setMirrored(headPoop, false);
    headPoop->setLocalPosition(p1);
    // Read afresh, so the way back ends at home even if the first walk stopped slightly off its
    // goal.
    from = sheep->localPosition();
    co_await eng::waitFor(startRoutine(HopWalk(this, sheep, home.x - from.x, home.y - from.y, 4, 75, 1.67f)));

    setOrder(groundPoop, poopOrder);
    eating->setLocalPosition(initSheeps[1].pos);
    setMirrored(eating, initSheeps[1].flipX);
    eatingPoop->setLocalPosition(p2);
    setMirrored(eatingPoop, initSheepPoops[2].flipX);
    // Cleared last, once the eating sprite and its poop are back in their starting places for the
    // next use.
    work = false;
}

eng::Routine WorldInsideTheBoxManager::SheepSleep() {
    sheepState = "sleep";
    Object* sheep = at(sheeps, 0);
    Object* groundPoop = at(sheepPoops, 0);
    if (!sheep || initSheeps.empty()) {
        work = false;
        co_return;
    }
    co_await eng::wait(0.5);

    setMirrored(sheep, true);
    GameManager::ActiveOn(sheep);
    GameManager::ActiveOff(at(sheeps, 1));
    GameManager::ActiveOff(cabbage);
    co_await eng::wait(0.5);

    // Only x is corrected, back to the starting column; y stays as it is. From -150 to a start of
    // 100 gives 250, walked in three hops.
    const float dx = initSheeps[0].pos.x - sheep->localPosition().x;
    co_await eng::waitFor(startRoutine(HopWalk(this, sheep, dx, 0, 3, 50, 1.25f)));
    co_await eng::wait(0.5);
    setMirrored(sheep, false);
    co_await eng::wait(1.0);

    AudioManager::Play(94);
    if (groundPoop) {
        groundPoop->setLocalScale({1, 1, 1});
        GameManager::ActiveOn(groundPoop);
    }
    co_await eng::wait(1.0);

    GameManager::ActiveOn(at(sheeps, 2));
    GameManager::ActiveOff(sheep);
    work = false;
}

eng::Routine WorldInsideTheBoxManager::SheepWakeUp() {
    co_await eng::wait(0.5);
    GameManager::ActiveOff(at(sheeps, 2));
    GameManager::ActiveOn(at(sheeps, 0));
    sheepState = "be full";
    const bool spotShown = spot && spot->activeSelf();
    const bool vineShown = vine && vine->activeSelf();
    // With the spot shown and no vine the sheep goes straight on to eat. work stays set in that
    // case, and SheepEatSpot clears it.
    if (!spotShown || vineShown) work = false;
    else startRoutine(SheepEatSpot());
}

}  // namespace game
