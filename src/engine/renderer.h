// Draws the scene through the main camera: sprites and text labels sorted by
// order (then depth, then tree order), clipped to the camera's viewport,
// black bars outside it. A frame is drawn only when something visible changed.
#pragma once
#include <memory>
#include <vector>

#include "engine/images.h"
#include "engine/text.h"

struct SDL_Renderer;

namespace eng {

class Scene;
class Object;

class Renderer {
public:
    explicit Renderer(SDL_Renderer* r);
    ~Renderer();

    // Draws if the scene changed since the last draw (or force). Returns whether it drew.
    bool draw(Scene& scene, bool force = false);
    // Renders the scene off-screen at w x h and reads it back.
    bool capture(Scene& scene, int w, int h, Image& out, int channels = 3);
    // Reads the pixels of what the last draw left in the current target.
    bool readScreen(Image& out, int channels = 3);

    Images& images() { return images_; }
    TextCache& texts() { return texts_; }
    SDL_Renderer* sdl() const { return r_; }
    uint64_t drawnFrames() const { return drawn_; }
    size_t lastDrawCount() const { return lastCount_; }

private:
    void drawInto(Scene& scene, int w, int h);
    void collect(Object& o);

    SDL_Renderer* r_;
    Images images_;
    TextCache texts_;
    uint64_t lastRevision_ = 0;
    int lastW_ = 0, lastH_ = 0;
    uint64_t drawn_ = 0;
    size_t lastCount_ = 0;
    struct Item {
        Object* o;
        int order;
        float z;
        uint32_t seq;
        bool text;
    };
    std::vector<Item> items_;
};

}  // namespace eng
