// The bar's paging arrows and the window that shows one page.
#include <cmath>

#include "game/core/game_manager.h"
#include "game/inventory/inventory_components.h"

namespace game {

void InventoryMove::declare(eng::Fields<InventoryMove>& f) {
    f.add("arrow", &InventoryMove::arrow);
    f.add("inventory", &InventoryMove::inventory);
    f.add("moveX", &InventoryMove::moveX);
    f.add("moveTime", &InventoryMove::moveTime);
}

void InventoryMove::onPointerClick(const eng::PointerEvent&) { startRoutine(Slide()); }

// The slide belongs to this arrow: hiding the arrow ends it.
eng::Routine InventoryMove::Slide() {
    GameManager::ColliderOff(&object());
    if (GameManager* gm = GameManager::instance; gm && inventory)
        startRoutine(gm->Move_SmoothStep(inventory, moveX, 0, moveTime));
    co_await eng::wait(moveTime);
    GameManager::ActiveOn(arrow);
    GameManager::ColliderOn(&object());
    GameManager::ActiveOff(&object());
}

void InventoryWindow::declare(eng::Fields<InventoryWindow>& f) {
    f.add("strip", &InventoryWindow::strip);
    f.add("window", &InventoryWindow::window);
    f.add("halfWidth", &InventoryWindow::halfWidth);
}

namespace {

void show(Object& o, bool shown) {
    if (eng::Sprite* s = o.sprite()) s->setVisible(shown);
    if (o.get<InventoryScript>()) o.setClickEnabled(shown);
    for (auto& ch : o.children()) show(*ch, shown);
}

}  // namespace

void InventoryWindow::update() {
    if (!strip) return;
    float centre = (window ? window : &object())->position().x;
    for (auto& ch : strip->children()) {
        bool inside = std::fabs(ch->position().x - centre) <= halfWidth;
        // Written only on a change, so the frames' click areas stay theirs otherwise.
        bool was = ch->sprite() ? ch->sprite()->visible() : !inside;
        if (inside != was) show(*ch, inside);
    }
}

}  // namespace game
