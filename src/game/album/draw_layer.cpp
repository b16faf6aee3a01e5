/*
 * Memory holds rows top first while callers count y from the bottom, so applyBrush and layerPixel
 * both read row height - 1 - y. transparentLayer makes the zeroed four-channel image that the
 * brush needs, and boxPointToPixel turns a point into a pixel that can serve as the brush centre.
 */
#include "game/album/draw_layer.h"

#include <algorithm>
#include <cmath>

namespace game {

eng::Image transparentLayer(int w, int h) {
    eng::Image img;
    img.width = std::max(0, w);
    img.height = std::max(0, h);
    img.channels = 4;
    img.pixels.assign(size_t(img.width) * size_t(img.height) * 4, 0);
    return img;
}

void clearLayer(eng::Image& img) { std::fill(img.pixels.begin(), img.pixels.end(), uint8_t(0)); }

namespace {
uint8_t to8(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void applyBrush(eng::Image& img, int cx, int cy, int r, eng::Color c) {
    if (img.channels != 4 || img.width <= 0 || img.height <= 0) return;
    const uint8_t px[4] = {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
    const int64_t r2 = int64_t(r) * r;
    // Clipping the loops to the image lets the centre lie outside it. A negative radius gives an
    // empty range and paints nothing.
    for (int y = std::max(cy - r, 0); y <= std::min(cy + r, img.height - 1); ++y) {
        for (int x = std::max(cx - r, 0); x <= std::min(cx + r, img.width - 1); ++x) {
            int64_t dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy > r2) continue;
            uint8_t* p = img.pixels.data() + (size_t(img.height - 1 - y) * size_t(img.width) + size_t(x)) * 4;
            std::copy(px, px + 4, p);
        }
    }
}

bool boxPointToPixel(eng::Vec2 p, eng::Vec2 box, int w, int h, int& cx, int& cy) {
    if (box.x <= 0 || box.y <= 0) return false;
    if (p.x > box.x / 2 || p.y > box.y / 2 || p.x < -box.x / 2 || p.y < -box.y / 2) return false;
    // Nearest pixel, halves to the even neighbour (the default rounding mode).
    cx = int(std::nearbyint((double(p.x) / box.x + 0.5) * (w - 1)));
    // Scaling by h - 1 keeps the top edge on the last row: with h 101 and a box 10 high, y -5
    // gives 0 and y 5 gives 100.
    cy = int(std::nearbyint((double(p.y) / box.y + 0.5) * (h - 1)));
    return true;
}

const uint8_t* layerPixel(const eng::Image& img, int x, int y) {
    return img.pixels.data() + (size_t(img.height - 1 - y) * size_t(img.width) + size_t(x)) * 4;
}

}  // namespace game
