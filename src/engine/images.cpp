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
#include "engine/raster_pool.h"
#include "engine/revision.h"
#include "engine/svg_raster.h"

namespace eng {

namespace {
constexpr int kLargest = 1 << 20;  // a width asking nearest() for the largest picture cached
}

Images::Images(SDL_Renderer* r, size_t budget) : r_(r), budget_(budget) {}

Images::~Images() {
    pool_.reset();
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

void Images::evict(uint64_t keepFrom) {
    while (bytes_ > budget_ && !lru_.empty()) {
        auto it = entries_.find(lru_.back());
        if (it == entries_.end()) {
            lru_.pop_back();
            continue;
        }
        if (it->second.draw >= keepFrom) break;  // the rest is newer still: all in use
        lru_.pop_back();
        bytes_ -= it->second.bytes;
        opaque_.erase(it->second.tex);
        uniform_.erase(it->second.tex);
        SDL_DestroyTexture(it->second.tex);
        entries_.erase(it);
    }
}

SDL_Texture* Images::upload(const std::string& key, SDL_Surface* s, bool take, int opaque, uint64_t keepFrom, bool pinned) {
    // ARGB8888 is the layout the software blitters handle fastest. One copy
    // at a time: a picture the size of the screen is 8 MB at 1920 x 1080.
    SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (take && argb != s) SDL_FreeSurface(s);
    if (!argb) return nullptr;
    // Opacity comes from the workers when they made the pixels; one colour
    // (a fade's picture) is seen at the first pixel that differs.
    const bool known = opaque >= 0 && argb == s;
    bool solid = known ? opaque == 1 : true, oneColour = argb->w > 0 && argb->h > 0;
    const uint32_t first = oneColour ? *static_cast<const uint32_t*>(argb->pixels) : 0;
    for (int y = 0; y < argb->h && ((!known && solid) || oneColour); ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
        for (int x = 0; x < argb->w && ((!known && solid) || oneColour); ++x) {
            if (!known) solid = solid && (row[x] >> 24) == 255;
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
    if (!pinned) evict(keepFrom ? keepFrom : draw_);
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
        std::string key, path;
        Want want;
        int w = 0, h = 0;
    };
    std::vector<Job> jobs;
    std::set<std::string> seen;
    for (const Want& w : wants) {
        if (!isSvg(w.path) || failed_.count(w.path)) continue;
        Job j{{}, w.path, w};
        int pw = w.pw, ph = w.ph;
        if (w.part) {
            j.key = partKey(w.path, w.u0, w.v0, w.u1, w.v1, pw, ph);
            j.w = pw;
            j.h = ph;
        } else {
            j.key = svgKey(w.path, pw, ph, false, j.w, j.h);
        }
        if (entries_.count(j.key) || !seen.insert(j.key).second) continue;
        jobs.push_back(std::move(j));
    }
    if (jobs.size() < 2) return;  // one picture: the draw rasterises it as soon
    // Each picture is parsed and rasterised on its own by the workers; the
    // textures are made here as they finish, so the pixels held at once stay
    // a few pictures' worth however many layers a view has.
    // They are uploaded in the draw's order whatever order they finish in, so
    // the cache forgets the same pictures first on every run.
    std::vector<Job*> order;
    for (Job& j : jobs)
        if (submit(j.key, j.path, j.want, j.w, j.h, true)) order.push_back(&j);
    std::set<std::string> ours;
    for (const Job* j : order) ours.insert(j->key);
    std::map<std::string, RasterPool::Done> finished;
    for (size_t next = 0; next < order.size();) {
        const bool idle = pool().idle();  // before the take: all it finished is then taken
        for (RasterPool::Done& d : pool().take()) {
            if (ours.count(d.key)) finished[d.key] = d;
            else arrive(d);  // made ahead for a view about to show
        }
        auto f = finished.find(order[next]->key);
        if (f == finished.end() && !idle) {
            pool().waitOne();
            continue;
        }
        if (f == finished.end()) {  // never came back: the draw makes it itself
            ++next;
            continue;
        }
        working_.erase(f->first);
        // A picture that failed is tried again, and reported, by the draw.
        if (f->second.surface) upload(f->first, f->second.surface, true, f->second.opaque ? 1 : 0);
        finished.erase(f);
        ++next;
    }
    for (auto& [key, d] : finished) SDL_FreeSurface(d.surface);
}

RasterPool& Images::pool() {
    if (!pool_) pool_ = std::make_unique<RasterPool>(std::min(RasterPool::defaultThreads(), kRasterThreads));
    return *pool_;
}

bool Images::inWorks(const std::string& key) const { return working_.count(key) != 0; }

bool Images::working() const { return !working_.empty(); }

bool Images::submit(const std::string& key, const std::string& path, const Want& w, int pw, int ph, bool urgent) {
    RasterPool::Job job{key, {}, {}, pw, ph};
    if (w.part) {
        const std::string* src = svgSource(path);
        if (!src || !svg::crop(*src, w.u0, w.v0, w.u1, w.v1, pw, ph, job.source)) return false;
    } else {
        job.file = files::join(files::assetsDir(), path);
    }
    working_[key] = path;
    pool().submit(std::move(job), urgent);
    return true;
}

bool Images::arrive(RasterPool::Done& d) {
    auto w = working_.find(d.key);
    const std::string path = w != working_.end() ? w->second : std::string();
    if (w != working_.end()) working_.erase(w);
    if (auto b = busy_.find(path); b != busy_.end() && b->second == d.key) busy_.erase(b);
    const bool wanted = drawWants_.erase(d.key) > 0;
    if (!d.surface) {
        // Reported (and given up) as a draw would: the art cannot be read.
        if (!path.empty() && !failed_.count(path)) {
            log::warn("image " + path + " cannot be read");
            failed_[path] = true;
        }
    } else if (entries_.count(d.key)) {
        SDL_FreeSurface(d.surface);
    } else {
        // What the last draw showed stays, so a view still on screen is not made again.
        upload(d.key, d.surface, true, d.opaque ? 1 : 0, draw_ - 1);
    }
    return wanted;
}

void Images::collect() {
    if (!pool_ || working_.empty()) return;
    bool wanted = false;
    for (RasterPool::Done& d : pool_->take()) wanted |= arrive(d);
    if (wanted && drawWants_.empty()) {
        // Drawn again once, when every picture the draws asked for is ready.
        ++arrivals_;
        touchRender();
    }
}

void Images::finishAll() {
    if (!pool_) return;
    pool_->finishAll();
    collect();
}

Images::Entry* Images::nearest(const std::string& path, int w, std::string* key) {
    const std::string prefix = path + "@";
    Entry* best = nullptr;
    int bestW = 0;
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it) {
        const int tw = std::atoi(it->first.c_str() + prefix.size());
        // The nearest in width, and of two as near the larger: scaled down looks sharper.
        const bool better = !best || std::abs(tw - w) < std::abs(bestW - w) || (std::abs(tw - w) == std::abs(bestW - w) && tw > bestW);
        if (better) {
            best = &it->second;
            bestW = tw;
            if (key) *key = it->first;
        }
    }
    return best;
}

bool Images::keep(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    touch(key, it->second);  // this draw uses it: nothing made meanwhile pushes it out
    return true;
}

Images::Readiness Images::request(const std::vector<Want>& wants, bool forDraw) {
    collect();
    Readiness ready = Readiness::Ready;
    size_t asked = 0;  // pixels a view about to show asks for: within the budget
    for (const Want& w : wants) {
        if (!isSvg(w.path) || failed_.count(w.path)) continue;
        int pw = w.pw, ph = w.ph;
        std::string key;
        if (w.part) {
            key = partKey(w.path, w.u0, w.v0, w.u1, w.v1, pw, ph);
        } else {
            int sw = 0, sh = 0;
            if (forDraw && keep(svgKey(w.path, pw, ph, false, sw, sh))) continue;
            pw = std::clamp(w.pw, 1, 8192);
            ph = std::clamp(w.ph, 1, 8192);
            key = w.path + "@" + std::to_string(pw) + "x" + std::to_string(ph);
        }
        if (forDraw ? keep(key) : entries_.count(key) != 0) continue;
        std::string found;
        Entry* near = nearest(w.path, w.part ? kLargest : pw, &found);
        if (near && forDraw) touch(found, *near);
        const bool standIn = near != nullptr;
        if (!forDraw && (asked += size_t(pw) * size_t(ph) * 4) > budget_) break;
        if (forDraw && w.part && !standIn && !inWorks(key)) {
            // A part never asked for, of art with nothing to stand in: the view
            // is moving over it (a glide, a zoom), so the draw makes it as it goes.
            ready = Readiness::Wait;
            continue;
        }
        if (inWorks(key)) {
            if (forDraw) pool().submit({key, {}, {}, pw, ph}, true);  // moved up the queue
        } else if (auto b = busy_.find(w.path); b != busy_.end()) {
            // One size of a picture at a time: a zoom shows the last one made,
            // scaled, and the size it stops at is made last.
            key = b->second;
        } else if (submit(key, w.path, w, pw, ph, forDraw)) {
            busy_[w.path] = key;
        } else {
            continue;  // the art cannot be cropped: the draw reports it
        }
        if (forDraw) {
            drawWants_.insert(key);
            if (!standIn && ready == Readiness::Ready) ready = Readiness::Hold;
        }
    }
    return ready;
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
    if (svg && !waits_) {
        // Not waiting: the exact size, else the same art at another size.
        const std::string exact = path + "@" + std::to_string(pw) + "x" + std::to_string(ph);
        std::string found = exact;
        auto it = entries_.find(found);
        Entry* e = it != entries_.end() ? &it->second : nearest(path, pw, &found);
        if (e) {
            touch(found, *e);
            if (found != exact) ++standIns_;
            return e->tex;
        }
    }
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

SDL_Texture* Images::getPart(const std::string& path, float u0, float v0, float u1, float v1, int pw, int ph,
                             SDL_Rect* from) {
    if (from) *from = {0, 0, 0, 0};
    std::string key = partKey(path, u0, v0, u1, v1, pw, ph);
    if (auto it = entries_.find(key); it != entries_.end()) {
        touch(key, it->second);
        return it->second.tex;
    }
    if (failed_.count(path)) return nullptr;
    std::string found;
    if (Entry* e = !waits_ && from ? nearest(path, kLargest, &found) : nullptr) {
        // The whole picture stands in, the part cut from it.
        int tw = 0, th = 0;
        SDL_QueryTexture(e->tex, nullptr, nullptr, &tw, &th);
        const int x0 = int(std::floor(u0 * float(tw))), y0 = int(std::floor(v0 * float(th)));
        *from = {x0, y0, std::max(1, int(std::ceil(u1 * float(tw))) - x0), std::max(1, int(std::ceil(v1 * float(th))) - y0)};
        touch(found, *e);
        ++standIns_;
        return e->tex;
    }
    const std::string* src = svgSource(path);
    std::string cropped;
    if (!src || !svg::crop(*src, u0, v0, u1, v1, pw, ph, cropped)) return get(path, pw, ph);
    SDL_Surface* s = svg::rasterise(cropped, pw, ph);
    if (!s) return get(path, pw, ph);
    return upload(key, s, true);
}

void Images::setSurface(const std::string& name, SDL_Surface* s) {
    forget(name);
    if (s) upload(name, s, true, -1, 0, true);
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
