#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/overlay.h"
#include "engine/revision.h"
#include "engine/scene.h"

namespace eng {

namespace {
// A held draw gives way to one that waits after this long. Every hold ends
// on its own (what it waits for is in the works, and a zoom over art never
// made draws it as it goes); this is the bound should one not.
constexpr double kLongestHoldSeconds = 2.0;
double nowSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }
}  // namespace

Renderer::Renderer(SDL_Renderer* r) : r_(r), images_(r), texts_(r) {
    items_.reserve(1024);
    SDL_RendererInfo info;
    screenKeeps_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}
Renderer::~Renderer() {
    if (layer_) SDL_DestroyTexture(layer_);
}

void Renderer::collect(Object& o, int clip) {
    if (!o.activeInHierarchy() || (o.interfaceSelf() && skipInterface_)) return;
    Vec2 cs = o.clipSize();
    if (cs.x > 0 && cs.y > 0) {
        // The box's bounds in world units, within the parent's box.
        const Affine& m = o.worldTransform();
        Box b{1e30f, 1e30f, -1e30f, -1e30f};
        for (Vec2 c : {Vec2{-cs.x, -cs.y}, Vec2{cs.x, -cs.y}, Vec2{-cs.x, cs.y}, Vec2{cs.x, cs.y}}) {
            Vec2 w = m.apply(c * 0.5f);
            b = {std::min(b.x0, w.x), std::min(b.y0, w.y), std::max(b.x1, w.x), std::max(b.y1, w.y)};
        }
        if (clip >= 0) {
            const Box& p = clips_[size_t(clip)];
            b = {std::max(b.x0, p.x0), std::max(b.y0, p.y0), std::min(b.x1, p.x1), std::min(b.y1, p.y1)};
        }
        clip = int(clips_.size());
        clips_.push_back(b);
    }
    const Sprite* s = o.sprite();
    if (s && s->visible() && s->color().a > 0.002f && !s->image().empty())
        items_.push_back({&o, s->order(), o.position().z, uint32_t(items_.size()), false, clip});
    const TextLabel* t = o.text();
    if (t && !t->text().empty() && t->color().a > 0.002f)
        items_.push_back({&o, t->order(), o.position().z, uint32_t(items_.size()), true, clip});
    for (auto& ch : o.children()) collect(*ch, clip);
}

namespace {
Uint8 to8(float v) { return Uint8(std::lround(clamp01(v) * 255.0f)); }
}

SDL_Rect Renderer::clipRect(Camera& cam, Vec2 screen, const SDL_Rect& view, int clip) const {
    if (clip < 0) return view;
    // World y points up, screen y down: the box's top is y1.
    const Box& b = clips_[size_t(clip)];
    Vec2 a = cam.worldToScreen({b.x0, b.y1}, screen), z = cam.worldToScreen({b.x1, b.y0}, screen);
    SDL_Rect box{int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(z.x - a.x)), int(std::lround(z.y - a.y))};
    SDL_Rect out;
    if (!SDL_IntersectRect(&view, &box, &out)) out = {view.x, view.y, 0, 0};
    return out;
}

bool Renderer::place(const Item& it, Camera& cam, Vec2 screen, float ppu, const SDL_Rect& clip, Placement& p) const {
    Object& o = *it.o;
    const Affine& m = o.worldTransform();
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    bool mirrored = (m.a * m.d - m.b * m.c) < 0;
    p.angle = std::atan2(m.b, m.a) * 180.0f / 3.14159265f;
    Vec2 centre = cam.worldToScreen({m.tx, m.ty}, screen);
    const Sprite& s = *o.sprite();
    float pw = s.size().x * sx * ppu, ph = s.size().y * sy * ppu;
    if (pw < 0.5f || ph < 0.5f) return false;
    // Cull what lies wholly outside the view (by the bounds of the turned sprite: the
    // neighbouring views' backgrounds must not be rasterised for nothing).
    float ca = std::fabs(std::cos(p.angle * 3.14159265f / 180.0f)), sa = std::fabs(std::sin(p.angle * 3.14159265f / 180.0f));
    float hx = 0.5f * (pw * ca + ph * sa), hy = 0.5f * (pw * sa + ph * ca);
    if (centre.x + hx <= clip.x || centre.x - hx >= clip.x + clip.w || centre.y + hy <= clip.y ||
        centre.y - hy >= clip.y + clip.h)
        return false;
    p.dst = {centre.x - pw * 0.5f, centre.y - ph * 0.5f, pw, ph};
    p.box = {centre.x - hx, centre.y - hy, 2 * hx, 2 * hy};
    p.flip = (s.flipX() != mirrored) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    p.upright = std::fabs(p.angle) < 0.01f;
    p.want = {s.image(), false, 0, 0, 1, 1, int(std::ceil(pw)), int(std::ceil(ph))};
    const Rect view = cam.pixelViewport(screen);
    if (p.upright && Images::isSvg(s.image()) && (pw > view.w * 1.25f || ph > view.h * 1.25f)) {
        // Art zoomed far beyond the screen: rasterise only the part that shows.
        // (Art about the screen's size is made whole even where a clip box shows
        // a strip of it, so a view gliding in does not make a new strip each frame.)
        float x0 = std::max(p.dst.x, float(clip.x)), y0 = std::max(p.dst.y, float(clip.y));
        float x1 = std::min(p.dst.x + pw, float(clip.x + clip.w)), y1 = std::min(p.dst.y + ph, float(clip.y + clip.h));
        if (x1 <= x0 || y1 <= y0) return false;
        constexpr float kGrid = 1024.0f;  // crops snap to 1/1024 of the picture, so a still view reuses its texture
        float u0 = std::floor((x0 - p.dst.x) / pw * kGrid) / kGrid, u1 = std::ceil((x1 - p.dst.x) / pw * kGrid) / kGrid;
        float v0 = std::floor((y0 - p.dst.y) / ph * kGrid) / kGrid, v1 = std::ceil((y1 - p.dst.y) / ph * kGrid) / kGrid;
        SDL_FRect part{p.dst.x + u0 * pw, p.dst.y + v0 * ph, (u1 - u0) * pw, (v1 - v0) * ph};
        // A mirrored sprite shows the mirrored part of the picture.
        float pu0 = p.flip ? 1.0f - u1 : u0, pu1 = p.flip ? 1.0f - u0 : u1;
        p.want = {s.image(), true, pu0, v0, pu1, v1, int(std::ceil(part.w)), int(std::ceil(part.h))};
        p.dst = part;
        p.box = part;
    }
    return true;
}

bool Renderer::placeText(const Item& it, Camera& cam, Vec2 screen, float ppu, TextPlacement& p) {
    const TextLabel& t = *it.o->text();
    const Affine& m = it.o->worldTransform();
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    Vec2 centre = cam.worldToScreen({m.tx, m.ty}, screen);
    p.scale = ppu * 2.0f * sy;  // pixels per design pixel
    int tw = 0, th = 0;
    p.tex = texts_.get(t, p.scale, tw, th);
    if (!p.tex) return false;
    float bw = t.box().x * sx * ppu;
    float x = t.align() == TextAlign::Left ? centre.x - bw * 0.5f
              : t.align() == TextAlign::Right ? centre.x + bw * 0.5f - float(tw)
                                              : centre.x - float(tw) * 0.5f;
    p.dst = {x, centre.y - float(th) * 0.5f, float(tw), float(th)};
    // What it covers: the band behind it and the shadow below it too.
    const float pad = t.backing().a > 0.002f ? 14.0f * p.scale : 0.0f, off = std::max(1.0f, 2.0f * p.scale);
    p.box = {p.dst.x - 2 * pad, p.dst.y - pad, p.dst.w + 4 * pad + off, p.dst.h + 2 * pad + off};
    return true;
}

void Renderer::measure(Scene& scene, Vec2 screen) {
    bounds_.clear();
    viewWants_.clear();
    Camera* cam = scene.mainCamera();
    Rect pv = cam->pixelViewport(screen);
    const SDL_Rect view{int(std::lround(pv.x)), int(std::lround(pv.y)), int(std::lround(pv.w)), int(std::lround(pv.h))};
    float ppu = cam->pixelsPerUnit(screen);
    int current = -2;
    SDL_Rect clip = view;
    for (const Item& it : items_) {
        if (it.clip != current) clip = clipRect(*cam, screen, view, current = it.clip);
        SDL_Rect r{0, 0, 0, 0};
        SDL_FRect f{};
        bool shows = false;
        if (clip.w > 0 && clip.h > 0) {
            if (it.text) {
                TextPlacement tp;
                if ((shows = placeText(it, *cam, screen, ppu, tp))) f = tp.box;
            } else {
                Placement p;
                if ((shows = place(it, *cam, screen, ppu, clip, p))) f = p.box, viewWants_.push_back(p.want);
            }
        }
        if (shows) {
            // Two pixels more each way: the blitters round the edges of what they draw.
            int x0 = int(std::floor(f.x)) - 2, y0 = int(std::floor(f.y)) - 2;
            SDL_Rect a{x0, y0, int(std::ceil(f.x + f.w)) + 2 - x0, int(std::ceil(f.y + f.h)) + 2 - y0};
            if (!SDL_IntersectRect(&a, &clip, &r)) r = {0, 0, 0, 0};
        }
        bounds_.push_back(r);
    }
}

void Renderer::mergeRects(std::vector<SDL_Rect>& rects) {
    // Overlapping rectangles become one, so nothing is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t n = i + 1; n < rects.size(); ++n)
                if (SDL_HasIntersection(&rects[i], &rects[n])) {
                    SDL_UnionRect(&rects[i], &rects[n], &rects[i]);
                    rects.erase(rects.begin() + long(n));
                    merged = true;
                    break;
                }
    }
}

bool Renderer::changedRects(const SDL_Rect& view, std::vector<SDL_Rect>& out) const {
    out.clear();
    if (bounds_.size() != sigs_.size() || lastBounds_.size() != lastSigs_.size()) return false;
    auto empty = [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; };
    auto add = [&](const SDL_Rect& r) {
        if (!empty(r)) out.push_back(r);
    };
    // The items of both draws in their order; one that came or went is drawn
    // again where it is or was. Items that changed places in the order: all of it.
    size_t j = 0;
    for (size_t k = 0; k < sigs_.size(); ++k) {
        const Sig& now = sigs_[k];
        size_t m = j;
        while (m < lastSigs_.size() && (lastSigs_[m].o != now.o || lastSigs_[m].text != now.text)) ++m;
        if (m == lastSigs_.size()) {
            // New here, or further up the order than it was.
            for (size_t n = 0; n < j; ++n)
                if (lastSigs_[n].o == now.o && lastSigs_[n].text == now.text) return false;
            add(bounds_[k]);
            continue;
        }
        for (; j < m; ++j) add(lastBounds_[j]);  // gone
        const SDL_Rect &a = bounds_[k], &b = lastBounds_[m];
        j = m + 1;
        if (now == lastSigs_[m] && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h) continue;
        if (empty(a) || empty(b)) {
            add(a);
            add(b);
            continue;
        }
        SDL_Rect u;
        SDL_UnionRect(&a, &b, &u);
        out.push_back(u);
    }
    for (; j < lastSigs_.size(); ++j) add(lastBounds_[j]);
    mergeRects(out);
    uint64_t area = 0;
    for (const SDL_Rect& r : out) area += uint64_t(r.w) * uint64_t(r.h);
    // Most of the screen changed: drawing it all is as quick.
    return area * 2 <= uint64_t(view.w) * uint64_t(view.h);
}

void Renderer::drawItems(Scene& scene, Vec2 screen, size_t begin, size_t end, const SDL_Rect* only) {
    Camera* cam = scene.mainCamera();
    Rect pv = cam->pixelViewport(screen);
    const SDL_Rect view{int(std::lround(pv.x)), int(std::lround(pv.y)), int(std::lround(pv.w)), int(std::lround(pv.h))};
    float ppu = cam->pixelsPerUnit(screen);
    if (images_.waits()) {
        // The pictures this draw has not got yet are rasterised side by side first.
        wants_.clear();
        int current = -2;
        SDL_Rect clip = view;
        Placement p;
        for (size_t k = begin; k < end; ++k) {
            const Item& it = items_[k];
            if (it.text || (only && !SDL_HasIntersection(&bounds_[k], only))) continue;
            if (it.clip != current) clip = clipRect(*cam, screen, view, current = it.clip);
            if (clip.w > 0 && clip.h > 0 && place(it, *cam, screen, ppu, clip, p)) wants_.push_back(p.want);
        }
        images_.prepare(wants_);
    }
    int current = -2;  // the clip box now set
    SDL_Rect clip = view, drawn = view;  // the item's box; what of it is drawn
    for (size_t k = begin; k < end; ++k) {
        const Item& it = items_[k];
        Object& o = *it.o;
        if (only && !SDL_HasIntersection(&bounds_[k], only)) continue;
        if (it.clip != current) {
            current = it.clip;
            clip = drawn = clipRect(*cam, screen, view, current);
            // Where the draw is limited to a rectangle, so is every item's box; the
            // pictures stay those of the whole box, so they are not rasterised anew.
            if (only && !SDL_IntersectRect(&clip, only, &drawn)) drawn = {0, 0, 0, 0};
            SDL_RenderSetClipRect(r_, &drawn);
        }
        if (clip.w <= 0 || clip.h <= 0 || drawn.w <= 0 || drawn.h <= 0) continue;
        if (!it.text) {
            const Sprite& s = *o.sprite();
            Placement p;
            if (!place(it, *cam, screen, ppu, clip, p)) continue;
            const Images::Want& w = p.want;
            SDL_Rect from{0, 0, 0, 0};  // where the part lies in a whole picture standing in
            SDL_Texture* tex = w.part ? images_.getPart(w.path, w.u0, w.v0, w.u1, w.v1, w.pw, w.ph, &from)
                                      : images_.get(w.path, w.pw, w.ph);
            shown_[&o] = tex;
            const SDL_Rect* src = from.w > 0 ? &from : nullptr;
            if (!tex) continue;
            Color c = s.color();
            // A picture of one colour (a full-screen fade, a shade) is a filled rectangle, the
            // same pixels: the blitters would stretch it through two copies the size of the
            // screen. Not a translucent one shown at full alpha: SDL blends that one its own way.
            if (uint32_t one; screenKeeps_ /* the software renderer */ && p.upright && images_.uniform(tex, one) &&
                ((one >> 24) == 255 || to8(c.a) < 255) && p.dst.w >= 1 && p.dst.h >= 1) {
                auto mod = [](uint32_t v, float m) { return Uint8(((v & 255u) * to8(m)) / 255u); };
                fillRect(p.dst, drawn, mod(one >> 16, c.r), mod(one >> 8, c.g), mod(one, c.b), mod(one >> 24, c.a));
                continue;
            }
            SDL_SetTextureColorMod(tex, to8(c.r), to8(c.g), to8(c.b));
            SDL_SetTextureAlphaMod(tex, to8(c.a));
            SDL_SetTextureBlendMode(tex, images_.opaque(tex) && to8(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (p.upright && p.flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, tex, src, &p.dst);
            else SDL_RenderCopyExF(r_, tex, src, &p.dst, -p.angle, nullptr, SDL_RendererFlip(p.flip));
        } else {
            const TextLabel& t = *o.text();
            TextPlacement tp;
            if (!placeText(it, *cam, screen, ppu, tp)) continue;
            SDL_Texture* tex = tp.tex;
            const SDL_FRect& dst = tp.dst;
            const float scale = tp.scale;
            Color c = t.color();
            Color band = t.backing();
            if (band.a > 0.002f) {
                float pad = 14.0f * scale;
                SDL_FRect r{dst.x - 2 * pad, dst.y - pad, dst.w + 4 * pad, dst.h + 2 * pad};
                SDL_SetRenderDrawColor(r_, to8(band.r), to8(band.g), to8(band.b), to8(band.a * c.a));
                SDL_RenderFillRectF(r_, &r);
            }
            if (t.shadow()) {
                float off = std::max(1.0f, 2.0f * scale);
                SDL_FRect sh{dst.x + off, dst.y + off, dst.w, dst.h};
                SDL_SetTextureColorMod(tex, 0, 0, 0);
                SDL_SetTextureAlphaMod(tex, to8(c.a * 0.75f));
                SDL_RenderCopyF(r_, tex, nullptr, &sh);
            }
            SDL_SetTextureColorMod(tex, to8(c.r), to8(c.g), to8(c.b));
            SDL_SetTextureAlphaMod(tex, to8(c.a));
            SDL_RenderCopyF(r_, tex, nullptr, &dst);
        }
    }
    SDL_RenderSetClipRect(r_, nullptr);
}

void Renderer::fillRect(const SDL_FRect& dst, const SDL_Rect& clip, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    if (a != 255 && !SDL_GetRenderTarget(r_) && SDL_RenderFlush(r_) == 0) {
        // What was queued is on the screen now: blend straight into its pixels, over
        // the rectangle the software renderer would fill (corner and size cut to whole pixels).
        SDL_Window* w = SDL_RenderGetWindow(r_);
        SDL_Surface* screen = w ? SDL_GetWindowSurface(w) : screenSurface_;
        const SDL_Rect rect{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
        SDL_Rect area;
        if (screen && (!SDL_IntersectRect(&rect, &clip, &area) || blendOverlay(screen, area, r, g, b, a))) return;
    }
    SDL_SetRenderDrawColor(r_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(r_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderFillRectF(r_, &dst);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Renderer::gather(Scene& scene) {
    items_.clear();
    clips_.clear();
    skipInterface_ = scene.interfaceHidden();
    collect(scene.root(), -1);
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.seq < b.seq;
    });
}

void Renderer::setWaitForPictures(bool wait) {
    waitForPictures_ = wait;
    images_.setWaits(wait);
}

void Renderer::prepareAhead(Scene& scene, const std::function<void()>& change, const std::function<void()>& undo) {
    if (waitForPictures_ || !scene.mainCamera() || lastW_ <= 0 || lastH_ <= 0) return;
    // Nothing of this shows: the scene is as it was, and is not drawn again for it.
    const uint64_t revision = g_renderRevision;
    change();
    gather(scene);
    measure(scene, {float(lastW_), float(lastH_)});
    undo();
    g_renderRevision = revision;
    images_.request(viewWants_, false);
}

void Renderer::drawInto(Scene& scene, int w, int h, bool useLayerCache, bool redrawChanged, bool mayHold) {
    Vec2 screen{float(w), float(h)};
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(r_, nullptr);
    redrawnPixels_ = uint64_t(w) * uint64_t(h);
    drewPart_ = false;
    Camera* cam = scene.mainCamera();
    if (!cam) {
        SDL_RenderClear(r_);
        screenValid_ = false;
        return;
    }

    gather(scene);

    size_t start = 0;
    if (useLayerCache) {
        // What each item looks like now, to find the bottom items that did not change.
        sigs_.clear();
        for (const Item& it : items_) {
            const Affine& m = it.o->worldTransform();
            Sig g{it.o, it.text, m.a, m.b, m.c, m.d, m.tx, m.ty, {}, {}, {}, 0, false,
                  it.clip >= 0 ? clips_[size_t(it.clip)] : Box{0, 0, 0, 0}};
            if (it.text) {
                const TextLabel& t = *it.o->text();
                g.colour = t.color();
                g.size = t.box();
                g.backing = t.backing();
                g.content = std::hash<std::string>{}(t.text()) ^ (size_t(t.fontSize()) << 1) ^ size_t(t.align()) ^
                            (std::hash<std::string>{}(t.fontLanguage()) << 3) ^ (size_t(t.shadow()) << 2);
            } else {
                const Sprite& sp = *it.o->sprite();
                g.colour = sp.color();
                g.size = sp.size();
                g.content = std::hash<std::string>{}(sp.image());
                g.flip = sp.flipX();
            }
            sigs_.push_back(g);
        }
        Rect v = cam->viewport;
        FrameKey key{w, h, cam->position().x, cam->position().y, cam->viewSize.x, cam->viewSize.y, v.x, v.y, v.w, v.h,
                     std::hash<std::string>{}(Fonts::global().language()), images_.version()};
        measure(scene, screen);
        if (mayHold) {
            const Images::Readiness ready = images_.request(viewWants_, true);
            if (ready == Images::Readiness::Hold) {
                held_ = true;  // the screen keeps the last frame until the pictures are ready
                return;
            }
            images_.setWaits(ready == Images::Readiness::Wait);
        }
        Rect pv = cam->pixelViewport(screen);
        const SDL_Rect view{int(std::lround(pv.x)), int(std::lround(pv.y)), int(std::lround(pv.w)), int(std::lround(pv.h))};
        if (layerStandIns_ && images_.arrivals() != layerArrivals_) {
            cachedCount_ = 0;  // composed again, and the screen drawn whole
            layerStandIns_ = false;
            screenValid_ = false;
        }
        if (redrawChanged && screenValid_ && key == lastKey_ && changedRects(view, rects_)) {
            // The screen holds the last draw: only the rectangles that changed are drawn again.
            if (cachedCount_ > sigs_.size() || cachedCount_ > lastSigs_.size()) cachedCount_ = 0;
            for (size_t k = 0; k < cachedCount_; ++k)
                if (!(sigs_[k] == lastSigs_[k])) cachedCount_ = 0;
            // The sprites above the layer ask for their pictures as a whole draw
            // would: one shown at one size for a few draws gets its exact-size
            // picture then, and is drawn again with it.
            if (shown_.size() > 8192) shown_.clear();
            {
                const float ppu = cam->pixelsPerUnit(screen);
                int current = -2;
                SDL_Rect clip = view;
                const size_t found = rects_.size();
                for (size_t k = cachedCount_; k < items_.size(); ++k) {
                    const Item& it = items_[k];
                    if (it.clip != current) clip = clipRect(*cam, screen, view, current = it.clip);
                    bool drawn = false;
                    for (size_t r = 0; r < found && !drawn; ++r) drawn = SDL_HasIntersection(&bounds_[k], &rects_[r]);
                    Placement p;
                    if (it.text || drawn || clip.w <= 0 || clip.h <= 0 || !place(it, *cam, screen, ppu, clip, p)) continue;
                    const Images::Want& w = p.want;
                    SDL_Texture* tex = w.part ? images_.getPart(w.path, w.u0, w.v0, w.u1, w.v1, w.pw, w.ph)
                                              : images_.get(w.path, w.pw, w.ph);
                    auto was = shown_.find(it.o);
                    if (was == shown_.end() || was->second != tex) rects_.push_back(bounds_[k]);
                }
                mergeRects(rects_);
            }
            redrawnPixels_ = 0;
            drewPart_ = true;
            for (const SDL_Rect& r : rects_) {
                redrawnPixels_ += uint64_t(r.w) * uint64_t(r.h);
                SDL_RenderSetClipRect(r_, &r);
                SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(r_, &r);
                SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
                if (cachedCount_ > 0 && layer_) {
                    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
                    SDL_RenderCopy(r_, layer_, &r, &r);
                }
                drawItems(scene, screen, cachedCount_, items_.size(), &r);
            }
            SDL_RenderSetClipRect(r_, nullptr);
            std::swap(sigs_, lastSigs_);
            std::swap(bounds_, lastBounds_);
            lastCount_ = items_.size();
            texts_.endDraw();
            images_.endDraw();
            return;
        }
        size_t same = 0;
        if (key == lastKey_)
            while (same < sigs_.size() && same < lastSigs_.size() && sigs_[same] == lastSigs_[same]) ++same;
        if (key != lastKey_ || layerW_ != w || layerH_ != h) cachedCount_ = 0;
        lastKey_ = key;
        if (same < cachedCount_) cachedCount_ = 0;  // something in the layer changed
        if (cachedCount_ == 0 && same >= 2 && same < sigs_.size()) {
            // Compose the unchanged bottom items once.
            if (!layer_ || layerW_ != w || layerH_ != h) {
                if (layer_) SDL_DestroyTexture(layer_);
                layer_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
                layerW_ = w;
                layerH_ = h;
            }
            if (layer_ && SDL_SetRenderTarget(r_, layer_) == 0) {
                SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
                SDL_RenderClear(r_);
                const uint64_t standIns = images_.standIns();
                layerArrivals_ = images_.arrivals();
                drawItems(scene, screen, 0, same);
                layerStandIns_ = images_.standIns() != standIns;
                SDL_SetRenderTarget(r_, nullptr);
                cachedCount_ = same;
            }
        }
        if (cachedCount_ > 0 && layer_) {
            // The layer is opaque and covers the screen: nothing to clear under it.
            SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r_, layer_, nullptr, nullptr);
            start = cachedCount_;
        } else {
            SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
            SDL_RenderClear(r_);
        }
        std::swap(sigs_, lastSigs_);
        std::swap(bounds_, lastBounds_);
        screenValid_ = true;
    } else {
        SDL_RenderClear(r_);
    }
    drawItems(scene, screen, start, items_.size());
    lastCount_ = items_.size();
    texts_.endDraw();
    images_.endDraw();
}

bool Renderer::draw(Scene& scene, bool force) {
    lastHold_ = 0;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    if (!force && lastRevision_ == g_renderRevision && w == lastW_ && h == lastH_) return false;
    scene.setScreenSize({float(w), float(h)});
    images_.setBudget(Images::budgetFor(w, h));
    const double now = waitForPictures_ ? 0 : nowSeconds();
    // A forced draw (a screenshot, a window uncovered) shows every picture complete.
    const bool wait = waitForPictures_ || force || (holding_ && now - holdStart_ > kLongestHoldSeconds);
    images_.setWaits(wait);
    // A screenshot's pictures do not depend on how far the workers got.
    if (waitForPictures_ || force) images_.finishAll();
    held_ = false;
    drawInto(scene, w, h, true, !force && screenKeeps_, !wait);
    images_.setWaits(waitForPictures_);
    if (held_) {
        if (!holding_) holdStart_ = now;
        holding_ = true;
        return false;
    }
    lastHold_ = holding_ ? nowSeconds() - holdStart_ : 0;
    holding_ = false;
    lastRevision_ = g_renderRevision;
    lastW_ = w;
    lastH_ = h;
    ++drawn_;
    return true;
}

bool Renderer::readScreen(Image& out, int channels) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    out.width = w;
    out.height = h;
    out.channels = channels == 4 ? 4 : 3;
    out.pixels.resize(size_t(w) * size_t(h) * size_t(out.channels));
    Uint32 fmt = out.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    return SDL_RenderReadPixels(r_, nullptr, fmt, out.pixels.data(), w * out.channels) == 0;
}

bool Renderer::capture(Scene& scene, int w, int h, Image& out, int channels) {
    SDL_Texture* target = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, target);
    Vec2 keep = scene.screenSize();
    scene.setScreenSize({float(w), float(h)});
    images_.setWaits(true);  // a photo shows every picture complete
    images_.finishAll();
    drawInto(scene, w, h, false);
    images_.setWaits(waitForPictures_);
    bool ok = readScreen(out, channels);
    SDL_SetRenderTarget(r_, previous);
    SDL_DestroyTexture(target);
    scene.setScreenSize(keep);
    lastRevision_ = 0;  // the screen itself must be drawn again
    screenValid_ = false;
    return ok;
}

std::vector<Images::Want> Renderer::wantsOf(Scene& scene) {
    std::vector<Images::Want> wants;
    Camera* cam = scene.mainCamera();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    if (!cam || w <= 0 || h <= 0) return wants;
    const Vec2 screen{float(w), float(h)};
    items_.clear();
    clips_.clear();
    skipInterface_ = scene.interfaceHidden();
    collect(scene.root(), -1);
    Rect pv = cam->pixelViewport(screen);
    const SDL_Rect view{int(std::lround(pv.x)), int(std::lround(pv.y)), int(std::lround(pv.w)), int(std::lround(pv.h))};
    const float ppu = cam->pixelsPerUnit(screen);
    Placement p;
    for (const Item& it : items_) {
        if (it.text) continue;
        const SDL_Rect clip = clipRect(*cam, screen, view, it.clip);
        if (clip.w > 0 && clip.h > 0 && place(it, *cam, screen, ppu, clip, p)) wants.push_back(p.want);
    }
    items_.clear();
    return wants;
}

}  // namespace eng
