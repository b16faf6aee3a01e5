// Nocturne: the desktop program. `nocturne --scene FILE` opens a test scene
// (a fixture under tests/fixtures, say) instead of the game, for developers.
#include <filesystem>
#include <string>

#include "engine/app.h"
#include "game/game_app.h"

int main(int argc, char** argv) {
    game::GameOptions options;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--scene") {
            std::error_code ec;
            std::filesystem::path p(argv[++i]);
            options.scene = std::filesystem::is_regular_file(p, ec) ? std::filesystem::absolute(p).string() : p.string();
        }
    eng::App app;
    if (!game::startGame(app, options)) return 1;
    app.run();
    return 0;
}
