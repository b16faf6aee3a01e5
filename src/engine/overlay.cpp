#include "engine/overlay.h"

#include <SDL_surface.h>

namespace eng {

namespace {
// Two channels at once, one in each 16-bit half: (inv * d) / 255, rounded down
// as SDL rounds it. Each product is at most 255 * 255, so no half carries into the other.
inline Uint32 mulPair(Uint32 pair, Uint32 inv) {
    const Uint32 x = pair * inv;
    return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}
}  // namespace

bool blendOverlay(SDL_Surface* s, SDL_Rect rect, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (!s || !s->format || s->format->BytesPerPixel != 4 || s->format->Rmask != 0x00ff0000u ||
        s->format->Gmask != 0x0000ff00u || s->format->Bmask != 0x000000ffu ||
        (s->format->Amask != 0 && s->format->Amask != 0xff000000u))
        return false;
    const SDL_Rect whole{0, 0, s->w, s->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &whole, &area)) return true;
    const bool alpha = s->format->Amask != 0;
    // The colour premultiplied by its alpha; what is under it keeps (255 - a) / 255.
    const Uint32 inv = 255u - a;
    const Uint32 addRB = (Uint32(r) * a / 255u) << 16 | (Uint32(b) * a / 255u);
    const Uint32 addGA = (alpha ? Uint32(a) << 16 : 0u) | (Uint32(g) * a / 255u);
    const Uint32 keepA = alpha ? 0x00ff00ffu : 0x000000ffu;  // xRGB leaves its top byte 0
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    // Plain locals: the stores below could otherwise alias them, and the loop would not vectorise.
    Uint8* const pixels = static_cast<Uint8*>(s->pixels);
    const size_t pitch = size_t(s->pitch);
    const int x0 = area.x, y0 = area.y, w = area.w, h = area.h;
    for (int y = y0; y < y0 + h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(pixels + size_t(y) * pitch) + x0;
        for (int x = 0; x < w; ++x) {
            const Uint32 v = row[x];
            const Uint32 rb = mulPair(v & 0x00ff00ffu, inv) + addRB;
            const Uint32 ga = ((mulPair((v >> 8) & 0x00ff00ffu, inv) & keepA) + addGA);
            row[x] = rb | (ga << 8);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

}  // namespace eng
