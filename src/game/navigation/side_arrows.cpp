/*
 * Moves the camera along a floor's row of four views in answer to presses, clicks and arrow keys.
 * A press starts a nudge whose routine id is kept in down_, a click starts the fade and the jump,
 * and the release, put off to an update, starts the glide that settles the view. These routines
 * write the same camera x, so the nudge has to be stopped before the jump, and the settling glide
 * has to read x after it.
 */
#include "game/navigation/side_arrows.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"
#include "game/navigation/view_grid.h"

namespace game {

namespace {
constexpr float kStepFade = 0.15f;
constexpr float kNudge = 100;
constexpr double kGlideTime = 1.0;
constexpr float kHalfPi = 1.57079632679f;
}  // namespace

// Both edges of the range count: with a radius of 200, x from 3640 to 4040 gives slot 1, while
// 2000 gives -1.
int SideArrow::capturingSlot(float x) const {
    for (int i = 0; i < nav::kSlots; ++i) {
        float c = nav::slotX(i);
        if (x >= c - smoothMove && x <= c + smoothMove) return i;
    }
    return -1;
}

// Lands one radius short of the next slot, on the edge of its capture range, so that the settling
// glide finds that slot and slides in. With a radius of 200, a right step from 3940 gives 3840 +
// 3840 - 200 = 7480, then glides to 7680; from the last slot it gives -200, then glides to 0.
float SideArrow::steppedX(float x) const {
    const float last = nav::slotX(nav::kSlots - 1);
    auto captures = [&](int i) { return x >= nav::slotX(i) - smoothMove && x <= nav::slotX(i) + smoothMove; };
    if (dir_ < 0) {
        if (captures(0)) return last + smoothMove;  // wrap to the last view
        for (int i = 1; i < nav::kSlots; ++i)
            if (captures(i)) return nav::slotX(i) - nav::kCellWidth + smoothMove;
    } else {
        if (captures(nav::kSlots - 1)) return -smoothMove;  // wrap to the first view
        for (int i = nav::kSlots - 2; i >= 0; --i)
            if (captures(i)) return nav::slotX(i) + nav::kCellWidth - smoothMove;
    }
    return x;
}

void SideArrow::update() {
    // The release is handled after the click of the same release, which
    // the scene delivers after it.
    if (releasePending_) {
        releasePending_ = false;
        release();
    }
    const eng::Input& in = scene().input();
    bool pressed = dir_ < 0 ? in.keyPressed(eng::key::Left) || in.keyPressed(eng::key::A)
                            : in.keyPressed(eng::key::Right) || in.keyPressed(eng::key::D);
    if (pressed && !shown(screenshotAlbumPanel) && nav::arrowMayAct(object())) keyStep();
}

void SideArrow::resetBoth() {
    // The opposite arrow's routines end too, or its glide would go on writing the camera x against
    // this one's.
    nav::restart(opposite);
    stopAllRoutines();
    down_ = 0;
}

void SideArrow::onPointerDown(const eng::PointerEvent&) {
    resetBoth();
    // A release still waiting would stop the nudge started below.
    releasePending_ = false;
    down_ = startRoutine(SmoothMouseDown());
}

void SideArrow::onPointerClick(const eng::PointerEvent&) {
    upAsTrue = true;
    startRoutine(CameraMoveClick());
}

void SideArrow::onPointerUp(const eng::PointerEvent&) { releasePending_ = true; }

void SideArrow::release() {
    if (upAsTrue) {
        startRoutine(SmoothMouseUpAs());
        upAsTrue = false;
    } else {
        stopRoutine(down_);
        startRoutine(SmoothMouseUp());
    }
}

void SideArrow::keyStep() {
    resetBoth();
    startRoutine(CameraMoveButton());
    startRoutine(SmoothMouseUpAs());
}

void SideArrow::sortCamera() {
    eng::Object* cam = nav::cameraObject(scene());
    if (!cam) return;
    eng::Vec3 p = cam->localPosition();
    cam->setLocalPosition({steppedX(p.x), p.y, p.z});
}

eng::Routine SideArrow::CameraMoveClick() {
    GameManager* gm = GameManager::instance;
    startRoutine(gm->FadeIn(kStepFade));
    co_await eng::wait(kStepFade);
    // The nudge lasts longer than the fade and would overwrite the jump on its next frame.
    stopRoutine(down_);
    sortCamera();
    startRoutine(gm->FadeOut(kStepFade));
}

eng::Routine SideArrow::CameraMoveButton() {
    GameManager* gm = GameManager::instance;
    down_ = startRoutine(SmoothMouseDown());
    startRoutine(gm->FadeIn(kStepFade));
    co_await eng::wait(kStepFade);
    stopRoutine(down_);
    sortCamera();
    startRoutine(gm->FadeOut(kStepFade));
}

// One camera glide: a sine ease-out over one second towards the target x.
struct SideArrow::Glide {
    eng::ObjRef cam;
    eng::Vec3 start, target;
    double elapsed = 0;
    // One frame of the glide; true on the frame it reaches the target.
    bool advance(float dt) {
        elapsed += dt;
        if (elapsed >= kGlideTime - 1e-6) elapsed = kGlideTime;
        float p = std::clamp(std::sin(kHalfPi * float(elapsed / kGlideTime)), 0.0f, 1.0f);
        if (eng::Object* c = cam.get()) c->setLocalPosition(start + (target - start) * p);
        // A camera that is gone also ends the glide, so the loops calling this do not run on.
        return elapsed >= kGlideTime || !cam.get();
    }
};

SideArrow::Glide SideArrow::glideTo(float targetX) {
    eng::Object* cam = nav::cameraObject(scene());
    Glide g;
    g.cam = eng::ObjRef(cam);
    if (cam) g.start = g.target = cam->localPosition();
    g.target.x = targetX;
    return g;
}

float SideArrow::cameraX() {
    eng::Object* cam = nav::cameraObject(scene());
    return cam ? cam->localPosition().x : 0;
}

float SideArrow::slotCentreOr(float x) const {
    int slot = capturingSlot(x);
    return slot < 0 ? x : nav::slotX(slot);
}

eng::Routine SideArrow::SmoothMouseDown() {
    float x = cameraX();
    int slot = capturingSlot(x);
    // Outside a slot the target is x itself, so the camera holds still. The nudge of 100 stays
    // inside the default radius of 200, so a click during it still captures the slot.
    Glide g = glideTo(slot < 0 ? x : nav::slotX(slot) + float(dir_) * kNudge);
    for (bool done = false; !done;) {
        done = g.advance(time().deltaTime);
        co_await eng::nextFrame();
    }
}

eng::Routine SideArrow::SmoothMouseUp() {
    Glide g = glideTo(slotCentreOr(cameraX()));
    for (bool done = false; !done;) {
        done = g.advance(time().deltaTime);
        co_await eng::nextFrame();
    }
}

eng::Routine SideArrow::SmoothMouseUpAs() {
    // Waits out the fade and one frame more, so that sortCamera has moved the camera before its x
    // is read.
    co_await eng::wait(kStepFade);
    co_await eng::nextFrame();
    Glide g = glideTo(slotCentreOr(cameraX()));
    for (bool done = false; !done;) {
        done = g.advance(time().deltaTime);
        co_await eng::nextFrame();
    }
}

}  // namespace game
