/*
 * Switches music, click areas and objects once, from a coroutine that start() launches. What sets
 * the components apart is which side of the delay each switch stands on: the paired collider types
 * act both before and after it, the others only after it. Lists and numbers are read from the
 * component when they are used, not copied at the start.
 */
#include "game/interaction/start/start_switches.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/interaction/shared.h"

namespace game {

using namespace interaction;

void StartBGM::declare(eng::Fields<StartBGM>& f) {
    f.add("bgmNumber", &StartBGM::bgmNumber, eng::FieldTag::Music);
    f.add("delayTime", &StartBGM::delayTime);
}
void StartBGM::start() { startRoutine(Run()); }
eng::Routine StartBGM::Run() {
    co_await eng::wait(delayTime);
    // The audio manager is looked up after the delay, when the music is due. The number is passed
    // on even if it is 0, unlike the sounds that go through PlayIfSet.
    if (AudioManager::instance) AudioManager::instance->BGMPlay(bgmNumber);
}

void StartColliderOff::declare(eng::Fields<StartColliderOff>& f) {
    f.add("colliderOffObjects", &StartColliderOff::colliderOffObjects);
    f.add("delayTime", &StartColliderOff::delayTime);
}
void StartColliderOff::start() { startRoutine(Run()); }
eng::Routine StartColliderOff::Run() {
    co_await eng::wait(delayTime);
    collidersOff(colliderOffObjects);
}

void StartColliderOff_On::declare(eng::Fields<StartColliderOff_On>& f) {
    f.add("colliderObjects", &StartColliderOff_On::colliderObjects);
    f.add("delayTime", &StartColliderOff_On::delayTime);
}
void StartColliderOff_On::start() { startRoutine(Run()); }
// The first switch comes before any wait, so the areas are closed from the start of the routine.
eng::Routine StartColliderOff_On::Run() {
    collidersOff(colliderObjects);
    co_await eng::wait(delayTime);
    // Nothing remembers the earlier state: an area that was already off before this component
    // started ends up on as well.
    collidersOn(colliderObjects);
}

void StartColliderOn::declare(eng::Fields<StartColliderOn>& f) {
    f.add("colliderOnObjects", &StartColliderOn::colliderOnObjects);
    f.add("delayTime", &StartColliderOn::delayTime);
}
void StartColliderOn::start() { startRoutine(Run()); }
eng::Routine StartColliderOn::Run() {
    co_await eng::wait(delayTime);
    collidersOn(colliderOnObjects);
}

void StartColliderOn_Off::declare(eng::Fields<StartColliderOn_Off>& f) {
    f.add("colliderObjects", &StartColliderOn_Off::colliderObjects);
    f.add("delayTime", &StartColliderOn_Off::delayTime);
}
void StartColliderOn_Off::start() { startRoutine(Run()); }
// The mirror of StartColliderOff_On, with the same consequence: each listed area ends up off,
// whatever it was before.
eng::Routine StartColliderOn_Off::Run() {
    collidersOn(colliderObjects);
    co_await eng::wait(delayTime);
    collidersOff(colliderObjects);
}

void StartObjectChange::declare(eng::Fields<StartObjectChange>& f) {
    f.add("changeObject", &StartObjectChange::changeObject, eng::FieldTag::Switched);
    f.add("sfxNumber", &StartObjectChange::sfxNumber, eng::FieldTag::Sound);
    f.add("delayTime", &StartObjectChange::delayTime);
}
void StartObjectChange::start() { startRoutine(Run()); }
eng::Routine StartObjectChange::Run() {
    co_await eng::wait(delayTime);
    AudioManager::PlayIfSet(sfxNumber);
    GameManager::ActiveOn(changeObject);
    // Hiding its own object comes last, after the sound and the replacement, so no step of this
    // routine still has to run on a hidden object.
    GameManager::ActiveOff(&object());
}

void StartObjectOnOff::declare(eng::Fields<StartObjectOnOff>& f) {
    f.add("onObjects", &StartObjectOnOff::onObjects, eng::FieldTag::Switched);
    f.add("offObjects", &StartObjectOnOff::offObjects, eng::FieldTag::Switched);
    f.add("delayTime", &StartObjectOnOff::delayTime);
}
void StartObjectOnOff::start() { startRoutine(Run()); }
eng::Routine StartObjectOnOff::Run() {
    co_await eng::wait(delayTime);
    // Hiding comes before showing, so an object named in both lists ends up shown. Swapping the
    // two lines would leave it hidden.
    hideAll(offObjects);
    showAll(onObjects);
}

}  // namespace game
