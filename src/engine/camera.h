// The scene camera: an orthographic view of viewSize world units centred on
// its object's position, drawn into a viewport rectangle of the screen
// (fractions, 0..1, y measured from the top).
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, w = 1, h = 1;
};

class Camera : public Component {
public:
    Vec2 viewSize{3840, 2160};  // world units shown across the viewport
    Rect viewport{};
    static void declare(Fields<Camera>& f) { f.add("viewSize", &Camera::viewSize); }

    Vec2 position() const;
    void setPosition(Vec2 p);
    // Screen pixels of the viewport for a screen of the given size.
    Rect pixelViewport(Vec2 screen) const;
    float pixelsPerUnit(Vec2 screen) const;
    Vec3 screenToWorld(Vec2 screenPx, Vec2 screen, float depth = 0) const;
    Vec2 worldToScreen(Vec2 world, Vec2 screen) const;
    bool screenPointInViewport(Vec2 screenPx, Vec2 screen) const;
    // World rectangle the camera shows: min corner and max corner.
    void worldBounds(Vec2& lo, Vec2& hi) const;
    // Does the object's sprite (or text) overlap what the camera shows?
    bool sees(const Object& o) const;
    void setViewport(Rect r);
    void setViewSize(Vec2 s);
};

// World-space axis-aligned bounds of an object's sprite, text or click area.
bool drawBounds(const Object& o, Vec2& lo, Vec2& hi);

}  // namespace eng
