/*
 * Ends the first-run language choice: both click handlers lead to ConfirmInitialLanguage, which
 * saves the options, marks the language and moves the camera to the title. One handler needs a
 * second click while a flag is up, which a timed routine lowers again; the other confirms at once.
 * The language number is read from the game manager, not set here.
 */
#include "game/startmenu/start_language.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/options_panel.h"
#include "game/navigation/fixed_jumps.h"

namespace game {

void ConfirmInitialLanguage(eng::Object* optionCheck, const std::vector<eng::Object*>& optionLanguages,
                            eng::Object* menuFade) {
    playMenuClick();
    // Comes before the game manager check, so the options are saved even when there is none.
    if (DataManager* dm = DataManager::instance) dm->SaveOptionData();
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    const int n = gm->languageNumber;
    // A number out of range or a null entry leaves the mark where it is; the move to the title
    // still goes ahead.
    if (optionCheck && n >= 0 && size_t(n) < optionLanguages.size() && optionLanguages[size_t(n)])
        optionCheck->setLocalPosition(optionLanguages[size_t(n)]->localPosition());
    gm->CameraMove(jumps::kLanguageToTitle.dx, jumps::kLanguageToTitle.dy, 0);
    if (AudioManager* a = AudioManager::instance) a->BGMPlay(0);
    GameManager::ActiveOn(menuFade);
}

void DoubleClickToSelectInitialLanguage::declare(eng::Fields<DoubleClickToSelectInitialLanguage>& f) {
    f.add("optionCheck", &DoubleClickToSelectInitialLanguage::optionCheck);
    f.add("optionLanguages", &DoubleClickToSelectInitialLanguage::optionLanguages);
    f.add("menuFade", &DoubleClickToSelectInitialLanguage::menuFade);
    f.add("doubleClickTime", &DoubleClickToSelectInitialLanguage::doubleClickTime);
}

// With the default 0.4 seconds, clicks at 0 and 0.3 confirm; a second click at 0.5 finds the flag
// lowered and counts as a first one.
void DoubleClickToSelectInitialLanguage::onPointerClick(const eng::PointerEvent&) {
    if (click) {
        ConfirmInitialLanguage(optionCheck, optionLanguages, menuFade);
        return;
    }
    startRoutine(ClickMemory());
}

eng::Routine DoubleClickToSelectInitialLanguage::ClickMemory() {
    click = true;
    co_await eng::wait(doubleClickTime);
    click = false;
}

void StartLanguageExit::declare(eng::Fields<StartLanguageExit>& f) {
    f.add("optionCheck", &StartLanguageExit::optionCheck);
    f.add("optionLanguages", &StartLanguageExit::optionLanguages);
    f.add("menuFade", &StartLanguageExit::menuFade);
}

void StartLanguageExit::onPointerClick(const eng::PointerEvent&) {
    ConfirmInitialLanguage(optionCheck, optionLanguages, menuFade);
}

}  // namespace game
