/*
 * Switches other objects or a collider directly in onDisable(), with no delay and no routine.
 */
#include "game/interaction/ondisable/on_disable.h"

#include "game/core/game_manager.h"
#include "game/interaction/shared.h"

namespace game {

void OnDisableActiveOnOff::declare(eng::Fields<OnDisableActiveOnOff>& f) {
    f.add("onObjects", &OnDisableActiveOnOff::onObjects, eng::FieldTag::Switched);
    f.add("offObjects", &OnDisableActiveOnOff::offObjects, eng::FieldTag::Switched);
}

void OnDisableActiveOnOff::onDisable() {
    interaction::showAll(onObjects);
    // Hiding comes second, so an object named in both lists ends hidden.
    interaction::hideAll(offObjects);
}

void OnDisableColliderOn::onDisable() { GameManager::ColliderOn(colliderObject); }

}  // namespace game
