// The program's command line: what the player (or a launcher) may ask of
// `nocturne`, read into the game's start options, or an answer to print
// (--help, --version, a mistake) and the exit status that goes with it.
#pragma once
#include <string>
#include <vector>

#include "game/game_app.h"

namespace game {

struct CommandLine {
    GameOptions options;
    bool exit = false;     // print `message` and stop instead of starting the game
    int status = 0;        // the exit status when `exit`
    std::string message;   // to stdout when status is 0, else to stderr
};

// `program` names the program in the answers ("nocturne"); `args` are the
// arguments after it.
CommandLine readCommandLine(const std::string& program, const std::vector<std::string>& args);

// The game's version, as the build sets it.
const char* gameVersion();

}  // namespace game
