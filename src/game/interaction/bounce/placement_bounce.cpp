/*
 * Plays a drop, a rebound and a second drop as three timed moves that run as routines of their
 * own. Each Bounce() starts a move, waits out its duration and only then starts the next, so the
 * moves never overlap by design of the timing. The final height is written directly at the end,
 * and with colliderOff set the collider stays off until then.
 */
#include "game/interaction/bounce/placement_bounce.h"

#include "game/core/game_manager.h"

namespace game {

namespace {
void setLocalY(eng::Object* o, float y) {
    eng::Vec3 p = o->localPosition();
    p.y = y;
    o->setLocalPosition(p);
}
}  // namespace

void PlacementBounce::declare(eng::Fields<PlacementBounce>& f) {
    f.add("colliderOff", &PlacementBounce::colliderOff);
    f.add("bounceObject", &PlacementBounce::bounceObject);
    f.add("bounceY", &PlacementBounce::bounceY);
    f.add("bounceTime", &PlacementBounce::bounceTime);
}

void PlacementBounce::start() { startRoutine(Bounce()); }

eng::Routine PlacementBounce::Bounce() {
    GameManager* gm = GameManager::instance;
    eng::ObjRef target(bounceObject);
    // Leaving before the lift matters: without a GameManager nothing could bring the object down
    // again, so it stays at its scene height.
    if (!gm || !target) co_return;
    const float T = bounceTime, H = bounceY;
    const float sceneY = object().localPosition().y;
    if (colliderOff) GameManager::ColliderOff(target.get());
    setLocalY(&object(), sceneY + H);
    // Where the bounce lands: the scene position when it bounces itself.
    const float landY = target.get() == &object() ? sceneY : target.get()->localPosition().y - H;
    // With H = 100 and T = 0.3 the target falls 100 in 0.3 s, rises 25 in 0.15 s and falls 25 in
    // 0.15 s, 0.6 s in all.
    startRoutine(gm->Move_SpeedUp(target.get(), 0, -H, T));
    co_await eng::wait(T);
    // The target can disappear during a wait, so it is tested again after each one before it is
    // used.
    if (!target) co_return;
    startRoutine(gm->Move(target.get(), 0, H * 0.25f, T * 0.5f));
    co_await eng::wait(T * 0.5f);
    if (!target) co_return;
    startRoutine(gm->Move_SpeedUp(target.get(), 0, -H * 0.25f, T * 0.5f));
    co_await eng::wait(T * 0.5f);
    if (!target) co_return;
    setLocalY(target.get(), landY);  // no rounding drift from the four moves
    if (colliderOff) GameManager::ColliderOn(target.get());
}

void PlacementBounceCustom::declare(eng::Fields<PlacementBounceCustom>& f) {
    f.add("colliderOff", &PlacementBounceCustom::colliderOff);
    f.add("bounceY1", &PlacementBounceCustom::bounceY1);
    f.add("bounceY2", &PlacementBounceCustom::bounceY2);
    f.add("bounceTime1", &PlacementBounceCustom::bounceTime1);
    f.add("bounceTime2", &PlacementBounceCustom::bounceTime2);
}

void PlacementBounceCustom::start() { startRoutine(Bounce()); }

eng::Routine PlacementBounceCustom::Bounce() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    Object* self = &object();
    // Must be read before the lift below, since it is the height restored at the end.
    const float sceneY = self->localPosition().y;
    if (colliderOff) GameManager::ColliderOff(self);
    setLocalY(self, sceneY + bounceY1);
    startRoutine(gm->Move_SpeedUp(self, 0, -bounceY1, bounceTime1));
    co_await eng::wait(bounceTime1);
    // bounceTime2 covers the rise and the second fall separately, so the whole bounce takes
    // bounceTime1 + 2 × bounceTime2: 0.3 and 0.1 give 0.5 s.
    startRoutine(gm->Move(self, 0, bounceY2, bounceTime2));
    co_await eng::wait(bounceTime2);
    startRoutine(gm->Move_SpeedUp(self, 0, -bounceY2, bounceTime2));
    co_await eng::wait(bounceTime2);
    setLocalY(self, sceneY);
    if (colliderOff) GameManager::ColliderOn(self);
}

}  // namespace game
