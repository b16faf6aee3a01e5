/*
 * Shows one line in the shared middle label and ends only after its fades and pause, so a caller
 * can await lines one after another.
 */
#include "game/exhibits/fourthfloor/narration.h"

#include "game/core/game_manager.h"

namespace game {

eng::Routine NarrateAsWritten(eng::Component& owner, std::string text, float fadeIn, float hold, float fadeOut,
                              float pauseAfter) {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->middleText || !gm->middleText->text()) co_return;
    gm->middleText->text()->setText(text);
    owner.startRoutine(gm->TextFadeIn(gm->middleText, fadeIn));
    // The fade runs beside this routine, so its length is part of the wait: 1 and 3 seconds give
    // 4.
    co_await eng::wait(fadeIn + hold);
    owner.startRoutine(gm->TextFadeOut(gm->middleText, fadeOut));
    co_await eng::wait(fadeOut + pauseAfter);
}

}  // namespace game
