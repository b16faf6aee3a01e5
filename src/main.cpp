// Nocturne: the desktop program, and built with NOCTURNE_TOUCH the touch
// build (no desktop-store manager; touch drives the pointer). `--scene FILE`
// opens a test scene (a fixture under tests/fixtures, say) instead of the
// game, for developers.
#include <filesystem>
#include <string>

#include "engine/app.h"
#include "game/game_app.h"

int main(int argc, char** argv) {
    game::GameOptions options;
#ifdef NOCTURNE_TOUCH
    options.mobile = true;
#endif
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
