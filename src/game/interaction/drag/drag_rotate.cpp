/*
 * Turns a dial towards the pointer during a drag, or to a fixed step on release. OnDragRotate sets
 * the angle at once on each drag event, while OnDragRotateSort computes the remaining turn with
 * snapOffset() and leaves the motion to a GameManager routine.
 */
#include "game/interaction/drag/drag_rotate.h"

#include <cmath>

#include "engine/scene.h"
#include "game/core/game_manager.h"

namespace game {

void OnDragRotate::awake() { mainCamera = scene().mainCamera(); }

void OnDragRotate::onDrag(const eng::PointerEvent& e) {
    if (!mainCamera) mainCamera = scene().mainCamera();
    if (!mainCamera) return;
    eng::Vec3 self = object().position();
    // The pointer is projected at the dial's own distance from the camera, so both points compared
    // below lie in one plane.
    float depth = self.z - mainCamera->object().position().z;
    eng::Vec3 p = mainCamera->screenToWorld(e.screen, scene().screenSize(), depth);
    float a = std::atan2(p.y - self.y, p.x - self.x) * 180.0f / 3.14159265358979f;
    // atan2 counts from the x axis, the dial from its up direction: a pointer straight above gives
    // 90 - 90 = 0.
    object().setLocalEuler({0, 0, a - 90 + correction});
}

void OnDragRotateSort::declare(eng::Fields<OnDragRotateSort>& f) {
    f.add("interval", &OnDragRotateSort::interval);
    f.add("sortTime", &OnDragRotateSort::sortTime);
    f.add("colliderOff", &OnDragRotateSort::colliderOff);
    f.add("smoothStep", &OnDragRotateSort::smoothStep);
}

float OnDragRotateSort::snapOffset(float z, float interval) {
    if (interval <= 0) return 0;
    double q = double(z) / double(interval);
    double k = std::floor(q);
    double frac = q - k;
    // With interval 30, z = 50 goes to 60 (offset 10), z = 45 to 60 (offset 15) and z = 75 also to
    // 60 (offset -15).
    if (frac > 0.5 || (frac == 0.5 && std::fmod(k, 2.0) != 0)) k += 1;  // halves to the even neighbour
    double offset = k * double(interval) - double(z);
    if (offset > 180) offset -= 360;
    if (offset < -180) offset += 360;
    return float(offset);
}

void OnDragRotateSort::onPointerUp(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || interval <= 0) return;
    float offset = snapOffset(object().localEuler().z, interval);
    startRoutine(gm->Rotate_SmoothStep(&object(), 0, 0, offset, sortTime, colliderOff));
}

}  // namespace game
