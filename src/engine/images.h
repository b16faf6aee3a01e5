// Textures for sprites. SVG art is rasterised at the size it is shown
// (rounded up to a size step so a zoom does not redraw it every frame) and
// cached; PNGs load once. The cache forgets the least recently drawn
// textures beyond its memory budget, never one the draw under way uses.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/raster_pool.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace eng {


class Images {
public:
    explicit Images(SDL_Renderer* r, size_t budgetBytes = 32u << 20);
    ~Images();
    Images(const Images&) = delete;
    Images& operator=(const Images&) = delete;

    // A texture of `path` (relative to the assets folder, or "mem:NAME")
    // good for drawing at about pixelW x pixelH. Null if it cannot be read.
    SDL_Texture* get(const std::string& path, int pixelW, int pixelH);
    // A texture of one part of an SVG — (u0, v0) to (u1, v1) as fractions of the
    // picture, v from the top — rasterised at pixelW x pixelH. For art shown far
    // larger than the screen (close-ups), so only what shows is rasterised.
    // When the draws do not wait (below) and the part is not ready, the whole
    // picture at another size may stand in: then *from is set to where the part
    // lies in it (else its width is 0: copy all of the texture).
    SDL_Texture* getPart(const std::string& path, float u0, float v0, float u1, float v1, int pixelW, int pixelH,
                         SDL_Rect* from = nullptr);
    // What one sprite of a draw will ask: get() (whole) or getPart().
    struct Want {
        std::string path;
        bool part = false;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        int pw = 0, ph = 0;
    };
    // Rasterises, side by side on a few threads, the SVG pictures of a draw
    // that are not cached yet, so that its get() and getPart() find them.
    void prepare(const std::vector<Want>& wants);

    // Pictures made off the frame. While draws do not wait, get() and getPart()
    // give what is cached: the picture at the size asked, or else the same art
    // at another size, shown scaled until its own is ready. Draws that wait
    // (screenshots, photos, runs without a window) rasterise what they lack.
    void setWaits(bool waits) { waits_ = waits; }
    bool waits() const { return waits_; }
    // Asks for the pictures of a draw, or of a view about to show (forDraw
    // false), without waiting: what is missing goes to the worker threads at
    // its exact size, one size of a picture at a time. For a draw: Ready when
    // it can show all of them now (each cached, or the same art at another
    // size); Hold when it should wait for the workers; Wait when it should
    // make what it lacks itself (a part of a picture asked for the first
    // time, with nothing to stand in: the view is moving over it).
    enum class Readiness { Ready, Hold, Wait };
    Readiness request(const std::vector<Want>& wants, bool forDraw);
    // Makes textures of the pictures the workers finished. When one of them is
    // a picture a draw asked for, arrivals() moves on and the scene is drawn again.
    void collect();
    uint64_t arrivals() const { return arrivals_; }
    // How many times get() or getPart() gave the same art at another size.
    uint64_t standIns() const { return standIns_; }
    // Waits for every picture in the works, then collects them.
    void finishAll();
    bool working() const;
    static bool isSvg(const std::string& path) {
        return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    }
    // Images made at run time (photos, drawings). The cache takes the surface
    // and makes its texture at once; that texture is their only copy, kept
    // (never evicted) until the name is given other pixels or forgotten.
    void setSurface(const std::string& memName, SDL_Surface* s);
    void forget(const std::string& path);
    // Moves on whenever the pixels behind a name change (run-time images).
    uint64_t version() const { return version_; }
    // True when every pixel of the texture is opaque (it can be copied without blending).
    bool opaque(SDL_Texture* t) const { auto it = opaque_.find(t); return it != opaque_.end() && it->second; }
    // True when every pixel of the texture is the one colour `argb`, alpha included
    // (it can be drawn as a filled rectangle).
    bool uniform(SDL_Texture* t, uint32_t& argb) const {
        auto it = uniform_.find(t);
        if (it == uniform_.end()) return false;
        argb = it->second;
        return true;
    }
    size_t bytes() const { return bytes_; }
    size_t budgetBytes() const { return budget_; }
    void setBudget(size_t bytes) { budget_ = bytes; }
    // The budget for drawing at w x h pixels: two screens' worth, at least 32 MB.
    static size_t budgetFor(int w, int h);
    // The end of one draw: what it did not use may go, oldest first, down to the budget.
    void endDraw();
    // The bytes of the pictures the last draw used: they stay even beyond the budget.
    size_t lastDrawBytes() const { return lastDrawBytes_; }
    size_t textureCount() const { return entries_.size(); }

    // Step of the rasterised sizes: the smallest step width >= w.
    static int sizeStep(int w);

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        size_t bytes = 0;
        uint64_t draw = 0;  // the draw that used it last
        bool pinned = false;  // a run-time image: not in lru_, never evicted
        std::list<std::string>::iterator lru;
    };
    static constexpr size_t kRasterThreads = 4;
    // The cache key of an SVG shown at pw x ph (clamped here) and the size to
    // rasterise it at; count: this is a draw's own ask, which counts towards
    // the picture being steady.
    std::string svgKey(const std::string& path, int& pw, int& ph, bool count, int& sw, int& sh);
    static std::string partKey(const std::string& path, float u0, float v0, float u1, float v1, int& pw, int& ph);
    void touch(const std::string& key, Entry& e);
    // Down to the budget, oldest first, keeping what the draws from `keepFrom` on used.
    void evict(uint64_t keepFrom);
    void evict() { evict(draw_); }
    // A texture of s under key; take: the surface is the cache's to free.
    // opaque: known already (1 or 0), else -1 (the pixels are looked at);
    // keepFrom: what the draws from this one on used stays (0: this draw).
    // pinned: a run-time picture (a photo, a drawing), never evicted.
    SDL_Texture* upload(const std::string& key, SDL_Surface* s, bool take = false, int opaque = -1, uint64_t keepFrom = 0,
                        bool pinned = false);
    // The cached whole picture of `path` nearest in width to w (null if none).
    Entry* nearest(const std::string& path, int w, std::string* key = nullptr);
    RasterPool& pool();
    bool inWorks(const std::string& key) const;
    // True when key is cached; it then counts as used by this draw.
    bool keep(const std::string& key);
    // A picture the workers finished becomes a texture; true when a draw asked for it.
    bool arrive(RasterPool::Done& d);
    // A job for the workers: an exact size of a picture, or a part of it.
    bool submit(const std::string& key, const std::string& path, const Want& w, int pw, int ph, bool urgent);

    SDL_Renderer* r_;
    size_t budget_, bytes_ = 0;
    size_t drawBytes_ = 0, lastDrawBytes_ = 0;  // used by the draw under way, by the last one
    std::map<std::string, Entry> entries_;
    std::map<std::string, bool> failed_;
    std::map<std::string, std::string> svgText_;  // SVG sources kept for cropping
    const std::string* svgSource(const std::string& path);
    // Per SVG: the exact size asked for last and how many draws in a row asked it.
    std::map<std::string, std::pair<std::pair<int, int>, int>> steady_;
    std::list<std::string> lru_;
    std::map<SDL_Texture*, bool> opaque_;
    std::map<SDL_Texture*, uint32_t> uniform_;  // the textures of one colour
    uint64_t version_ = 0;
    uint64_t draw_ = 1;
    bool waits_ = true;
    uint64_t arrivals_ = 0, standIns_ = 0;
    std::unique_ptr<RasterPool> pool_;
    std::map<std::string, std::string> working_;  // keys in the works, with their pictures' paths
    std::map<std::string, std::string> busy_;     // per picture: the key in the works for it
    std::set<std::string> drawWants_;             // keys a draw is waiting for
};

// PNG files and pixel buffers.
struct Image {
    int width = 0, height = 0, channels = 0;  // 3 = RGB, 4 = RGBA
    std::vector<uint8_t> pixels;
};
bool savePng(const std::string& path, const Image& img);  // atomic
bool loadPng(const std::string& path, Image& img, int wantChannels);
SDL_Surface* surfaceFromImage(const Image& img);

}  // namespace eng
