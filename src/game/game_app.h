// Starting the game: registering the components, opening the window (or
// the headless surface) and loading the scene.
#pragma once
#include <string>

#include "engine/app.h"

namespace game {

// The game's name: its window's title and its folder for saves, options and the album.
inline constexpr const char* kGameName = "Nocturne";

struct GameOptions {
    bool headless = false;
    bool mobile = false;  // the touch build: no desktop-store manager
    int fps = 50;
    int width = 0, height = 0;  // the window's (or headless picture's) size; 0: the default
    eng::AppConfig::Screen screen = eng::AppConfig::Screen::AsTheGameAsks;  // --fullscreen, --windowed
    bool drawFrames = false;    // headless: draw every changed frame, as a window does
    std::string scene;  // a scene file other than the game's own (tests, fixtures); empty: the game
};

bool startGame(eng::App& app, const GameOptions& options);

}  // namespace game
