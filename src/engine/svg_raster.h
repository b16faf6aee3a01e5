// SVG art into pixels: every picture of the game is rasterised here, on
// whichever thread asks (the calls share no state).
#pragma once
#include <string>

struct SDL_Surface;

namespace eng::svg {

// The SVG in `text` drawn to fill w x h pixels. Null when it cannot be read.
SDL_Surface* rasterise(const std::string& text, int w, int h);
// The same for an SVG file.
SDL_Surface* rasteriseFile(const std::string& file, int w, int h);

}  // namespace eng::svg
