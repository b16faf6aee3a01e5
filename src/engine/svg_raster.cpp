#include "engine/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>
#ifdef __linux__
#include <sched.h>
#endif

#include "engine/files.h"

namespace eng::svg {

namespace {

// A picture is cut into bands only when it is this large (a screen-sized
// background, not a button): each band parses the whole SVG again.
constexpr long kMinBandedPixels = 512L * 512L;
constexpr int kMinBandColumns = 64;
// Every band steps through all the picture's edges on every row, so bands
// past four cost more than the cores win.
constexpr int kMostBands = 4;

// The cores this process may run on (its affinity, not the whole machine's).
int cores() {
    static const int n = [] {
#ifdef __linux__
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
        return std::max(1, int(std::thread::hardware_concurrency()));
    }();
    return n;
}

// Threads rasterising now, over every caller: bands take only idle cores, so
// pictures rasterised side by side do not each fill the machine again.
std::atomic<int> g_busy{0};
std::atomic<bool> g_useIdleCores{false};

// Takes up to `want` of the idle cores; gives them back when it goes.
class Cores {
public:
    explicit Cores(int want) {
        int busy = g_busy.load();
        do {
            taken_ = std::clamp(cores() - busy, 0, want);
        } while (!g_busy.compare_exchange_weak(busy, busy + taken_));
    }
    ~Cores() { g_busy -= taken_; }
    Cores(const Cores&) = delete;
    Cores& operator=(const Cores&) = delete;
    int taken() const { return taken_; }

private:
    int taken_ = 0;
};

// The root <svg ...> tag of a source, to read and rewrite its attributes.
struct Root {
    size_t open = 0, close = 0;  // '<' of "<svg" and the tag's '>'
    std::string tag;             // "<svg ..." without the '>'

    bool find(const std::string& src) {
        open = src.find("<svg");
        if (open == std::string::npos) return false;
        close = src.find('>', open);
        if (close == std::string::npos) return false;
        tag = src.substr(open, close - open);
        return true;
    }
    // Removes attribute `name`, giving its value.
    bool take(const char* name, std::string& value) {
        const std::string key = std::string(" ") + name + "=\"";
        const size_t at = tag.find(key);
        if (at == std::string::npos) return false;
        const size_t from = at + key.size(), to = tag.find('"', from);
        if (to == std::string::npos) return false;
        value = tag.substr(from, to - from);
        tag.erase(at, to + 1 - at);
        return true;
    }
    // The source with the rewritten tag and `attrs` added to it.
    std::string with(const std::string& src, const char* attrs) const {
        std::string t = tag;
        t.insert(4, attrs);
        return src.substr(0, open) + t + src.substr(close);
    }
};

bool readViewBox(std::string vb, float& x, float& y, float& w, float& h) {
    for (char& c : vb)
        if (c == ',') c = ' ';
    return std::sscanf(vb.c_str(), "%f %f %f %f", &x, &y, &w, &h) == 4;
}

// A length in pixels: a plain number or one in px; false for any other unit.
bool readPixels(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    if (end == s.c_str() || out <= 0) return false;
    const std::string rest(end);
    return rest.empty() || rest == "px";
}

SDL_Surface* toArgb(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// SDL_image's own rasterising of a whole source, in its RGBA layout.
SDL_Surface* whole(const std::string& text, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// How a source maps onto the pixels SDL_image would give it at w x h: its
// size kept to aspect (in floats, as SDL_image reckons), and its viewBox.
struct Frame {
    float x = 0, y = 0, vw = 0, vh = 0;  // the viewBox
    float scale = 0;                     // pixels per unit of the root's size
    float width = 0, height = 0;         // the root's size in pixels, times scale
    int outW = 0, outH = 0;              // the surface SDL_image makes
};

bool readFrame(Root& root, int w, int h, Frame& f) {
    std::string vb, ws, hs, keep;
    if (!root.take("viewBox", vb) || !root.take("width", ws) || !root.take("height", hs)) return false;
    // An alignment of its own would place the picture otherwise than the bands assume.
    if (root.take("preserveAspectRatio", keep)) return false;
    float w0 = 0, h0 = 0;
    if (!readViewBox(vb, f.x, f.y, f.vw, f.vh) || f.vw <= 0 || f.vh <= 0 || !readPixels(ws, w0) || !readPixels(hs, h0))
        return false;
    // Only where the viewBox fills the root's size exactly (no margins of alignment).
    if (std::fabs(double(w0) * f.vh - double(h0) * f.vw) > 1e-6 * double(w0) * f.vh) return false;
    f.scale = std::min(float(w) / w0, float(h) / h0);
    f.width = w0 * f.scale;
    f.height = h0 * f.scale;
    f.outW = int(std::ceil(f.width));
    f.outH = int(std::ceil(f.height));
    return f.outW > 0 && f.outH > 0;
}

// Vertical bands, each a whole number of pixel columns: SDL_image steps an
// edge from its top row down in fixed point, so an edge cut across the rows
// would be placed anew where a band begins; across the columns it is placed
// as in the whole picture, and only float rounding tells them apart.
SDL_Surface* inBands(const std::string& text, int w, int h, int bands, int threadCount) {
    if (w <= 0 || h <= 0 || bands < 1) return nullptr;
    Root root;
    Frame f;
    if (!root.find(text) || !readFrame(root, w, h, f)) return nullptr;
    bands = std::min(bands, f.outW);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, f.outW, f.outH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Columns of the picture per viewBox unit: band i shows the viewBox
    // columns of its pixel columns, at the scale of the whole picture.
    const double colsPerUnit = double(f.width) / double(f.vw);
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (int i; (i = next++) < bands && !failed;) {
            const int x0 = int(int64_t(f.outW) * i / bands), x1 = int(int64_t(f.outW) * (i + 1) / bands);
            char attrs[320];
            std::snprintf(attrs, sizeof attrs,
                          " width=\"%d\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\" preserveAspectRatio=\"none\"",
                          x1 - x0, double(f.height), double(f.x) + x0 / colsPerUnit, double(f.y), (x1 - x0) / colsPerUnit,
                          double(f.vh));
            SDL_Surface* band = whole(root.with(text, attrs), x1 - x0, f.outH);
            const bool fits = band && band->w == x1 - x0 && band->h == f.outH;
            if (!fits ||
                SDL_ConvertPixels(band->w, band->h, band->format->format, band->pixels, band->pitch,
                                  SDL_PIXELFORMAT_ARGB8888, static_cast<uint8_t*>(out->pixels) + size_t(x0) * 4,
                                  out->pitch) != 0)
                failed = true;
            if (band) SDL_FreeSurface(band);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::min(bands, threadCount); ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    if (failed) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

}  // namespace

SDL_Surface* rasteriseInBands(const std::string& text, int w, int h, int bands) {
    return inBands(text, w, h, bands, bands);
}

void useIdleCores(bool on) { g_useIdleCores = on; }

SDL_Surface* rasterise(const std::string& text, int w, int h) {
    Cores self(1);
    if (g_useIdleCores && long(w) * long(h) >= kMinBandedPixels) {
        // A band for this thread and each idle core it may take.
        Cores helpers(std::clamp(w / kMinBandColumns, 1, kMostBands) - 1);
        if (helpers.taken() > 0)
            if (SDL_Surface* s = inBands(text, w, h, helpers.taken() + 1, helpers.taken() + 1)) return s;
    }
    return toArgb(whole(text, w, h));
}

namespace {
// Pictures asked for ahead, each rasterising on a thread of its own.
struct Prefetched {
    std::string file;
    int w = 0, h = 0;
    std::future<SDL_Surface*> pixels;
};
std::mutex g_prefetchMutex;
std::vector<Prefetched> g_prefetched;

SDL_Surface* rasteriseFileNow(const std::string& file, int w, int h) {
    std::string text;
    if (!files::readText(file, text)) {
        SDL_SetError("%s cannot be read", file.c_str());
        return nullptr;
    }
    return rasterise(text, w, h);
}
}  // namespace

void prefetchFile(const std::string& file, int w, int h) {
    std::lock_guard<std::mutex> lock(g_prefetchMutex);
    for (const Prefetched& p : g_prefetched)
        if (p.file == file && p.w == w && p.h == h) return;
    g_prefetched.push_back({file, w, h, std::async(std::launch::async, rasteriseFileNow, file, w, h)});
}

void dropPrefetched() {
    std::vector<Prefetched> gone;
    {
        std::lock_guard<std::mutex> lock(g_prefetchMutex);
        gone.swap(g_prefetched);
    }
    for (Prefetched& p : gone)
        if (SDL_Surface* s = p.pixels.get()) SDL_FreeSurface(s);
}

SDL_Surface* rasteriseFile(const std::string& file, int w, int h) {
    std::future<SDL_Surface*> ahead;
    {
        std::lock_guard<std::mutex> lock(g_prefetchMutex);
        for (auto it = g_prefetched.begin(); it != g_prefetched.end(); ++it)
            if (it->file == file && it->w == w && it->h == h) {
                ahead = std::move(it->pixels);
                g_prefetched.erase(it);
                break;
            }
    }
    return ahead.valid() ? ahead.get() : rasteriseFileNow(file, w, h);
}

bool crop(const std::string& src, float u0, float v0, float u1, float v1, int w, int h, std::string& out) {
    Root root;
    if (!root.find(src)) return false;
    std::string vb, ws, hs;
    const bool hasVb = root.take("viewBox", vb);
    const bool hasW = root.take("width", ws), hasH = root.take("height", hs);
    float bx = 0, by = 0, bw = 0, bh = 0;
    if (hasVb) {
        if (!readViewBox(vb, bx, by, bw, bh)) return false;
    } else if (hasW && hasH) {
        bw = std::strtof(ws.c_str(), nullptr);
        bh = std::strtof(hs.c_str(), nullptr);
    }
    if (bw <= 0 || bh <= 0) return false;
    char buf[200];
    std::snprintf(buf, sizeof buf, " width=\"%d\" height=\"%d\" viewBox=\"%g %g %g %g\" preserveAspectRatio=\"none\"", w, h,
                  bx + u0 * bw, by + v0 * bh, (u1 - u0) * bw, (v1 - v0) * bh);
    out = root.with(src, buf);
    return true;
}

}  // namespace eng::svg
