#include "game/album/shown_images.h"

#include <SDL.h>

#include "engine/app.h"

namespace game::shown_images {

namespace {
eng::Images* cache() {
    eng::App* app = eng::App::current();
    return app ? &app->renderer().images() : nullptr;
}

// The pixels in the layout textures are made from (ARGB8888), so the cache
// uploads them as they are: a drawing updated at every stroke is not
// converted through a second screen-sized copy each time.
SDL_Surface* uploadable(const eng::Image& img) {
    if (img.channels != 3 && img.channels != 4) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const size_t n = size_t(img.channels);
    for (int y = 0; y < img.height; ++y) {
        const uint8_t* src = img.pixels.data() + size_t(y) * size_t(img.width) * n;
        uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        for (int x = 0; x < img.width; ++x, src += n)
            dst[x] = uint32_t(n == 4 ? src[3] : 255) << 24 | uint32_t(src[0]) << 16 | uint32_t(src[1]) << 8 | src[2];
    }
    return s;
}
}  // namespace

void update(const std::string& name, const eng::Image& img) {
    eng::Images* c = cache();
    if (!c) return;
    release(name);  // the old pixels go before the new are made
    if (SDL_Surface* s = uploadable(img)) c->setSurface(name, s);
}

void show(eng::Object* renderer, const std::string& name, const eng::Image& img) {
    update(name, img);
    if (renderer && renderer->sprite()) renderer->sprite()->setImage(name);
}

void clear(eng::Object* renderer) {
    if (renderer && renderer->sprite()) renderer->sprite()->setImage("");
}

void release(const std::string& name) {
    eng::Images* c = cache();
    if (!c) return;
    // A one-pixel stand-in takes the place (and frees the memory) of the big picture.
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32)) {
        SDL_FillRect(s, nullptr, 0);
        c->setSurface(name, s);
    }
}

}  // namespace game::shown_images
