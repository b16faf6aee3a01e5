#include "game/album/shown_images.h"

#include <SDL.h>

#include "engine/app.h"

namespace game::shown_images {

namespace {
eng::Images* cache() {
    eng::App* app = eng::App::current();
    return app ? &app->renderer().images() : nullptr;
}
}  // namespace

void update(const std::string& name, const eng::Image& img) {
    if (eng::Images* c = cache())
        if (SDL_Surface* s = eng::surfaceFromImage(img)) c->setSurface(name, s);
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
