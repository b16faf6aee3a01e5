#include "engine/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/scene.h"

namespace eng {

Renderer::Renderer(SDL_Renderer* r) : r_(r), images_(r), texts_(r) { items_.reserve(1024); }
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
    p.flip = (s.flipX() != mirrored) ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    p.upright = std::fabs(p.angle) < 0.01f;
    p.want = {s.image(), false, 0, 0, 1, 1, int(std::ceil(pw)), int(std::ceil(ph))};
    if (p.upright && Images::isSvg(s.image()) && (pw > clip.w * 1.25f || ph > clip.h * 1.25f)) {
        // Art zoomed far beyond the screen: rasterise only the part that shows.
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
    }
    return true;
}

void Renderer::drawItems(Scene& scene, Vec2 screen, size_t begin, size_t end) {
    Camera* cam = scene.mainCamera();
    Rect pv = cam->pixelViewport(screen);
    const SDL_Rect view{int(std::lround(pv.x)), int(std::lround(pv.y)), int(std::lround(pv.w)), int(std::lround(pv.h))};
    float ppu = cam->pixelsPerUnit(screen);
    {
        // The pictures this draw has not got yet are rasterised side by side first.
        wants_.clear();
        int current = -2;
        SDL_Rect clip = view;
        Placement p;
        for (size_t k = begin; k < end; ++k) {
            const Item& it = items_[k];
            if (it.text) continue;
            if (it.clip != current) clip = clipRect(*cam, screen, view, current = it.clip);
            if (clip.w > 0 && clip.h > 0 && place(it, *cam, screen, ppu, clip, p)) wants_.push_back(p.want);
        }
        images_.prepare(wants_);
    }
    SDL_RenderSetClipRect(r_, &view);
    int current = -1;  // the clip box now set
    SDL_Rect clip = view;
    for (size_t k = begin; k < end; ++k) {
        const Item& it = items_[k];
        Object& o = *it.o;
        if (it.clip != current) {
            current = it.clip;
            clip = clipRect(*cam, screen, view, current);
            SDL_RenderSetClipRect(r_, &clip);
        }
        if (clip.w <= 0 || clip.h <= 0) continue;
        if (!it.text) {
            const Sprite& s = *o.sprite();
            Placement p;
            if (!place(it, *cam, screen, ppu, clip, p)) continue;
            const Images::Want& w = p.want;
            SDL_Texture* tex = w.part ? images_.getPart(w.path, w.u0, w.v0, w.u1, w.v1, w.pw, w.ph)
                                      : images_.get(w.path, w.pw, w.ph);
            if (!tex) continue;
            Color c = s.color();
            SDL_SetTextureColorMod(tex, to8(c.r), to8(c.g), to8(c.b));
            SDL_SetTextureAlphaMod(tex, to8(c.a));
            SDL_SetTextureBlendMode(tex, images_.opaque(tex) && to8(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (p.upright && p.flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, tex, nullptr, &p.dst);
            else SDL_RenderCopyExF(r_, tex, nullptr, &p.dst, -p.angle, nullptr, SDL_RendererFlip(p.flip));
        } else {
            const TextLabel& t = *o.text();
            const Affine& m = o.worldTransform();
            float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
            Vec2 centre = cam->worldToScreen({m.tx, m.ty}, screen);
            float scale = ppu * 2.0f * sy;  // pixels per design pixel
            int tw = 0, th = 0;
            SDL_Texture* tex = texts_.get(t, scale, tw, th);
            if (!tex) continue;
            float bw = t.box().x * sx * ppu;
            float x = t.align() == TextAlign::Left ? centre.x - bw * 0.5f
                      : t.align() == TextAlign::Right ? centre.x + bw * 0.5f - float(tw)
                                                      : centre.x - float(tw) * 0.5f;
            SDL_FRect dst{x, centre.y - float(th) * 0.5f, float(tw), float(th)};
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

void Renderer::drawInto(Scene& scene, int w, int h, bool useLayerCache) {
    Vec2 screen{float(w), float(h)};
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderClear(r_);
    Camera* cam = scene.mainCamera();
    if (!cam) return;

    items_.clear();
    clips_.clear();
    skipInterface_ = scene.interfaceHidden();
    collect(scene.root(), -1);
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.seq < b.seq;
    });

    size_t start = 0;
    if (useLayerCache) {
        // What each item looks like now, to find the bottom items that did not change.
        sigs_.clear();
        for (const Item& it : items_) {
            const Affine& m = it.o->worldTransform();
            Sig g{it.o, it.text, m.a, m.b, m.c, m.d, m.tx, m.ty, {}, {}, 0, false,
                  it.clip >= 0 ? clips_[size_t(it.clip)] : Box{0, 0, 0, 0}};
            if (it.text) {
                const TextLabel& t = *it.o->text();
                g.colour = t.color();
                g.size = t.box();
                g.content = std::hash<std::string>{}(t.text()) ^ (size_t(t.fontSize()) << 1) ^ size_t(t.align());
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
                drawItems(scene, screen, 0, same);
                SDL_SetRenderTarget(r_, nullptr);
                cachedCount_ = same;
            }
        }
        if (cachedCount_ > 0 && layer_) {
            SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r_, layer_, nullptr, nullptr);
            start = cachedCount_;
        }
        std::swap(sigs_, lastSigs_);
    }
    drawItems(scene, screen, start, items_.size());
    lastCount_ = items_.size();
    texts_.endDraw();
    images_.endDraw();
}

bool Renderer::draw(Scene& scene, bool force) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    if (!force && lastRevision_ == g_renderRevision && w == lastW_ && h == lastH_) return false;
    scene.setScreenSize({float(w), float(h)});
    images_.setBudget(Images::budgetFor(w, h));
    drawInto(scene, w, h, true);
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
    drawInto(scene, w, h, false);
    bool ok = readScreen(out, channels);
    SDL_SetRenderTarget(r_, previous);
    SDL_DestroyTexture(target);
    scene.setScreenSize(keep);
    lastRevision_ = 0;  // the screen itself must be drawn again
    return ok;
}

}  // namespace eng
