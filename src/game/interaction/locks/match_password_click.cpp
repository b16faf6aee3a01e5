/*
 * Advances one digit wheel per click and opens the lock when every object in answers is shown. The
 * wheel's state is simply which object in numbers is active: shownDigit() reads it and
 * onPointerClick() replaces it with the next. The check after a click covers the whole lock, so
 * each wheel needs the full answers and buttons lists.
 */
#include "game/interaction/locks/match_password_click.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/interaction/locks/dial_strip.h"
#include "game/interaction/shared.h"

namespace game {

void MatchPasswordClick::declare(eng::Fields<MatchPasswordClick>& f) {
    f.add("nowPosition", &MatchPasswordClick::nowPosition, eng::FieldTag::View);
    f.add("numbers", &MatchPasswordClick::numbers, eng::FieldTag::Switched);
    f.add("moveY", &MatchPasswordClick::moveY);
    f.add("moveTime", &MatchPasswordClick::moveTime);
    f.add("answers", &MatchPasswordClick::answers);
    f.add("buttons", &MatchPasswordClick::buttons);
    f.add("clearDelayTime", &MatchPasswordClick::clearDelayTime);
    f.add("ifOnClear", &MatchPasswordClick::ifOnClear);
    f.add("zoomTime", &MatchPasswordClick::zoomTime);
    f.add("fadeInTime", &MatchPasswordClick::fadeInTime);
    f.add("zoomDelayTime", &MatchPasswordClick::zoomDelayTime);
    f.add("changeNowPosition", &MatchPasswordClick::changeNowPosition, eng::FieldTag::ViewSet);
    f.add("fadeOutTime", &MatchPasswordClick::fadeOutTime);
}

int MatchPasswordClick::shownDigit() const {
    // Testing i before the decrement lets the unsigned index reach 0 and stop there, also for an
    // empty list.
    for (size_t i = numbers.size(); i-- > 0;)
        if (numbers[i] && numbers[i]->activeSelf()) return int(i);
    return 0;
}

void MatchPasswordClick::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || numbers.size() < 10) return;
    AudioManager::Play(33);
    int c = shownDigit();
    GameManager::ActiveOff(numbers[size_t(c)]);
    // Digit 9 wraps to 0, as (9 + 1) % 10 is 0.
    eng::Object* next = numbers[size_t((c + 1) % 10)];
    if (next) {
        // Each slide starts from the origin, wherever the digit's last slide left it.
        next->setLocalPosition({0, 0, 0});
        next->setActive(true);
        startRoutine(gm->Move(next, 0, moveY, moveTime));
    }
    // The new digit counts as shown while it still slides, hence the wait of moveTime in Open()
    // before the sound. Empty answers are ruled out first because allShown() accepts an empty
    // list.
    if (!answers.empty() && locks::allShown(answers) && (!ifOnClear || ifOnClear->activeSelf())) startRoutine(Open());
}

eng::Routine MatchPasswordClick::Open() {
    if (GameManager* gm = GameManager::instance) gm->ScreenArrowNone();
    interaction::collidersOff(buttons);
    co_await eng::wait(moveTime);
    AudioManager::Play(4);
    co_await eng::wait(clearDelayTime);
}

}  // namespace game
