// The hub's arrow modes and the guard every screen arrow applies.
#include "game/navigation/arrow_modes.h"

#include <initializer_list>

#include "game/core/game_manager.h"

namespace game {

namespace {

// Sets all arrows in one pass, so the previous mode needs no undoing. With {kLeft, kRight},
// entries 2 and 3 become opaque and clickable, and the others transparent and unclickable. Null
// entries are skipped, and a shorter list is handled as far as it goes.
void showOnly(GameManager& gm, std::initializer_list<int> shownArrows) {
    for (size_t i = 0; i < gm.screenArrow.size() && i < 6; ++i) {
        Object* a = gm.screenArrow[i];
        if (!a) continue;
        bool on = false;
        for (int s : shownArrows) on = on || size_t(s) == i;
        nav::setAlpha(a, on ? 1.0f : 0.0f);
        a->setClickEnabled(on);
    }
}

}  // namespace

void GameManager::ScreenArrowBottom() { showOnly(*this, {nav::kBottom}); }
void GameManager::ScreenArrowTop() { showOnly(*this, {nav::kTop}); }
void GameManager::ScreenArrowMiddle() { showOnly(*this, {nav::kLeft, nav::kRight}); }
void GameManager::ScreenArrowScroll() { showOnly(*this, {nav::kScrollLeft, nav::kScrollRight}); }
// An empty list matches no index, so every arrow is hidden.
void GameManager::ScreenArrowNone() { showOnly(*this, {}); }

namespace nav {

void applyArrowCode(int code, bool allowScroll) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    switch (code) {
        case 1: gm->ScreenArrowBottom(); break;
        case 2: gm->ScreenArrowMiddle(); break;
        case 3: gm->ScreenArrowTop(); break;
        case 4: gm->ScreenArrowNone(); break;
        case 5: if (allowScroll) gm->ScreenArrowScroll(); break;
        default: break;
    }
}

// The exact comparison works because setAlpha writes 1.0f itself; an alpha of 0.99 already counts
// as not opaque.
bool opaque(const eng::Object* o) { return o && o->sprite() && o->sprite()->color().a == 1.0f; }

bool screenFading() {
    GameManager* gm = GameManager::instance;
    return gm && gm->fade && gm->fade->activeSelf();
}

// Key presses are not stopped by a switched-off click area, so keyboard handlers depend on this
// test.
bool arrowMayAct(const eng::Object& arrow) { return opaque(&arrow) && !screenFading(); }

// Replaces the whole colour, so any tint on the sprite is lost.
void setAlpha(eng::Object* o, float a) {
    if (o && o->sprite()) o->sprite()->setColor({1, 1, 1, a});
}

}  // namespace nav
}  // namespace game
