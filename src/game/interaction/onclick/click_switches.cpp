/*
 * Switches lists of objects on pointer events, either for the length of a press or, on a click, in
 * one sequence after a delay.
 */
#include "game/interaction/onclick/click_switches.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/interaction/shared.h"

namespace game {

using namespace interaction;

void OnClickObjectDownOnUpOff::onPointerDown(const eng::PointerEvent&) { showAll(onObjects); }
void OnClickObjectDownOnUpOff::onPointerUp(const eng::PointerEvent&) { hideAll(onObjects); }

void OnClickObjectOnOff::declare(eng::Fields<OnClickObjectOnOff>& f) {
    f.add("activeOnObjects", &OnClickObjectOnOff::activeOnObjects, eng::FieldTag::Switched);
    f.add("activeOffObjects", &OnClickObjectOnOff::activeOffObjects, eng::FieldTag::Switched);
    f.add("colliderOnObjects", &OnClickObjectOnOff::colliderOnObjects);
    f.add("colliderOffObjects", &OnClickObjectOnOff::colliderOffObjects);
    f.add("transparencyOnObjects", &OnClickObjectOnOff::transparencyOnObjects);
    f.add("transparencyOffObjects", &OnClickObjectOnOff::transparencyOffObjects);
    f.add("sfxNumber", &OnClickObjectOnOff::sfxNumber, eng::FieldTag::Sound);
    f.add("delayTime", &OnClickObjectOnOff::delayTime);
}

eng::Routine OnClickObjectOnOff::Switch() {
    // Each click starts its own Switch(), so further clicks during the delay repeat the whole
    // sequence, sound included.
    co_await eng::wait(delayTime);
    showAll(activeOnObjects);
    // Hiding comes after showing, so an object in both lists ends hidden. The collider and
    // transparency pairs below follow the same order, and their off lists have the last word.
    hideAll(activeOffObjects);
    collidersOn(colliderOnObjects);
    collidersOff(colliderOffObjects);
    for (eng::Object* o : transparencyOnObjects) GameManager::TransparencyOn(o);
    for (eng::Object* o : transparencyOffObjects) GameManager::TransparencyOff(o);
    AudioManager::PlayIfSet(sfxNumber);
}

void OnClickObjectOnOff::onPointerClick(const eng::PointerEvent&) { startRoutine(Switch()); }

}  // namespace game
