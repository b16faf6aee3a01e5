/*
 * Opens a cupboard when a set of symbol objects is shown. A click on a dial swaps its shown symbol
 * for the next and then asks the manager's ClearCheck, which reads the answer from the objects'
 * visibility instead of a stored input. On success Clear locks the dials, waits, and changes the
 * view, background, doors and zooms behind a short fade.
 */
#include "game/exhibits/storage/doll_cupboard.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/interaction/shared.h"

namespace game {

// Manager ------------------------------------------------------------------------

void DollCupboardPasswordManager::declare(eng::Fields<DollCupboardPasswordManager>& f) {
    f.add("answers", &DollCupboardPasswordManager::answers);
    f.add("ifOnClear", &DollCupboardPasswordManager::ifOnClear);
    f.add("buttons", &DollCupboardPasswordManager::buttons);
    f.add("moveTime", &DollCupboardPasswordManager::moveTime);
    f.add("clearDelayTime", &DollCupboardPasswordManager::clearDelayTime);
    f.add("changeNowPosition", &DollCupboardPasswordManager::changeNowPosition, eng::FieldTag::ViewSet);
    f.add("ChangeBG", &DollCupboardPasswordManager::ChangeBG);
    f.add("changeBGPosX", &DollCupboardPasswordManager::changeBGPosX);
    f.add("changeBGPosY", &DollCupboardPasswordManager::changeBGPosY);
    f.add("changeBGScale", &DollCupboardPasswordManager::changeBGScale);
    f.add("doors", &DollCupboardPasswordManager::doors, eng::FieldTag::Switched);
    f.add("zooms", &DollCupboardPasswordManager::zooms, eng::FieldTag::Switched);
    f.add("shadowExhibitEazyModeButton", &DollCupboardPasswordManager::shadowExhibitEazyModeButton,
           eng::FieldTag::Switched);
}

// The dial shows its new symbol before calling, so the check can pass while the last roll is still
// moving; Clear then waits for it. An empty answers list leaves ifOnClear as the sole condition.
bool DollCupboardPasswordManager::ClearCheck() {
    for (eng::Object* a : answers)
        if (!shown(a)) return false;
    if (!shown(ifOnClear)) return false;
    startRoutine(Clear());
    return true;
}

eng::Routine DollCupboardPasswordManager::Clear() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ScreenArrowNone();
    // Off before the first wait, since another dial click could turn an answer symbol away or pass
    // ClearCheck a second time.
    interaction::collidersOff(buttons);
    co_await eng::wait(moveTime);
    AudioManager::Play(4);
    co_await eng::wait(clearDelayTime);
    startRoutine(gm->FadeIn(0.15f));
    co_await eng::wait(0.15);
    // From here to the FadeOut there is no wait, so everything is swapped in one go behind the
    // fade.
    gm->nowPosition = changeNowPosition;
    if (ChangeBG) {
        ChangeBG->setLocalPosition({changeBGPosX, changeBGPosY, ChangeBG->localPosition().z});
        ChangeBG->setLocalScale({changeBGScale, changeBGScale, 1});
    }
    GameManager::ActiveOff(at(doors, 0));
    GameManager::ActiveOn(at(doors, 1));
    GameManager::ActiveOff(at(zooms, 0));
    GameManager::ColliderOff(at(zooms, 1));
    GameManager::ActiveOn(at(zooms, 1));
    gm->ScreenArrowBottom();
    startRoutine(gm->FadeOut(0.15f));
    if (shown(shadowExhibitEazyModeButton)) GameManager::ActiveOff(shadowExhibitEazyModeButton);
}

// Dial ---------------------------------------------------------------------------

void DollCupboardMatchPassword::declare(eng::Fields<DollCupboardMatchPassword>& f) {
    f.add("nowPosition", &DollCupboardMatchPassword::nowPosition, eng::FieldTag::View);
    f.add("numbers", &DollCupboardMatchPassword::numbers, eng::FieldTag::Switched);
    f.add("moveY", &DollCupboardMatchPassword::moveY);
    f.add("moveTime", &DollCupboardMatchPassword::moveTime);
    f.add("passwordManager", &DollCupboardMatchPassword::passwordManager);
}

int DollCupboardMatchPassword::shownSymbol() const {
    // The test comes before the decrement because an unsigned index cannot fall below 0 to end the
    // loop.
    for (size_t i = numbers.size(); i-- > 0;)
        if (shown(numbers[i])) return int(i);
    return 0;
}

void DollCupboardMatchPassword::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || numbers.empty()) return;
    AudioManager::Play(33);
    int c = shownSymbol();
    // Wraps round: with four symbols, 3 is followed by 0.
    size_t n = size_t(c + 1) % numbers.size();
    if (eng::Object* next = numbers[n]) {
        // With the default moveY the symbol starts at -29 and moves up by 29, coming to rest at 0.
        next->setLocalPosition({0, -moveY, 0});
        next->setActive(true);
        startRoutine(gm->Move(next, 0, moveY, moveTime));
    }
    // A dial with a single symbol rolls onto itself and must not be switched off.
    if (n != size_t(c)) GameManager::ActiveOff(numbers[size_t(c)]);
    if (passwordManager)
        if (auto* m = passwordManager->get<DollCupboardPasswordManager>()) m->ClearCheck();
}

}  // namespace game
