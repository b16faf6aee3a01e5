/*
 * Lets the windmill blow the cloud between its own place and the sun's, and lets the cloud rain
 * itself away. The first move to the right also sends a waiting owl down to take the squirrel,
 * which may make it drop the acorn. Rain from the left place then turns a dropped acorn into the
 * spot that the poop needs. These steps meet in the manager's cloudState, squirrelState and
 * acornState and in which objects are active, while its work flag is held for the length of each
 * routine.
 */
#include "game/exhibits/boxworld/box_world_weather.h"

#include "engine/audio.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/exhibits/boxworld/box_world_manager.h"

namespace game {

using eng::Object;
using eng::Vec3;
using namespace boxworld;

// Windmill --------------------------------------------------------------------------

void WorldInsideTheBoxWindmill::declare(eng::Fields<WorldInsideTheBoxWindmill>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxWindmill::worldInsideTheBoxManager);
    f.add("nowPosition", &WorldInsideTheBoxWindmill::nowPosition, eng::FieldTag::View);
    f.add("left", &WorldInsideTheBoxWindmill::left);
    f.add("right", &WorldInsideTheBoxWindmill::right);
    f.add("sails", &WorldInsideTheBoxWindmill::sails);
    f.add("totalDuration", &WorldInsideTheBoxWindmill::totalDuration);
    f.add("totalRevolutions", &WorldInsideTheBoxWindmill::totalRevolutions);
    f.add("cloud", &WorldInsideTheBoxWindmill::cloud);
    f.add("shadowTime", &WorldInsideTheBoxWindmill::shadowTime);
}

WorldInsideTheBoxManager* WorldInsideTheBoxWindmill::manager() const { return managerOf(worldInsideTheBoxManager); }

// Records the two resting places while the scene is untouched. The right one is the sun's
// position, so it has to be read before nightfall moves the sun.
void WorldInsideTheBoxWindmill::start() {
    if (cloud) cloudLeftPos = cloud->localPosition();
    if (WorldInsideTheBoxManager* m = manager(); m && m->sun) cloudRightPos = m->sun->localPosition();
}

void WorldInsideTheBoxWindmill::onPointerClick(const eng::PointerEvent&) {
    WorldInsideTheBoxManager* m = manager();
    if (!ready(m, nowPosition)) return;
    // A windmill blows the cloud away from its own side, so it just spins if the cloud is gone or
    // already across. When the cloud does move, that routine holds the work flag and the sails
    // turn beside it without touching it.
    const bool cloudGone = !m->cloudImage || !m->cloudImage->activeSelf();
    const bool owlWaiting = at(m->owls, 0) && m->owls[0]->activeSelf();
    if (left) {
        if (cloudGone || m->cloudState == "right") {
            startRoutine(TurningWindmillWork());
        } else if (m->cloudState == "left") {
            startRoutine(MoveCloudRight(owlWaiting));
            startRoutine(TurningWindmill());
        }
    } else if (right) {
        if (cloudGone || m->cloudState == "left") {
            startRoutine(TurningWindmillWork());
        } else if (m->cloudState == "right") {
            startRoutine(MoveCloudLeft());
            startRoutine(TurningWindmill());
        }
    }
}

eng::Routine WorldInsideTheBoxWindmill::TurningWindmill() {
    const size_t len = sails.size();
    if (len == 0) co_return;
    const int steps = int(len) * totalRevolutions;
    // Four sails and three revolutions make 12 steps, so a totalDuration of 2 gives about 0.17
    // seconds per sail.
    const float delay = steps > 0 ? totalDuration / float(steps) : 0;
    size_t idx = 0;
    for (int s = 0; s < steps; ++s) {
        GameManager::ActiveOff(sails[idx]);
        idx = (idx + 1) % len;
        GameManager::ActiveOn(sails[idx]);
        co_await eng::wait(delay);
    }
    // Leaves the first sail showing alone, which is also the state the next spin starts from.
    for (size_t i = 0; i < len; ++i) {
        if (i == 0) GameManager::ActiveOn(sails[i]);
        else GameManager::ActiveOff(sails[i]);
    }
}

eng::Routine WorldInsideTheBoxWindmill::TurningWindmillWork() {
    WorldInsideTheBoxManager* m = manager();
    m->work = true;
    co_await eng::waitFor(startRoutine(TurningWindmill()));
    m->WorkFalse();
}

eng::Routine WorldInsideTheBoxWindmill::MoveCloudRight(bool flyOwl) {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = manager();
    m->cloudState = "right";
    m->work = true;
    if (cloud) {
        const Vec3 p = cloud->localPosition();
        startRoutine(gm->Move_SmoothStep(cloud, cloudRightPos.x - p.x, cloudRightPos.y - p.y, totalDuration));
        startRoutine(gm->ScaleChange_SmoothStep(cloud, -0.2f, -0.2f, totalDuration));
    }
    // Delays the shadow so that its fade ends together with the move: for a duration of 2 and a
    // shadowTime of 0.5 it starts at 1.5. This expects shadowTime to be no longer than
    // totalDuration.
    co_await eng::wait(totalDuration - shadowTime);

    setWhite(m->shadow, 0);
    GameManager::ActiveOn(m->shadow);
    if (m->shadow) startRoutine(gm->ObjectFadeIn(m->shadow, shadowTime));
    co_await eng::wait(shadowTime);

    if (cloud) {
        // The moves above are relative, so exact end values are set here to keep errors from
        // building up over repeated trips. The scale is 1 - 0.2 = 0.8.
        cloud->setLocalPosition(cloudRightPos);
        cloud->setLocalScale({0.8f, 0.8f, 1});
    }
    if (!flyOwl) {
        m->WorkFalse();
        co_return;
    }
    co_await eng::wait(0.5);

    // The owl flies down to the squirrel, alive or dead.
    Object* owl = at(m->owls, 1);
    Object* squirrel = at(m->squirrels, 0);
    Object* dead = at(m->squirrels, 1);
    GameManager::ActiveOn(owl);
    GameManager::ActiveOff(at(m->owls, 0));
    const bool wasDead = m->squirrelState == "die";
    // The owl stops above its prey with an x offset that depends on the way the prey faces. A live
    // squirrel at (100, -300) gives (107, -102) when mirrored and (41, -102) when not; a dead one
    // uses the fixed height -538.
    Vec3 target{};
    if (wasDead && dead) target = {dead->localPosition().x + (mirrored(dead) ? -30.0f : -14.0f), -538, 0};
    else if (squirrel)
        target = {squirrel->localPosition().x + (mirrored(squirrel) ? 7.0f : -59.0f), squirrel->localPosition().y + 198, 0};
    if (owl) {
        const Vec3 p = owl->localPosition();
        startRoutine(gm->Move(owl, target.x - p.x, target.y - p.y, 0.5f));
    }
    co_await eng::wait(0.5);

    // Move() takes an offset, so the fixed goal (-740, 1280) is turned into one from wherever the
    // owl is: from (107, -102) it is (-847, 1382).
    auto flyOff = [&] {
        if (!owl) return;
        const Vec3 p = owl->localPosition();
        startRoutine(gm->Move(owl, -740 - p.x, 1280 - p.y, 1));
    };
    if (wasDead) {
        // The owl carries the dead squirrel off and stays in the sky.
        Object* carried = at(m->squirrels, 2);
        const bool mir = mirrored(dead);
        if (carried) {
            setMirrored(carried, mir);
            const Vec3 c = carried->localPosition();
            // These are the owl's own x offsets from the dead squirrel with the sign reversed, so
            // the carried one appears exactly where the dead one lay. A change to either pair
            // needs the same change in the other.
            carried->setLocalPosition({mir ? 30.0f : 14.0f, c.y, c.z});
            const Vec3 e = carried->localEuler();
            carried->setLocalEuler({e.x, e.y, mir ? -45.0f : 45.0f});
        }
        GameManager::ActiveOn(carried);
        GameManager::ActiveOff(dead);
        flyOff();
        co_await eng::wait(1.0);
        m->WorkFalse();
        co_return;
    }

    // From here on the acorn's click handler treats the way down as free.
    m->squirrelState = "hijacking";
    const bool mir = mirrored(squirrel);
    Object* robbed = at(m->squirrels, 3);
    setMirrored(robbed, mir);
    if (robbed) {
        const Vec3 r = robbed->localPosition();
        // Reverses the 7 and -59 used for the owl's target, so the swap does not shift the
        // squirrel.
        robbed->setLocalPosition({mir ? -7.0f : 59.0f, r.y, r.z});
    }
    const bool carriedAcorn = m->acornState == "squirrel acorn";
    if (carriedAcorn) {
        if (Object* clawed = at(m->acorns, 2)) {
            const Vec3 a = clawed->localPosition();
            // Same offset and tilt that FlipSquirrelAcorn() gives the acorn in the paws.
            clawed->setLocalPosition({mir ? 83.4f : -83.4f, a.y, a.z});
            const Vec3 e = clawed->localEuler();
            clawed->setLocalEuler({e.x, e.y, mir ? -40.0f : 40.0f});
        }
        GameManager::ActiveOn(at(m->acorns, 2));
    }
    GameManager::ActiveOn(robbed);
    GameManager::ActiveOff(squirrel);
    flyOff();
    if (carriedAcorn) startRoutine(DropAcorn(mir));
    // Also covers DropAcorn(), which takes at most 0.471 + 0.35 = 0.821 seconds, so the acorn has
    // landed before the owl is hidden and the work flag released.
    co_await eng::wait(1.0);
    GameManager::ActiveOff(owl);
    m->WorkFalse();
}

eng::Routine WorldInsideTheBoxWindmill::DropAcorn(bool m) {
    WorldInsideTheBoxManager* mgr = manager();
    GameManager* gm = GameManager::instance;
    // The argument is the squirrel's mirroring; it selects both this delay into the owl's flight
    // and the length of the fall.
    co_await eng::wait(m ? 0.471 : 0.205);
    Object* clawed = at(mgr->acorns, 2);
    Object* ground = at(mgr->acorns, 3);
    Object* owl = at(mgr->owls, 1);
    if (!ground) co_return;
    setMirrored(ground, mirrored(clawed));
    const float owlY = owl ? owl->localPosition().y : 0;
    // Starts 232.6 below the owl's current height, so an owl at 400 lets go at 167.4. With x
    // already at 37, the move below is straight down.
    ground->setLocalPosition({37, owlY - 232.6f, ground->localPosition().z});
    if (clawed) ground->setLocalEuler(clawed->localEuler());
    GameManager::ActiveOff(clawed);
    GameManager::ActiveOn(ground);
    const float fall = m ? 0.35f : 0.0634f;
    const Vec3 p = ground->localPosition();
    startRoutine(gm->Move(ground, 37 - p.x, -517.5f - p.y, fall));
    co_await eng::wait(fall);
    AudioManager::Play(58);
    ground->setLocalPosition({37, -517.5f, 0});
}

eng::Routine WorldInsideTheBoxWindmill::MoveCloudLeft() {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = manager();
    m->cloudState = "left";
    m->work = true;
    if (cloud) {
        const Vec3 p = cloud->localPosition();
        startRoutine(gm->Move_SmoothStep(cloud, cloudLeftPos.x - p.x, cloudLeftPos.y - p.y, totalDuration));
        startRoutine(gm->ScaleChange_SmoothStep(cloud, 0.2f, 0.2f, totalDuration));
    }
    // The fade-out needs a fully visible shadow to start from. Unlike the trip to the right, the
    // fade runs at the start of the move, so the shadow goes as the cloud leaves.
    setWhite(m->shadow, 1);
    if (m->shadow) startRoutine(gm->ObjectFadeOut_SmoothStep(m->shadow, shadowTime));
    co_await eng::wait(totalDuration);
    GameManager::ActiveOff(m->shadow);
    if (cloud) {
        cloud->setLocalPosition(cloudLeftPos);
        cloud->setLocalScale({1, 1, 1});
    }
    m->WorkFalse();
}

// Cloud -----------------------------------------------------------------------------

void WorldInsideTheBoxCloud::declare(eng::Fields<WorldInsideTheBoxCloud>& f) {
    f.add("worldInsideTheBoxManager", &WorldInsideTheBoxCloud::worldInsideTheBoxManager);
    f.add("nowPosition", &WorldInsideTheBoxCloud::nowPosition, eng::FieldTag::View);
    f.add("cloud", &WorldInsideTheBoxCloud::cloud);
    f.add("rains", &WorldInsideTheBoxCloud::rains);
    f.add("totalDuration", &WorldInsideTheBoxCloud::totalDuration);
    f.add("totalRevolutions", &WorldInsideTheBoxCloud::totalRevolutions);
    f.add("sfxClip", &WorldInsideTheBoxCloud::sfxClip);
}

void WorldInsideTheBoxCloud::onPointerClick(const eng::PointerEvent&) {
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    if (!ready(m, nowPosition) || !cloud || !cloud->activeSelf()) return;
    if (m->cloudState != "left" && m->cloudState != "right") return;
    if (!sfxClip.empty() && AudioManager::instance)
        AudioManager::instance->SFXPlay(eng::Audio::global().clip(sfxClip, false));
    // The rain images get a different drawing order for each of the cloud's two places.
    const int order = m->cloudState == "left" ? 6 : 3;
    for (Object* r : rains) setOrder(r, order);
    Object* dropped = at(m->acorns, 3);
    // The acorn is soaked if the owl's drop has left it on the ground and the cloud is back on the
    // left.
    const bool soak = m->cloudState == "left" && dropped && dropped->activeSelf();
    startRoutine(Raining(soak));
}

eng::Routine WorldInsideTheBoxCloud::Raining(bool growSpot) {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    m->work = true;
    // Shrinks the acorn over the same totalDuration as the rain, so the spot can start growing
    // when it is gone.
    if (growSpot) startRoutine(RidAcorn());
    const size_t len = rains.size();
    const int steps = int(len) * totalRevolutions;
    const float delay = steps > 0 ? totalDuration / float(steps) : 0;
    Object* prev = nullptr;
    for (int s = 0; s < steps; ++s) {
        GameManager::ActiveOff(prev);
        // The modulo is reached only when steps is above zero, which means rains is not empty.
        // Each pass hides the last image before showing the next.
        prev = rains[size_t(s) % len];
        GameManager::ActiveOn(prev);
        co_await eng::wait(delay);
    }
    for (Object* r : rains) GameManager::ActiveOff(r);
    startRoutine(gm->ObjectFadeOut_SmoothStep(cloud, 2));
    if (m->shadow && m->shadow->activeSelf()) startRoutine(gm->ObjectFadeOut_SmoothStep(m->shadow, 2));
    if (growSpot && m->spot) {
        // Keeps the spot's own size as the goal, then grows it from zero to that size within the 2
        // second wait below.
        const Vec3 s = m->spot->localScale();
        m->spot->setLocalScale({0, 0, 1});
        GameManager::ActiveOn(m->spot);
        startRoutine(gm->ScaleChange(m->spot, s.x, s.y, 2));
    }
    co_await eng::wait(2.0);

    GameManager::ActiveOff(cloud);
    GameManager::ActiveOff(m->shadow);
    // Restored while hidden, so the cloud is visible and the shadow clear the next time they are
    // switched on.
    setWhite(cloud, 1);
    setWhite(m->shadow, 0);
    m->WorkFalse();
    // Done last, as this object runs the routine. After a soaking rain it stays active.
    if (!growSpot) GameManager::ActiveOff(&object());
}

eng::Routine WorldInsideTheBoxCloud::RidAcorn() {
    GameManager* gm = GameManager::instance;
    WorldInsideTheBoxManager* m = managerOf(worldInsideTheBoxManager);
    Object* dropped = at(m->acorns, 3);
    if (!dropped) co_return;
    const Vec3 s = dropped->localScale();
    // Subtracting its own scale brings the acorn to zero at any size. Once it is inactive, a click
    // on the cloud no longer counts as soaking.
    startRoutine(gm->ScaleChange(dropped, -s.x, -s.y, totalDuration));
    co_await eng::wait(totalDuration);
    GameManager::ActiveOff(dropped);
}

}  // namespace game
