// Pixels of a drawing layer: an RGBA image the size of its photo, rows
// stored top first as in the PNG, addressed here with (0, 0) at the lower
// left corner as the player sees the photo.
#pragma once
#include <cstdint>

#include "engine/images.h"
#include "engine/math.h"

namespace game {

eng::Image transparentLayer(int w, int h);
void clearLayer(eng::Image& img);
// Sets every pixel of the disc of radius r around (cx, cy) (its edge
// included, clipped to the image) to the colour, replacing what was there.
void applyBrush(eng::Image& img, int cx, int cy, int r, eng::Color c);
// The pixel under a point in the drawing box's local coordinates (box
// centred on the origin); false outside the box (its edges are inside).
bool boxPointToPixel(eng::Vec2 p, eng::Vec2 box, int w, int h, int& cx, int& cy);
// RGBA of pixel (x, y), y from the bottom.
const uint8_t* layerPixel(const eng::Image& img, int x, int y);

}  // namespace game
