// Dials turned by dragging: one faces the pointer while dragged, the other
// snaps to the nearest fixed step when let go.
#pragma once
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// Turns its object so that its up direction points at the pointer (plus correction).
class OnDragRotate : public eng::Component {
public:
    float correction = 0;  // degrees
    eng::Camera* mainCamera = nullptr;  // taken at creation
    static void declare(eng::Fields<OnDragRotate>& f) { f.add("correction", &OnDragRotate::correction); }
    void awake() override;
    void onDrag(const eng::PointerEvent& e) override;
};

// On release turns its object to the nearest multiple of interval.
class OnDragRotateSort : public eng::Component {
public:
    float interval = 0;  // degrees between snap positions
    float sortTime = 0;
    bool colliderOff = false;
    bool smoothStep = false;  // kept for the scene; the snap always eases
    static void declare(eng::Fields<OnDragRotateSort>& f);
    void onPointerUp(const eng::PointerEvent&) override;

    // The turn (degrees, -180..180) that brings angle z to its snap position.
    static float snapOffset(float z, float interval);
};

}  // namespace game
