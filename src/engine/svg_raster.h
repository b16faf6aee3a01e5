// SVG art into pixels: every picture of the game is rasterised here, on
// whichever thread asks (the calls share no state but a count of the threads
// at work). A large picture is rasterised in vertical bands side by side on
// the processor's idle cores, each band a whole number of pixel columns.
#pragma once
#include <string>

struct SDL_Surface;

namespace eng::svg {

// The SVG in `text` drawn to fill w x h pixels (kept to its own aspect, as
// SDL_image does), in ARGB8888. Null when it cannot be read.
SDL_Surface* rasterise(const std::string& text, int w, int h);
// Whether rasterise() may cut large pictures into bands on idle cores (off
// until asked). The bands cost about half as much CPU again as the whole
// picture for half the wait: the game asks for them when a player waits at
// a window, not when it runs headless.
void useIdleCores(bool on);
// The same for an SVG file.
SDL_Surface* rasteriseFile(const std::string& file, int w, int h);
// The same cut into exactly `bands` bands (1: whole), on as many threads;
// rasterise() chooses the count from the picture's size and the idle cores.
// Null where the picture cannot be cut (its size or viewBox is missing or
// they differ in aspect): rasterise() then draws it whole.
SDL_Surface* rasteriseInBands(const std::string& text, int w, int h, int bands);

// Starts rasterising an SVG file at w x h on other threads now (the start
// draws its first screen's art this way while it sets the rest up). The next
// rasteriseFile() of the same file and size takes the pixels, waiting for
// them if they are not done.
void prefetchFile(const std::string& file, int w, int h);
// Lets go of what was prefetched and never asked for.
void dropPrefetched();

// `src` with its root <svg> tag set to show only (u0, v0) to (u1, v1) of the
// picture, as fractions with v from the top, stretched over w x h pixels.
bool crop(const std::string& src, float u0, float v0, float u1, float v1, int w, int h, std::string& out);

}  // namespace eng::svg
