// nocturne-script [--app-data DIR] [--mobile] [--fps N] [--size WxH] [--draw] [--scene FILE] [--moves FILE] SCRIPT
// (commands: tools/script/script_runner.h)
// nocturne-script --list-components
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "game/game_app.h"
#include "game/register.h"
#include "script/script_runner.h"

int main(int argc, char** argv) {
    game::GameOptions opt;
    opt.headless = true;
    std::string scriptPath, movesPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--list-components") {
            game::registerComponents();
            for (auto& n : eng::ComponentRegistry::global().names()) std::printf("%s\n", n.c_str());
            return 0;
        } else if (a == "--app-data" && i + 1 < argc) {
            eng::files::setAppDataOverride(argv[++i]);
        } else if (a == "--mobile") {
            opt.mobile = true;
        } else if (a == "--draw") {
            opt.drawFrames = true;  // every changed frame drawn, as in a window (benchmarks)
        } else if (a == "--scene" && i + 1 < argc) {
            opt.scene = argv[++i];  // a test scene instead of the game's own
            std::error_code ec;
            if (std::filesystem::is_regular_file(opt.scene, ec)) opt.scene = std::filesystem::absolute(opt.scene).string();
        } else if (a == "--size" && i + 1 < argc) {
            // The headless picture's size, as a window of that size would draw.
            int w = 0, h = 0;
            char extra = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &extra) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
                std::fprintf(stderr, "--size takes WIDTHxHEIGHT, 16 to 8192 each: %s\n", argv[i]);
                return 2;
            }
            opt.width = w;
            opt.height = h;
        } else if (a == "--moves" && i + 1 < argc) {
            movesPath = argv[++i];  // the clicks and keys played, timed, to play them again in a window
        } else if (a == "--fps" && i + 1 < argc) {
            opt.fps = std::max(1, std::atoi(argv[++i]));
        } else if (scriptPath.empty() && a[0] != '-') {
            scriptPath = a;
        } else {
            std::fprintf(stderr, "usage: nocturne-script [--app-data DIR] [--mobile] [--fps N] [--size WxH] [--draw] [--scene FILE] [--moves FILE] SCRIPT\n");
            return 2;
        }
    }
    if (scriptPath.empty()) {
        std::fprintf(stderr, "usage: nocturne-script [--app-data DIR] [--mobile] [--fps N] [--size WxH] [--draw] [--scene FILE] [--moves FILE] SCRIPT\n");
        return 2;
    }
    eng::log::setQuiet(true);
    auto app = std::make_unique<eng::App>();
    if (!game::startGame(*app, opt)) {
        std::fprintf(stderr, "the game cannot start\n");
        return 1;
    }
    script::Runner runner(*app);
    runner.restart = [&]() -> eng::App* {
        app.reset();  // everything of the last run goes, as when the program ends
        app = std::make_unique<eng::App>();
        return game::startGame(*app, opt) ? app.get() : nullptr;
    };
    runner.baseDir = std::filesystem::current_path().string();
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> moves(nullptr, std::fclose);
    if (!movesPath.empty()) {
        moves.reset(std::fopen(movesPath.c_str(), "w"));
        if (!moves) {
            std::fprintf(stderr, "cannot write %s\n", movesPath.c_str());
            return 2;
        }
        runner.moves = moves.get();
    }
    script::Result r = runner.runFile(scriptPath);
    if (!r.ok) {
        std::printf("line %d: %s\n", r.line, r.message.c_str());
        return 1;
    }
    return 0;
}
