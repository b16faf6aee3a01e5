// Draws the scene through the main camera: sprites and text labels sorted by
// order (then depth, then tree order), clipped to the camera's viewport,
// black bars outside it. A frame is drawn only when something visible changed.
#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/images.h"
#include "engine/math.h"
#include "engine/text.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

class Scene;
class Object;
class Camera;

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
    // The surface a software renderer made for a surface draws into (a window's
    // renderer finds its own): fades are blended straight into its pixels.
    void setScreenSurface(SDL_Surface* s) { screenSurface_ = s; }
    uint64_t drawnFrames() const { return drawn_; }
    size_t lastDrawCount() const { return lastCount_; }

    // Off the frame: while draws do not wait for pictures (a window), a draw
    // whose pictures are still being made is held back — the screen keeps the
    // last frame — until they are ready; a picture at another size stands in
    // where there is one. Forced draws (screenshots) and captures always wait.
    void setWaitForPictures(bool wait);
    bool waitsForPictures() const { return waitForPictures_; }
    // A draw is held back: the loop keeps asking.
    bool holding() const { return holding_; }
    // How long the hold that the last draw ended lasted (0: none), in seconds.
    double lastHoldSeconds() const { return lastHold_; }
    // Starts making the pictures the scene will show once `change` is made (the
    // camera moved to the next view, a background enlarged): the change is made,
    // what the camera then shows is listed, and `undo` puts the scene back.
    void prepareAhead(Scene& scene, const std::function<void()>& change, const std::function<void()>& undo);

    // How many of the bottom-most items came from the composed layer last draw.
    size_t lastCachedCount() const { return cachedCount_; }
    // The pixels the last draw drew again (all of the screen when it drew everything).
    uint64_t lastRedrawnPixels() const { return redrawnPixels_; }
    // The rectangles the last draw drew again, or null when it drew the whole screen:
    // a window shows just those.
    const std::vector<SDL_Rect>* lastRedrawnRects() const { return drewPart_ ? &rects_ : nullptr; }

    // The pictures the next draw of the scene will ask of the images (a start
    // rasterises its first screen's art from it while the rest is set up).
    std::vector<Images::Want> wantsOf(Scene& scene);

private:
    // useLayerCache: the screen's own draw (not a capture); redrawChanged: the
    // screen still holds the last draw, so only what changed needs drawing.
    // mayHold: a draw whose pictures are not ready is not drawn (held_).
    void drawInto(Scene& scene, int w, int h, bool useLayerCache, bool redrawChanged = false, bool mayHold = false);
    // The items of the scene to draw, sorted.
    void gather(Scene& scene);
    // Draws items begin..end; with `only`, just those that reach into it, clipped to it.
    void drawItems(Scene& scene, Vec2 screen, size_t begin, size_t end, const SDL_Rect* only = nullptr);
    // The screen rectangle every item covers this draw (empty when it shows nothing).
    void measure(Scene& scene, Vec2 screen);
    // The rectangles to draw again when the items and their rectangles are
    // those of the last draw but for a few; false when it is not worth it.
    bool changedRects(const SDL_Rect& view, std::vector<SDL_Rect>& out) const;
    static void mergeRects(std::vector<SDL_Rect>& rects);
    void collect(Object& o, int clip);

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
        int clip;  // index into clips_, -1 = the viewport only
    };
    std::vector<Item> items_;
    // Where one sprite goes on the screen and which picture it asks for.
    struct Placement {
        SDL_FRect dst{};
        SDL_FRect box{};  // the bounds of the turned sprite
        float angle = 0;
        int flip = 0;
        bool upright = true;
        Images::Want want;
    };
    bool place(const Item& it, Camera& cam, Vec2 screen, float pixelsPerUnit, const SDL_Rect& clip, Placement& p) const;
    // Where a text label goes: its texture, where it is copied, and all it covers.
    struct TextPlacement {
        SDL_Texture* tex = nullptr;
        SDL_FRect dst{}, box{};
        float scale = 1;  // pixels per design pixel
    };
    bool placeText(const Item& it, Camera& cam, Vec2 screen, float pixelsPerUnit, TextPlacement& p);
    // The screen rectangle of clip box `clip` within the view (the view for -1).
    SDL_Rect clipRect(Camera& cam, Vec2 screen, const SDL_Rect& view, int clip) const;
    std::vector<Images::Want> wants_;
    std::vector<Images::Want> viewWants_;  // every sprite's, as measure() found them
    bool waitForPictures_ = true, held_ = false, holding_ = false;
    double holdStart_ = 0, lastHold_ = 0;
    bool skipInterface_ = false;  // the scene's interface is hidden this draw
    // Clip boxes of the objects that have one, in world units, each already
    // within its parent's box: x0 y0 x1 y1.
    struct Box {
        float x0, y0, x1, y1;
        bool operator==(const Box&) const = default;
    };
    std::vector<Box> clips_;

    // The composed layer: the bottom items that did not change since the
    // last draw, drawn once into a texture and copied in as one picture.
    struct Sig {
        const Object* o;
        bool text;
        float a, b, c, d, tx, ty;
        Color colour, backing;
        Vec2 size;
        size_t content;  // image or text
        bool flip;
        Box clip;
        bool operator==(const Sig&) const = default;
    };
    struct FrameKey {
        int w = 0, h = 0;
        float camX = 0, camY = 0, viewW = 0, viewH = 0, vx = 0, vy = 0, vw = 0, vh = 0;
        size_t language = 0;
        uint64_t images = 0;
        bool operator==(const FrameKey&) const = default;
    };
    std::vector<Sig> sigs_, lastSigs_;
    std::vector<SDL_Rect> bounds_, lastBounds_;
    // The software renderers draw into pixels that stay between draws (the
    // window's or the headless surface), so a draw may redraw only what changed.
    bool screenKeeps_ = false;
    bool screenValid_ = false;  // the screen holds the draw of lastSigs_
    std::vector<SDL_Rect> rects_;
    std::unordered_map<const Object*, SDL_Texture*> shown_;  // the picture each sprite was last drawn with
    FrameKey lastKey_;
    SDL_Texture* layer_ = nullptr;
    // The layer was composed with pictures standing in for others still being
    // made: it is composed again when one of those arrives.
    bool layerStandIns_ = false;
    uint64_t layerArrivals_ = 0;
    int layerW_ = 0, layerH_ = 0;
    size_t cachedCount_ = 0;
    uint64_t redrawnPixels_ = 0;
    SDL_Surface* screenSurface_ = nullptr;
    bool drewPart_ = false;  // the last draw drew only rects_
    // A rectangle of one colour within `clip`, the pixels SDL's software renderer
    // fills it with; blended straight into the screen's pixels where it can be.
    void fillRect(const SDL_FRect& dst, const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b, Uint8 a);
};

}  // namespace eng
