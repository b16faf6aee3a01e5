// A rectangle of one colour blended over a surface's pixels: the same pixels
// SDL's software renderer gives a blended filled rectangle, in a fraction of
// its time (a full-screen fade blends every pixel of the screen each frame).
#pragma once
#include <SDL_rect.h>
#include <SDL_stdinc.h>

struct SDL_Surface;

namespace eng {

// Blends (r, g, b) at alpha a over the part of `rect` inside `s` (its clip rectangle aside).
// False, leaving the pixels alone, for a layout other than 32-bit xRGB/ARGB.
bool blendOverlay(SDL_Surface* s, SDL_Rect rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a);

}  // namespace eng
