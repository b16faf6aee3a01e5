/*
 * Switches between full screen and a window from the keyboard by applying one of the panel's own
 * resolution buttons, so the mark and the option file follow the switch. Each frame update looks
 * for the keys, and Toggle sorts the buttons, picks the target, applies it and saves.
 */
#include "game/persistence/screen_mode.h"

#include "engine/app.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/option_tables.h"
#include "game/persistence/options_panel.h"

namespace game {

void FullScreenKeys::declare(eng::Fields<FullScreenKeys>& f) {
    f.add("steamManager", &FullScreenKeys::steamManager);
    f.add("buttons", &FullScreenKeys::buttons);
}

void FullScreenKeys::update() {
    const eng::Input& in = scene().input();
    bool alt = in.keyHeld(eng::key::LeftAlt) || in.keyHeld(eng::key::RightAlt);
    // Alt may be held for long, but Enter counts only when pressed, so holding both does not keep
    // toggling.
    bool enter = in.keyPressed(eng::key::Return) || in.keyPressed(eng::key::KeypadEnter);
    if (in.keyPressed(eng::key::F11) || (alt && enter)) Toggle();
}

void FullScreenKeys::Toggle() {
    if (!isDesktop(steamManager)) return;
    ChangeResolution *full = nullptr, *marked = nullptr, *startSize = nullptr, *anyWindow = nullptr;
    const eng::App* app = eng::App::current();
    for (eng::Object* o : buttons) {
        auto* b = o ? o->get<ChangeResolution>() : nullptr;
        if (!b) continue;
        if (b->fullScreen) {
            full = b;
            continue;
        }
        anyWindow = b;
        // The mark stands on a button when their local x values are exactly equal. Full-screen
        // buttons were passed over above, so marked is a windowed one.
        if (b->check && b->check->localPosition().x == o->localPosition().x) marked = b;
        if (app && b->resolutionX == app->config().width && b->resolutionY == app->config().height) startSize = b;
    }
    if (!full || !anyWindow) return;
    // Where there is no window (headless) the last request stands for it.
    bool isFull = app && app->hasWindow() ? app->fullScreen() : lastResolutionRequest().fullScreen;
    ChangeResolution* to = full;
    if (isFull) {
        // Back to the window the player had, else one the size the game opens in.
        auto* back = windowed_ ? windowed_->get<ChangeResolution>() : nullptr;
        // Falls back in order: the remembered button, the one matching the configured size, then
        // the last windowed one in the list.
        to = back ? back : startSize ? startSize : anyWindow;
    } else if (marked) {
        windowed_ = &marked->object();
    }
    to->Apply();
    if (DataManager::instance) DataManager::instance->SaveOptionData();
}

}  // namespace game
