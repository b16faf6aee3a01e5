// Sliding an object aside, for example to uncover something beneath it.
#include "game/core/game_manager.h"
#include "game/inventory/item_components.h"

namespace game {

void ItemMove::declare(eng::Fields<ItemMove>& f) {
    f.add("item", &ItemMove::item);
    f.add("itemTargetX", &ItemMove::itemTargetX);
    f.add("itemTargetY", &ItemMove::itemTargetY);
    f.add("moveTime", &ItemMove::moveTime);
}

void ItemMove::onPointerClick(const eng::PointerEvent&) {
    if (item && item->activeInHierarchy() && GameManager::instance) startRoutine(Slide());
}

eng::Routine ItemMove::Slide() {
    GameManager* gm = GameManager::instance;
    // Kept across the wait so that the item is looked up again afterwards instead of through the
    // raw pointer.
    eng::ObjRef target(item);
    GameManager::ColliderOff(&object());
    eng::Vec3 p = item->localPosition();
    // A purely horizontal slide leaves the item clickable while it moves.
    if (p.y != itemTargetY) GameManager::ColliderOff(item);
    // Move_SmoothStep takes offsets, not a destination: from x 100 to a target of 250 it is given
    // 150.
    startRoutine(gm->Move_SmoothStep(item, itemTargetX - p.x, itemTargetY - p.y, moveTime));
    co_await eng::wait(moveTime);
    GameManager::ColliderOn(target.get());
    GameManager::ColliderOn(&object());
}

}  // namespace game
