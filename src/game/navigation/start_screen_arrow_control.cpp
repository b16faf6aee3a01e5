/*
 * Waits delayTime once after the start, then asks the game manager for the arrow mode of the first
 * set flag; with no flag set the mode is left alone.
 */
#include "game/navigation/start_screen_arrow_control.h"

#include "game/core/game_manager.h"

namespace game {

void StartScreenArrowControl::declare(eng::Fields<StartScreenArrowControl>& f) {
    f.add("bottom", &StartScreenArrowControl::bottom);
    f.add("top", &StartScreenArrowControl::top);
    f.add("middle", &StartScreenArrowControl::middle);
    f.add("none", &StartScreenArrowControl::none);
    f.add("delayTime", &StartScreenArrowControl::delayTime);
}

eng::Routine StartScreenArrowControl::ArrowControl() {
    co_await eng::wait(delayTime);
    // Read after the wait, so a manager that appears meanwhile is found.
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    if (bottom) gm->ScreenArrowBottom();
    else if (top) gm->ScreenArrowTop();
    else if (middle) gm->ScreenArrowMiddle();
    else if (none) gm->ScreenArrowNone();
}

}  // namespace game
