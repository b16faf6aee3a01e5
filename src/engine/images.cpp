#include "engine/images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <set>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/revision.h"
#include "engine/svg_raster.h"

namespace eng {

Images::Images(SDL_Renderer* r, size_t budget) : r_(r), budget_(budget) {}

Images::~Images() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.tex);
}

int Images::sizeStep(int w) {
    if (w <= 16) return 16;
    // Steps of a quarter octave: 16, 20, 23, 27, 32, 39 ...
    double k = std::ceil(std::log2(double(w) / 16.0) * 4.0 - 1e-9);
    return int(std::ceil(16.0 * std::pow(2.0, k / 4.0)));
}

size_t Images::budgetFor(int w, int h) {
    // A view is about one screen of pixels (its background and what stands
    // on it): two screens keep the view shown and the one before it, to
    // which Back returns. A close-up of several screen-sized layers is kept
    // whole all the same while it shows (a draw's pictures always stay).
    return std::max(size_t(32) << 20, size_t(2) * size_t(std::max(w, 0)) * size_t(std::max(h, 0)) * 4);
}

void Images::endDraw() {
    // Down to the budget before the next draw begins, so that what this draw
    // used stays: a view larger than the budget is not rasterised anew
    // each time it is drawn again.
    evict();
    lastDrawBytes_ = drawBytes_;
    drawBytes_ = 0;
    ++draw_;
}

void Images::touch(const std::string& key, Entry& e) {
    if (e.draw != draw_) drawBytes_ += e.bytes;
    e.draw = draw_;
    if (e.pinned) return;
    lru_.erase(e.lru);
    lru_.push_front(key);
    e.lru = lru_.begin();
}

void Images::evict() {
    while (bytes_ > budget_ && !lru_.empty()) {
        auto it = entries_.find(lru_.back());
        if (it == entries_.end()) {
            lru_.pop_back();
            continue;
        }
        if (it->second.draw == draw_) break;  // the rest is newer still: all in use
        lru_.pop_back();
        bytes_ -= it->second.bytes;
        opaque_.erase(it->second.tex);
        uniform_.erase(it->second.tex);
        SDL_DestroyTexture(it->second.tex);
        entries_.erase(it);
    }
}

SDL_Texture* Images::upload(const std::string& key, SDL_Surface* s, bool take, bool pinned) {
    // ARGB8888 is the layout the software blitters handle fastest. One copy
    // at a time: a picture the size of the screen is 8 MB at 1920 x 1080.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (take && argb != s) SDL_FreeSurface(s);
    if (!argb) return nullptr;
    bool solid = true, oneColour = argb->w > 0 && argb->h > 0;
    const uint32_t first = oneColour ? *static_cast<const uint32_t*>(argb->pixels) : 0;
    for (int y = 0; y < argb->h && (solid || oneColour); ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
        for (int x = 0; x < argb->w && (solid || oneColour); ++x) {
            solid = solid && (row[x] >> 24) == 255;
            oneColour = oneColour && row[x] == first;
        }
    }
    const size_t bytes = size_t(argb->w) * size_t(argb->h) * 4;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r_, argb);
    if (argb != s || take) SDL_FreeSurface(argb);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    opaque_[t] = solid;
    if (oneColour) uniform_[t] = first;
    Entry e;
    e.tex = t;
    e.bytes = bytes;
    e.draw = draw_;
    e.pinned = pinned;
    if (!pinned) {
        lru_.push_front(key);
        e.lru = lru_.begin();
    }
    bytes_ += e.bytes;
    drawBytes_ += e.bytes;
    entries_[key] = e;
    // A run-time picture comes between draws: the end of the next draw makes
    // room, when the pictures that draw uses are known.
    if (!pinned) evict();
    return t;
}

std::string Images::svgKey(const std::string& path, int& pw, int& ph, bool count, int& sw, int& sh) {
    // Art shown at one size for a few draws is rasterised at exactly that
    // size, so it is copied without scaling; art that is changing size
    // (a zoom) uses the nearest size step, so it is not rasterised anew
    // every frame.
    pw = std::max(1, std::min(pw, 8192));
    ph = std::max(1, std::min(ph, 8192));
    std::pair<std::pair<int, int>, int> st{{0, 0}, 0};
    auto known = steady_.find(path);
    if (known != steady_.end()) st = known->second;
    if (st.first == std::make_pair(pw, ph)) ++st.second;
    else st = {{pw, ph}, 1};
    if (count) steady_[path] = st;
    std::string exact = path + "@" + std::to_string(pw) + "x" + std::to_string(ph);
    sw = pw;
    sh = ph;
    if (entries_.count(exact)) return exact;
    // Art shown for the first time is not changing size: it gets its exact
    // size at once, not a step first and its own size a few draws later.
    if (known != steady_.end() && st.second < 3) {
        sw = sizeStep(pw);
        sh = std::max(1, int(std::lround(double(sw) * ph / pw)));
    }
    return path + "@" + std::to_string(sw) + "x" + std::to_string(sh);
}

std::string Images::partKey(const std::string& path, float u0, float v0, float u1, float v1, int& pw, int& ph) {
    pw = std::clamp(pw, 1, 8192);
    ph = std::clamp(ph, 1, 8192);
    char key[400];
    std::snprintf(key, sizeof key, "%s#%.4f,%.4f,%.4f,%.4f@%dx%d", path.c_str(), u0, v0, u1, v1, pw, ph);
    return key;
}

void Images::prepare(const std::vector<Want>& wants) {
    struct Job {
        std::string key, file, source;  // source: a cropped SVG, else the file is read
        int w = 0, h = 0;
        SDL_Surface* s = nullptr;
    };
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const Want& w : wants) {
        if (!isSvg(w.path) || failed_.count(w.path)) continue;
        Job j;
        int pw = w.pw, ph = w.ph;
        if (w.part) {
            j.key = partKey(w.path, w.u0, w.v0, w.u1, w.v1, pw, ph);
            const std::string* src = svgSource(w.path);
            if (!src || !svg::crop(*src, w.u0, w.v0, w.u1, w.v1, pw, ph, j.source)) continue;
            j.w = pw;
            j.h = ph;
        } else {
            j.key = svgKey(w.path, pw, ph, false, j.w, j.h);
            j.file = files::join(files::assetsDir(), w.path);
        }
        if (entries_.count(j.key) || !seen.insert(j.key).second) continue;
        jobs.push_back(std::move(j));
    }
    if (jobs.size() < 2) return;  // one picture: the draw rasterises it as soon
    // Each picture is parsed and rasterised on its own; the textures are made
    // here. The pixels rasterised at once stay within two thirds of the budget
    // (two screens), so a view of many screen-sized layers does not hold them all
    // in memory before the first is uploaded.
    const size_t cap = budget_ / 3 * 2;
    const size_t threadsAtMost = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kRasterThreads);
    for (size_t first = 0; first < jobs.size();) {
        size_t last = first, bytes = 0;
        while (last < jobs.size() && (last == first || bytes + size_t(jobs[last].w) * size_t(jobs[last].h) * 4 <= cap))
            bytes += size_t(jobs[last].w) * size_t(jobs[last].h) * 4, ++last;
        std::atomic<size_t> next{first};
        auto work = [&] {
            for (size_t i; (i = next++) < last;) {
                Job& j = jobs[i];
                j.s = j.source.empty() ? svg::rasteriseFile(j.file, j.w, j.h) : svg::rasterise(j.source, j.w, j.h);
            }
        };
        std::vector<std::thread> threads;
        for (size_t t = 1; t < std::min(last - first, threadsAtMost); ++t) threads.emplace_back(work);
        work();
        for (auto& t : threads) t.join();
        for (size_t i = first; i < last; ++i)
            if (jobs[i].s) upload(jobs[i].key, jobs[i].s, true);  // a picture that failed is tried again, and reported, by the draw
        first = last;
    }
}

SDL_Texture* Images::get(const std::string& path, int pw, int ph) {
    if (path.empty()) return nullptr;
    bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    std::string key = path;
    int sw = 0, sh = 0;
    if (svg) {
        key = svgKey(path, pw, ph, true, sw, sh);
    }
    if (auto it = entries_.find(key); it != entries_.end()) {
        touch(key, it->second);
        return it->second.tex;
    }
    if (failed_.count(path)) return nullptr;
    SDL_Surface* s = nullptr;
    if (path.rfind("mem:", 0) == 0) return nullptr;  // run-time images are uploaded as they are given
    std::string file = files::join(files::assetsDir(), path);
    if (svg) {
        s = svg::rasteriseFile(file, sw, sh);
    } else {
        s = IMG_Load(file.c_str());
    }
    if (!s) {
        log::warn("image " + path + " cannot be read: " + SDL_GetError());
        failed_[path] = true;
        return nullptr;
    }
    return upload(key, s, true);
}

const std::string* Images::svgSource(const std::string& path) {
    auto it = svgText_.find(path);
    if (it != svgText_.end()) return &it->second;
    std::string text;
    if (!files::readText(files::join(files::assetsDir(), path), text)) return nullptr;
    return &(svgText_[path] = std::move(text));
}

SDL_Texture* Images::getPart(const std::string& path, float u0, float v0, float u1, float v1, int pw, int ph) {
    std::string key = partKey(path, u0, v0, u1, v1, pw, ph);
    if (auto it = entries_.find(key); it != entries_.end()) {
        touch(key, it->second);
        return it->second.tex;
    }
    if (failed_.count(path)) return nullptr;
    const std::string* src = svgSource(path);
    std::string cropped;
    if (!src || !svg::crop(*src, u0, v0, u1, v1, pw, ph, cropped)) return get(path, pw, ph);
    SDL_Surface* s = svg::rasterise(cropped, pw, ph);
    if (!s) return get(path, pw, ph);
    return upload(key, s, true);
}

void Images::setSurface(const std::string& name, SDL_Surface* s) {
    forget(name);
    if (s) upload(name, s, true, true);
    touchRender();  // a sprite may already show this name
}

void Images::forget(const std::string& path) {
    ++version_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first == path || it->first.rfind(path + "@", 0) == 0) {
            bytes_ -= it->second.bytes;
            if (it->second.draw == draw_) drawBytes_ -= it->second.bytes;
            opaque_.erase(it->second.tex);
            uniform_.erase(it->second.tex);
            SDL_DestroyTexture(it->second.tex);
            if (!it->second.pinned) lru_.erase(it->second.lru);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    failed_.erase(path);
}

SDL_Surface* surfaceFromImage(const Image& img) {
    Uint32 fmt = img.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, img.channels * 8, fmt);
    if (!s) return nullptr;
    for (int y = 0; y < img.height; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                    img.pixels.data() + size_t(y) * size_t(img.width) * size_t(img.channels),
                    size_t(img.width) * size_t(img.channels));
    return s;
}

namespace {
// An SDL stream that writes into a byte vector, so the encoder's output is
// ours to check before any of it reaches the disk.
struct MemoryOut {
    std::vector<uint8_t> bytes;
    size_t at = 0;
};
MemoryOut& memoryOf(SDL_RWops* rw) { return *static_cast<MemoryOut*>(rw->hidden.unknown.data1); }

SDL_RWops* memoryWriter(MemoryOut& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 { return Sint64(memoryOf(c).bytes.size()); };
    rw->seek = [](SDL_RWops* c, Sint64 off, int whence) -> Sint64 {
        MemoryOut& m = memoryOf(c);
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(m.at) : Sint64(m.bytes.size());
        if (base + off < 0) return -1;
        m.at = size_t(base + off);
        return Sint64(m.at);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) -> size_t {
        MemoryOut& m = memoryOf(c);
        const size_t len = size * n;
        if (m.bytes.size() < m.at + len) m.bytes.resize(m.at + len);
        std::memcpy(m.bytes.data() + m.at, p, len);
        m.at += len;
        return n;
    };
    rw->close = [](SDL_RWops* c) -> int { SDL_FreeRW(c); return 0; };
    return rw;
}

// The encoded picture decodes back to the same size: the encoder finished.
bool decodesAs(const std::vector<uint8_t>& png, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), int(png.size()));
    SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    const bool ok = s && s->w == w && s->h == h;
    if (s) SDL_FreeSurface(s);
    return ok;
}
}  // namespace

bool savePng(const std::string& path, const Image& img) {
    SDL_Surface* s = surfaceFromImage(img);
    if (!s) return false;
    MemoryOut out;
    SDL_RWops* rw = memoryWriter(out);
    bool ok = rw && IMG_SavePNG_RW(s, rw, 0) == 0;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(s);
    // Every write of the file itself is checked (a full disk fails here,
    // leaving the old file or none, never an empty picture).
    return ok && !out.bytes.empty() && decodesAs(out.bytes, img.width, img.height) &&
           files::writeBytesAtomic(path, out.bytes);
}

bool loadPng(const std::string& path, Image& img, int want) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return false;
    // A photo or drawing is 5 to 7 MB: converted only when it is not stored as asked.
    const Uint32 format = want == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* s = raw->format->format == format ? raw : SDL_ConvertSurfaceFormat(raw, format, 0);
    if (s != raw) SDL_FreeSurface(raw);
    if (!s) return false;
    img.width = s->w;
    img.height = s->h;
    img.channels = want == 4 ? 4 : 3;
    img.pixels.resize(size_t(s->w) * size_t(s->h) * size_t(img.channels));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(img.pixels.data() + size_t(y) * size_t(s->w) * size_t(img.channels),
                    static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch), size_t(s->w) * size_t(img.channels));
    SDL_FreeSurface(s);
    return true;
}

}  // namespace eng
