/*
 * Runs the confirmation box of the options panel: one button fades it in, No fades it out, and Yes
 * quits or resets. Opening and closing both switch the colliders of Yes and No off, wait out the
 * fade and switch them on again, so a click cannot land on a half-faded box.
 */
#include "game/persistence/confirm_box.h"

#include "engine/app.h"
#include "engine/log.h"
#include "game/core/game_manager.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/game_reset.h"
#include "game/persistence/options_panel.h"

namespace game {

namespace {
constexpr float kFadeTime = 0.5f;

void fields(auto& f, auto sure, auto yes, auto no) {
    f.add("sure", sure);
    f.add("Yes", yes);
    f.add("No", no);
}
}  // namespace

void Option_GameExit_Reset_Button::declare(eng::Fields<Option_GameExit_Reset_Button>& f) {
    fields(f, &Option_GameExit_Reset_Button::sure, &Option_GameExit_Reset_Button::Yes, &Option_GameExit_Reset_Button::No);
}

void Option_GameExit_Reset_Button::onPointerClick(const eng::PointerEvent&) {
    // A box already up, or still fading, ignores the click, so its fade is not started a second
    // time.
    if (!sure || sure->activeSelf()) return;
    playMenuClick();
    startRoutine(Open());
}

eng::Routine Option_GameExit_Reset_Button::Open() {
    GameManager::ActiveOn(sure);
    GameManager::ColliderOff(Yes);
    GameManager::ColliderOff(No);
    // Without a game manager there is no fade, but the wait and the switching of the buttons still
    // run.
    if (GameManager* gm = GameManager::instance) startRoutine(gm->ObjectFadeIn(sure, kFadeTime));
    co_await eng::wait(kFadeTime);
    GameManager::ColliderOn(Yes);
    GameManager::ColliderOn(No);
}

void Option_GameExit_Reset_No_Button::declare(eng::Fields<Option_GameExit_Reset_No_Button>& f) {
    fields(f, &Option_GameExit_Reset_No_Button::sure, &Option_GameExit_Reset_No_Button::Yes,
           &Option_GameExit_Reset_No_Button::No);
}

void Option_GameExit_Reset_No_Button::onPointerClick(const eng::PointerEvent&) {
    playMenuClick();
    startRoutine(Close());
}

eng::Routine Option_GameExit_Reset_No_Button::Close() {
    GameManager::ColliderOff(Yes);
    GameManager::ColliderOff(No);
    if (GameManager* gm = GameManager::instance) startRoutine(gm->ObjectFadeOut(sure, kFadeTime));
    co_await eng::wait(kFadeTime);
    GameManager::ColliderOn(Yes);
    GameManager::ColliderOn(No);
    // The box has to stay active until the fade has run, so it is switched off last.
    GameManager::ActiveOff(sure);
}

void Option_GameExit_Reset_Yes_Button::declare(eng::Fields<Option_GameExit_Reset_Yes_Button>& f) {
    f.add("exit", &Option_GameExit_Reset_Yes_Button::exit);
    f.add("reset", &Option_GameExit_Reset_Yes_Button::reset);
}

void Option_GameExit_Reset_Yes_Button::onPointerClick(const eng::PointerEvent&) {
    // With both flags set, exit wins and nothing is reset.
    if (exit) {
        eng::log::info("quit requested from the options panel; options written");
        // The options are written before the quit is asked for; without a data manager the program
        // still quits.
        if (DataManager::instance) DataManager::instance->SaveOptionData();
        if (eng::App* app = eng::App::current()) app->quit();
    } else if (reset) {
        resetGame(scene());
    }
}

}  // namespace game
