/*
 * Starts one animation or sound per component from start(), which only launches a routine and
 * returns. Moves, rotations and sounds pass their inherited settings to the shared sequences,
 * while scaling, fading and looped shaking have coroutines of their own. Those wait first, then
 * look up the hub and the target again before handing the work to a hub routine.
 */
#include "game/interaction/start/start_motion.h"

#include <cstdio>

#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

using namespace interaction;

// Passing *this copies just the MoveSettings part of the component, so later changes to its fields
// do not reach a move already waiting.
void StartMove::start() { startRoutine(DelayedMove(this, *this, moveX, moveY)); }

// The 0 means no sound, as this component has no sound field.
void StartRotate::start() { startRoutine(DelayedRotate(this, *this, 0)); }

void StartScaleChange::declare(eng::Fields<StartScaleChange>& f) {
    f.add("colliderOff", &StartScaleChange::colliderOff);
    f.add("schaleChangeObject", &StartScaleChange::schaleChangeObject);
    f.add("changeX", &StartScaleChange::changeX);
    f.add("changeY", &StartScaleChange::changeY);
    f.add("changeTime", &StartScaleChange::changeTime);
    f.add("delayTime", &StartScaleChange::delayTime);
}
void StartScaleChange::start() { startRoutine(Run()); }
// Unlike DelayedMove, this reads the component's own fields after the wait, so the values held at
// that moment are the ones used.
eng::Routine StartScaleChange::Run() {
    eng::ObjRef target(schaleChangeObject);
    if (colliderOff) GameManager::ColliderOff(target.get());
    co_await eng::wait(delayTime);
    GameManager* gm = GameManager::instance;
    if (!gm || !target) co_return;
    startRoutine(gm->ScaleChange(target.get(), changeX, changeY, changeTime));
    // ScaleChange is not given the colliderOff flag, so the area is restored here, as the scaling
    // begins. With a delay of 2 and a changeTime of 1 it is off for 2 seconds and on during the
    // last one.
    if (colliderOff) GameManager::ColliderOn(target.get());
}

void StartObjectFadeInOut::declare(eng::Fields<StartObjectFadeInOut>& f) {
    f.add("fadeOut", &StartObjectFadeInOut::fadeOut);
    f.add("colliderOff", &StartObjectFadeInOut::colliderOff);
    f.add("smoothStep", &StartObjectFadeInOut::smoothStep);
    f.add("fadeObject", &StartObjectFadeInOut::fadeObject);
    f.add("fadeTime", &StartObjectFadeInOut::fadeTime);
    f.add("sfxNumber", &StartObjectFadeInOut::sfxNumber, eng::FieldTag::Sound);
    f.add("delayTime", &StartObjectFadeInOut::delayTime);
}
void StartObjectFadeInOut::start() { startRoutine(Run()); }
eng::Routine StartObjectFadeInOut::Run() {
    eng::ObjRef target(fadeObject);
    if (colliderOff) GameManager::ColliderOff(target.get());
    co_await eng::wait(delayTime);
    GameManager* gm = GameManager::instance;
    // Leaving here also skips the sound and the log line, so neither announces a fade that does
    // not happen.
    if (!gm || !target) co_return;
    AudioManager::PlayIfSet(sfxNumber);
    Object* o = target.get();
    char seconds[32];
    // The %g format keeps the log short: 1.5 prints as 1.5 and 2 as 2, without trailing zeros.
    std::snprintf(seconds, sizeof seconds, "%g", double(fadeTime));
    eng::log::info("object " + o->path() + (fadeOut ? " fades out" : " fades in") + " over " + seconds + " s" +
                   (smoothStep ? ", smooth step" : ""));
    // The two flags choose one of four hub fades; the last branch, with neither set, is the linear
    // fade in.
    if (fadeOut && smoothStep) startRoutine(gm->ObjectFadeOut_SmoothStep(o, fadeTime, colliderOff));
    else if (fadeOut) startRoutine(gm->ObjectFadeOut(o, fadeTime, colliderOff));
    else if (smoothStep) startRoutine(gm->ObjectFadeIn_SmoothStep(o, fadeTime, colliderOff));
    else startRoutine(gm->ObjectFadeIn(o, fadeTime, colliderOff));
}

void StartSFX::start() { startRoutine(LockedSound(*this)); }

void StartShake::declare(eng::Fields<StartShake>& f) {
    f.add("loop", &StartShake::loop);
    f.add("shakeObject", &StartShake::shakeObject);
    f.add("shakeX", &StartShake::shakeX);
    f.add("shakeY", &StartShake::shakeY);
    f.add("shakeCycle", &StartShake::shakeCycle);
    f.add("shakeTime", &StartShake::shakeTime);
}

void StartShake::start() {
    GameManager* gm = GameManager::instance;
    // Checked before either path, since the single shake calls the hub directly and has no
    // coroutine to check for it.
    if (!gm || !shakeObject) return;
    if (loop) startRoutine(Loop());
    else startRoutine(gm->StartShake(shakeObject, shakeX, shakeY, shakeCycle, shakeTime));
}

// Runs shakes back to back until the hub or the target is gone; both are looked up afresh on each
// round because a whole shake passes in between.
eng::Routine StartShake::Loop() {
    eng::ObjRef target(shakeObject);
    for (;;) {
        GameManager* gm = GameManager::instance;
        if (!gm || !target) co_return;
        // The id is kept so that the end of the round can tell whether this shake is still running
        // after shakeTime and wait for its last step.
        eng::RoutineId shake = startRoutine(gm->StartShake(target.get(), shakeX, shakeY, shakeCycle, shakeTime));
        co_await eng::wait(shakeTime);
        // The shake puts the object back on its last step; the next one
        // starts from there, never from a shaken position.
        if (scene().routines().alive(shake)) co_await eng::waitFor(shake);
    }
}

}  // namespace game
