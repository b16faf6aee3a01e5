#include "game/startmenu/game_quit.h"

#include "engine/app.h"
#include "engine/log.h"

namespace game {

void GameQuit::onPointerClick(const eng::PointerEvent&) {
    eng::log::info("게임 종료");
    if (eng::App* app = eng::App::current()) app->quit();
}

}  // namespace game
