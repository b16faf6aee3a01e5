// Nocturne: the desktop program, and built with NOCTURNE_TOUCH the touch
// build (no desktop-store manager; touch drives the pointer). The command
// line is read in game/command_line.h (`nocturne --help`).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app.h"
#include "game/command_line.h"
#include "game/game_app.h"

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "nocturne";
    game::CommandLine line = game::readCommandLine(program, std::vector<std::string>(argv + (argc > 0), argv + argc));
    if (line.exit) {
        std::fputs(line.message.c_str(), line.status == 0 ? stdout : stderr);
        return line.status;
    }
#ifdef NOCTURNE_TOUCH
    line.options.mobile = true;
#endif
    eng::App app;
    if (!game::startGame(app, line.options)) return 1;
    app.run();
    return 0;
}
