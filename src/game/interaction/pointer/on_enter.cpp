/*
 * Shows the target objects when the pointer enters and hides them when it leaves, keeping no state
 * of its own between the two events.
 */
#include "game/interaction/pointer/on_enter.h"

#include "game/core/game_manager.h"
#include "game/interaction/shared.h"

namespace game {

void OnEnterActiveImage::onPointerEnter(const eng::PointerEvent&) { GameManager::ActiveOn(image); }
void OnEnterActiveImage::onPointerExit(const eng::PointerEvent&) { GameManager::ActiveOff(image); }

void OnEnterObjectOnExitOnOff::onPointerEnter(const eng::PointerEvent&) { interaction::showAll(onObjects); }
void OnEnterObjectOnExitOnOff::onPointerExit(const eng::PointerEvent&) { interaction::hideAll(onObjects); }

}  // namespace game
