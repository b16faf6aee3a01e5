// Nocturne: the desktop program.
#include "engine/app.h"
#include "game/game_app.h"

int main(int, char**) {
    eng::App app;
    if (!game::startGame(app, game::GameOptions{})) return 1;
    app.run();
    return 0;
}
