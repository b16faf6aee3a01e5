/*
 * Lets the player through on a click in the right view while the named item is selected, and
 * prints a message otherwise. Entering deselects the item, fades, then switches the view name and
 * the camera together before fading back.
 */
#include "game/exhibits/boxworld/box_world_entry.h"

#include "game/core/game_manager.h"
#include "game/navigation/fixed_jumps.h"

namespace game {

void MoveWorldInsideTheBox::declare(eng::Fields<MoveWorldInsideTheBox>& f) {
    f.add("nowPosition", &MoveWorldInsideTheBox::nowPosition, eng::FieldTag::View);
    f.add("changePosition", &MoveWorldInsideTheBox::changePosition, eng::FieldTag::View);
    f.add("itemString", &MoveWorldInsideTheBox::itemString, eng::FieldTag::Item);
}

void MoveWorldInsideTheBox::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // An empty itemString is refused outright, so an unset field can't match an empty selection.
    if (!itemString.empty() && gm->inventory.inventorySelectString == itemString) startRoutine(Enter());
    else gm->TextPrint(gm->message(11), 3);
}

eng::Routine MoveWorldInsideTheBox::Enter() {
    GameManager* gm = GameManager::instance;
    gm->useItem_Deselect();  // the item stays in the inventory
    startRoutine(gm->FadeIn(0.15f));
    // Lasts as long as the time given to FadeIn, so the view changes after it.
    co_await eng::wait(0.15);
    gm->nowPosition = changePosition;
    gm->CameraMove(jumps::kIntoTheBox.dx, jumps::kIntoTheBox.dy);
    gm->ScreenArrowBottom();
    startRoutine(gm->FadeOut(0.15f));
}

}  // namespace game
