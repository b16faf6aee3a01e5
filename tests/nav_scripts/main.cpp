// nav-script SCENE SCRIPT: the script driver on a test scene. It plays the
// real game loop headless, like nocturne-script, but loads SCENE (a scene
// file, absolute or under assets/) instead of the game's own scene.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app.h"
#include "engine/log.h"
#include "game/core/game_manager.h"
#include "game/register.h"
#include "script/script_runner.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: nav-script SCENE SCRIPT\n");
        return 2;
    }
    game::registerComponents();
    eng::log::setQuiet(true);
    eng::App app;
    eng::AppConfig cfg;
    cfg.headless = true;
    cfg.scene = argv[1];
    if (!app.init(cfg)) {
        std::fprintf(stderr, "the game cannot start\n");
        return 1;
    }
    eng::LoadResult loaded = app.loadScene();
    for (auto& issue : loaded.issues) std::printf("%s\n", issue.describe().c_str());
    if (!loaded.ok()) return 1;
    script::Runner runner(app);
    runner.baseDir = std::filesystem::current_path().string();
    script::Result r = runner.runFile(argv[2]);
    if (!r.ok) {
        std::printf("line %d: %s\n", r.line, r.message.c_str());
        return 1;
    }
    return 0;
}
