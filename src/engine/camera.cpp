/*
 * Converts between world units and screen pixels for a 2D view, and tests whether objects fall
 * inside it. The viewport is a fraction of the screen, the view size is in world units, and both
 * conversions share the scale pixelsPerUnit() derives from them.
 */
#include "engine/camera.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/scene.h"

namespace eng {

Vec2 Camera::position() const { return object().position().xy(); }

void Camera::setPosition(Vec2 p) {
    Vec3 cur = object().position();
    object().setPosition({p.x, p.y, cur.z});
}

void Camera::setViewport(Rect r) {
    viewport = r;
    touchRender();
}

void Camera::setViewSize(Vec2 s) {
    viewSize = s;
    touchRender();
}

Rect Camera::pixelViewport(Vec2 screen) const {
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.w * screen.x, viewport.h * screen.y};
}

// The smaller ratio wins, so the whole view fits: a 16 x 9 view on 1024 x 768 gives min(64, 85.3)
// = 64, with spare height left over.
float Camera::pixelsPerUnit(Vec2 screen) const {
    Rect pv = pixelViewport(screen);
    return std::min(pv.w / viewSize.x, pv.h / viewSize.y);
}

// Screen y grows downwards and world y upwards, hence the minus. With a 16 x 9 view at the origin
// on 1280 x 720, pixel (1280, 0) becomes (8, 4.5).
Vec3 Camera::screenToWorld(Vec2 s, Vec2 screen, float depth) const {
    Rect pv = pixelViewport(screen);
    float ppu = pixelsPerUnit(screen);
    Vec2 c = position();
    return {c.x + (s.x - (pv.x + pv.w * 0.5f)) / ppu, c.y - (s.y - (pv.y + pv.h * 0.5f)) / ppu, depth};
}

Vec2 Camera::worldToScreen(Vec2 w, Vec2 screen) const {
    Rect pv = pixelViewport(screen);
    float ppu = pixelsPerUnit(screen);
    Vec2 c = position();
    return {pv.x + pv.w * 0.5f + (w.x - c.x) * ppu, pv.y + pv.h * 0.5f - (w.y - c.y) * ppu};
}

bool Camera::screenPointInViewport(Vec2 s, Vec2 screen) const {
    Rect pv = pixelViewport(screen);
    return s.x >= pv.x && s.x <= pv.x + pv.w && s.y >= pv.y && s.y <= pv.y + pv.h;
}

void Camera::worldBounds(Vec2& lo, Vec2& hi) const {
    Vec2 c = position();
    lo = {c.x - viewSize.x * 0.5f, c.y - viewSize.y * 0.5f};
    hi = {c.x + viewSize.x * 0.5f, c.y + viewSize.y * 0.5f};
}

// The first of sprite, text and click area found sets the box; without one, lo and hi stay
// untouched.
bool drawBounds(const Object& o, Vec2& lo, Vec2& hi) {
    Vec2 half, centre{};
    if (o.sprite()) half = o.sprite()->size() * 0.5f;
    else if (o.text()) half = o.text()->box() * 0.5f;
    else if (o.clickArea()) { half = o.clickArea()->size * 0.5f; centre = o.clickArea()->offset; }
    else return false;
    const Affine& w = o.worldTransform();
    Vec2 corners[4] = {{centre.x - half.x, centre.y - half.y}, {centre.x + half.x, centre.y - half.y},
                       {centre.x + half.x, centre.y + half.y}, {centre.x - half.x, centre.y + half.y}};
    // Rotation can make any corner the extreme one, so all four are measured.
    lo = hi = w.apply(corners[0]);
    for (int i = 1; i < 4; ++i) {
        Vec2 p = w.apply(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return true;
}

bool Camera::sees(const Object& o) const {
    Vec2 lo, hi, clo, chi;
    if (!drawBounds(o, lo, hi)) return false;
    worldBounds(clo, chi);
    // Strict comparisons leave out an object that merely touches the edge.
    return lo.x < chi.x && hi.x > clo.x && lo.y < chi.y && hi.y > clo.y;
}

}  // namespace eng
