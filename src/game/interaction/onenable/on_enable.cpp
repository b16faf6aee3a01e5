/*
 * Delays a small action after a component is enabled: onEnable starts the class's Run routine,
 * which waits delayTime and then switches a collider, starts a fade or switches lists of objects.
 * The off-then-on variant differs in that it acts once before the wait and once after it. The
 * classes share no state with each other, and the targets come from the declared fields.
 */
#include "game/interaction/onenable/on_enable.h"

#include "game/core/game_manager.h"
#include "game/interaction/shared.h"

namespace game {

using namespace interaction;

void OnEnableColliderOff::declare(eng::Fields<OnEnableColliderOff>& f) {
    f.add("colliderObject", &OnEnableColliderOff::colliderObject);
    f.add("delayTime", &OnEnableColliderOff::delayTime);
}
void OnEnableColliderOff::onEnable() { startRoutine(Run()); }
eng::Routine OnEnableColliderOff::Run() {
    co_await eng::wait(delayTime);
    GameManager::ColliderOff(colliderObject);
}

void OnEnableColliderOff_On::declare(eng::Fields<OnEnableColliderOff_On>& f) {
    f.add("colliderObject", &OnEnableColliderOff_On::colliderObject);
    f.add("delayTime", &OnEnableColliderOff_On::delayTime);
}
void OnEnableColliderOff_On::onEnable() { startRoutine(Run()); }
eng::Routine OnEnableColliderOff_On::Run() {
    // Off comes before the wait, so delayTime is the length of the pause in clicks, not a delay
    // before it: a delayTime of 2 gives off, a wait of 2, then on.
    GameManager::ColliderOff(colliderObject);
    co_await eng::wait(delayTime);
    GameManager::ColliderOn(colliderObject);
}

void OnEnableColliderOn::declare(eng::Fields<OnEnableColliderOn>& f) {
    f.add("colliderObject", &OnEnableColliderOn::colliderObject);
    f.add("delayTime", &OnEnableColliderOn::delayTime);
}
void OnEnableColliderOn::onEnable() { startRoutine(Run()); }
eng::Routine OnEnableColliderOn::Run() {
    co_await eng::wait(delayTime);
    GameManager::ColliderOn(colliderObject);
}

void OnEnableObjectFadeInOut::declare(eng::Fields<OnEnableObjectFadeInOut>& f) {
    f.add("fadeIn", &OnEnableObjectFadeInOut::fadeIn);
    f.add("fadeOut", &OnEnableObjectFadeInOut::fadeOut);
    f.add("fadeOut_SmoothStep", &OnEnableObjectFadeInOut::fadeOut_SmoothStep);
    f.add("fadeObject", &OnEnableObjectFadeInOut::fadeObject);
    f.add("fadeTime", &OnEnableObjectFadeInOut::fadeTime);
    f.add("delayTime", &OnEnableObjectFadeInOut::delayTime);
}
void OnEnableObjectFadeInOut::onEnable() { startRoutine(Run()); }
eng::Routine OnEnableObjectFadeInOut::Run() {
    co_await eng::wait(delayTime);
    GameManager* gm = GameManager::instance;
    // The manager is looked up after the wait, so the one used is the one present when the fade
    // begins. Without it, or without a fadeObject, the routine ends with nothing changed.
    if (!gm || !fadeObject) co_return;
    // At most one fade starts: with fadeIn and fadeOut both true the object fades in, and with no
    // flag set it is left as it is. The fade is a routine of its own, so Run finishes without
    // waiting for fadeTime.
    if (fadeIn) startRoutine(gm->ObjectFadeIn(fadeObject, fadeTime));
    else if (fadeOut) startRoutine(gm->ObjectFadeOut(fadeObject, fadeTime));
    else if (fadeOut_SmoothStep) startRoutine(gm->ObjectFadeOut_SmoothStep(fadeObject, fadeTime));
}

void OnEnableObjectOnOff::declare(eng::Fields<OnEnableObjectOnOff>& f) {
    f.add("onObjects", &OnEnableObjectOnOff::onObjects, eng::FieldTag::Switched);
    f.add("offObjects", &OnEnableObjectOnOff::offObjects, eng::FieldTag::Switched);
    f.add("delayTime", &OnEnableObjectOnOff::delayTime);
}
void OnEnableObjectOnOff::onEnable() { startRoutine(Run()); }
eng::Routine OnEnableObjectOnOff::Run() {
    co_await eng::wait(delayTime);
    // Showing comes first, so an object listed in both vectors ends up hidden.
    showAll(onObjects);
    hideAll(offObjects);
}

}  // namespace game
