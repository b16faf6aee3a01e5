/*
 * Logs the click, then asks the current app, if one exists, to quit.
 */
#include "game/startmenu/game_quit.h"

#include "engine/app.h"
#include "engine/log.h"

namespace game {

void GameQuit::onPointerClick(const eng::PointerEvent&) {
    eng::log::info("quit requested from the title menu");
    if (eng::App* app = eng::App::current()) app->quit();
}

}  // namespace game
