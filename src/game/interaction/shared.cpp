/*
 * Applies the hub's switches to whole lists and runs the delayed sequences as coroutines. A
 * sequence switches the click area off before its first wait, then hands the motion to a hub
 * routine started on the owner without waiting for it, so DelayedMove and DelayedRotate end as
 * soon as the motion has begun. Objects needed after a wait are held through ObjRef, because they
 * may be gone by then.
 */
#include "game/interaction/shared.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game::interaction {

using eng::ObjRef;

void showAll(const std::vector<eng::Object*>& objects) {
    for (eng::Object* o : objects) GameManager::ActiveOn(o);
}
void hideAll(const std::vector<eng::Object*>& objects) {
    for (eng::Object* o : objects) GameManager::ActiveOff(o);
}
void collidersOn(const std::vector<eng::Object*>& objects) {
    for (eng::Object* o : objects) GameManager::ColliderOn(o);
}
void collidersOff(const std::vector<eng::Object*>& objects) {
    for (eng::Object* o : objects) GameManager::ColliderOff(o);
}

// The settings come by value so that the coroutine keeps its own copy across the wait. The
// distance is passed apart from them, so x and y count here and s.moveX and s.moveY are not read.
eng::Routine DelayedMove(eng::Component* owner, MoveSettings s, float x, float y) {
    ObjRef target(s.moveObject);
    if (s.colliderOff) GameManager::ColliderOff(target.get());
    co_await eng::wait(s.delayTime);
    GameManager* gm = GameManager::instance;
    if (!gm || !target) co_return;
    // With both curve flags set, smooth step wins; with neither, the plain move runs. The hub's
    // routine also receives colliderOff.
    if (s.move_SmoothStep) owner->startRoutine(gm->Move_SmoothStep(target.get(), x, y, s.moveTime, s.colliderOff));
    else if (s.move_SpeedUp) owner->startRoutine(gm->Move_SpeedUp(target.get(), x, y, s.moveTime, s.colliderOff));
    else owner->startRoutine(gm->Move(target.get(), x, y, s.moveTime, s.colliderOff));
}

eng::Routine DelayedRotate(eng::Component* owner, RotateSettings s, int sfx) {
    ObjRef target(s.rotateObject);
    if (s.colliderOff) GameManager::ColliderOff(target.get());
    co_await eng::wait(s.delayTime);
    GameManager* gm = GameManager::instance;
    if (!gm || !target) co_return;
    if (s.rotate_SmoothStep)
        owner->startRoutine(gm->Rotate_SmoothStep(target.get(), s.rotateX, s.rotateY, s.rotateZ, s.rotateTime, s.colliderOff));
    else
        owner->startRoutine(gm->Rotate(target.get(), s.rotateX, s.rotateY, s.rotateZ, s.rotateTime, s.colliderOff));
    // Sounds as the rotation starts, not when it ends, and not at all if the target vanished
    // during the delay.
    AudioManager::PlayIfSet(sfx);
}

eng::Routine LockedSound(LockedSoundSettings s) {
    ObjRef locked(s.colliderOffObject);
    if (s.colliderOff) GameManager::ColliderOff(locked.get());
    co_await eng::wait(s.delayTime);
    AudioManager::Play(s.sfxNumber);
    double length = AudioManager::instance ? AudioManager::instance->sfxLength(s.sfxNumber) : 0;
    // A sound of 3 seconds with colliderOffTimeControl 0.5 gives the click area back after 2.5
    // seconds, just before the sound ends; a negative control would hold it longer.
    co_await eng::wait(length - s.colliderOffTimeControl);
    if (s.colliderOff) GameManager::ColliderOn(locked.get());
}

}  // namespace game::interaction
