/*
 * Pans the camera in two ways. ScrollArrow keeps one Scroll routine running while the pointer or
 * its key holds it, and the two flags decide who starts and stops it. StepScrollArrow turns a
 * click or key press into one eased Move of fixed length. Both carry scrollShadow along with the
 * camera, hide the arrow at its limit and bring the opposite arrow back.
 */
#include "game/navigation/scroll_arrows.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/navigation/arrow_modes.h"
#include "game/navigation/view_grid.h"

namespace game {

// Continuous ------------------------------------------------------------------

void ScrollArrow::begin() { scroll_ = startRoutine(Scroll()); }

// Also reached with scroll_ already 0, when the pointer is released after Scroll has stopped
// itself at the limit.
void ScrollArrow::end() {
    stopRoutine(scroll_);
    scroll_ = 0;
}

void ScrollArrow::onPointerDown(const eng::PointerEvent&) {
    if (!nav::arrowMayAct(object())) return;
    isMouseDown = true;
    // A key hold already has a Scroll running; a second one would double the speed.
    if (!isKeydown) begin();
}

void ScrollArrow::onPointerUp(const eng::PointerEvent&) {
    if (!nav::arrowMayAct(object())) return;
    isMouseDown = false;
    if (!isKeydown) end();
}

void ScrollArrow::update() {
    if (!nav::arrowMayAct(object())) return;
    const eng::Input& in = scene().input();
    int k = dir_ < 0 ? eng::key::Left : eng::key::Right;
    // While the pointer holds the arrow the key is not taken up, but a key hold that began earlier
    // can still end below.
    if (in.keyHeld(k) && !isMouseDown) {
        if (!isKeydown) {
            isKeydown = true;
            begin();
        }
    } else if (in.keyReleased(k) && isKeydown) {
        isKeydown = false;
        if (!isMouseDown) end();
    }
}

eng::Routine ScrollArrow::Scroll() {
    for (;;) {
        eng::Object* cam = nav::cameraObject(scene());
        if (!cam) co_return;
        eng::Vec3 c = cam->localPosition();
        // The shadow's x leads when there is one, and the camera is set to the same value, so the
        // two cannot drift apart.
        float from = scrollShadow ? scrollShadow->localPosition().x : c.x;
        float x = std::clamp(from + moveSpeed * time().deltaTime, minX, maxX);
        cam->setLocalPosition({x, c.y, c.z});
        if (scrollShadow) {
            eng::Vec3 s = scrollShadow->localPosition();
            scrollShadow->setLocalPosition({x, s.y, s.z});
        }
        if (anotherArrow && anotherArrow->sprite() && anotherArrow->sprite()->color().a == 0) nav::setAlpha(anotherArrow, 1);
        // The clamp lands exactly on the limit, so this test is sure to catch it: from x 5 with a
        // move of -12 and minX 0, x becomes 0.
        bool atEnd = dir_ < 0 ? x <= minX : x >= maxX;
        if (atEnd) {
            nav::setAlpha(&object(), 0);
            isMouseDown = isKeydown = false;
            scroll_ = 0;
            co_return;
        }
        co_await eng::nextFrame();
    }
}

// Stepped ---------------------------------------------------------------------

void StepScrollArrow::update() {
    int k = dir_ < 0 ? eng::key::Left : eng::key::Right;
    if (scene().input().keyPressed(k)) tryStep();
}

void StepScrollArrow::onPointerClick(const eng::PointerEvent&) { tryStep(); }

void StepScrollArrow::tryStep() {
    // Move shows scrollFade for the whole step, so a second step cannot start on top of the first.
    if (!nav::arrowMayAct(object()) || shown(scrollFade)) return;
    eng::Object* cam = nav::cameraObject(scene());
    if (!cam) return;
    float x = cam->localPosition().x;
    if (dir_ < 0 ? x > minX : x < maxX) startRoutine(Move());
}

eng::Routine StepScrollArrow::Move() {
    eng::Object* cam = nav::cameraObject(scene());
    if (scrollFade) scrollFade->setActive(true);
    startRoutine(Move_SmoothStep(cam, moveX, 0, moveTime));
    if (scrollShadow) startRoutine(Move_SmoothStep(scrollShadow, moveX, 0, moveTime));
    if (anotherArrow && !anotherArrow->activeSelf()) {
        nav::setAlpha(anotherArrow, 1);
        anotherArrow->setActive(true);
    }
    float x = cam->localPosition().x;
    // True when this step will reach the limit: with minX 0 and moveX -300, a camera at 300 gives
    // 300 <= 300. Steps are not clamped, so the limit should lie a whole number of steps away.
    if (dir_ < 0 ? x <= minX - moveX : x >= maxX - moveX) nav::setAlpha(&object(), 0);
    co_await eng::wait(moveTime);
    if (scrollFade) scrollFade->setActive(false);
    // Alpha 0 marks that this step reached the limit. The opposite arrow's Move makes the object
    // active and visible again.
    if (object().sprite() && object().sprite()->color().a == 0) object().setActive(false);
}

eng::Routine StepScrollArrow::Move_SmoothStep(eng::Object* o, float x, float y, float lerpTime) {
    eng::ObjRef ref(o);
    if (!o) co_return;
    const eng::Vec3 start = o->localPosition();
    const eng::Vec3 end = start + eng::Vec3{x, y, 0};
    double elapsed = 0;
    for (;;) {
        elapsed += time().deltaTime;
        // Snapping to lerpTime makes t exactly 1, so the object ends on its target and the loop
        // finishes. A lerpTime of 0 jumps there at once.
        if (elapsed >= lerpTime - 1e-6) elapsed = lerpTime;
        float t = lerpTime > 0 ? std::clamp(float(elapsed / lerpTime), 0.0f, 1.0f) : 1.0f;
        if (!(o = ref.get())) co_return;
        // Eases in and out: at t 0.25 the factor is 0.15625, so a 300 unit step has covered about
        // 47.
        o->setLocalPosition(start + (end - start) * (t * t * (3 - 2 * t)));
        co_await eng::nextFrame();
        if (elapsed >= lerpTime) break;
    }
}

}  // namespace game
