/*
 * Moves objects by pointer input, either in a loop that runs while the button is held or by a
 * fixed offset per click through DelayedMove. The held motion keeps its routine id in running_,
 * which each press and release clears first. The round trip keeps its direction in returnMove.
 */
#include "game/interaction/onclick/click_moves.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/audio_manager.h"

namespace game {

void OnClickDownMove::declare(eng::Fields<OnClickDownMove>& f) {
    f.add("up", &OnClickDownMove::up);
    f.add("down", &OnClickDownMove::down);
    f.add("right", &OnClickDownMove::right);
    f.add("left", &OnClickDownMove::left);
    f.add("moveObject", &OnClickDownMove::moveObject);
    f.add("moveX", &OnClickDownMove::moveX);
    f.add("moveY", &OnClickDownMove::moveY);
    f.add("maxX", &OnClickDownMove::maxX);
    f.add("maxY", &OnClickDownMove::maxY);
}

eng::Routine OnClickDownMove::Slide(bool forward) {
    eng::ObjRef ref(moveObject);
    // Reaching the limit does not end the loop; it runs until stopSlide() ends it or the object is
    // gone.
    for (;;) {
        eng::Object* o = ref.get();
        if (!o) co_return;
        eng::Vec3 p = o->localPosition();
        // With moveX 2 and a frame of 0.02 s, step is 2 and the object moves 4 units, so it covers
        // 200 units a second at any frame rate.
        float step = time().deltaTime * 100;
        if (forward) {
            // The limit also holds for an axis with factor 0: an x already above maxX is pulled
            // down to it on the first frame.
            p.x = std::min(p.x + moveX * step, maxX);
            p.y = std::min(p.y + moveY * step, maxY);
        } else {
            p.x = std::max(p.x - moveX * step, maxX);
            p.y = std::max(p.y - moveY * step, maxY);
        }
        o->setLocalPosition(p);
        co_await eng::nextFrame();
    }
}

void OnClickDownMove::stopSlide() {
    if (running_) stopRoutine(running_);
    running_ = 0;
}

void OnClickDownMove::onPointerDown(const eng::PointerEvent&) {
    // Stopping first keeps a second press from leaving two slides at work on one object.
    stopSlide();
    if (up || right) running_ = startRoutine(Slide(true));
    else if (down || left) running_ = startRoutine(Slide(false));
}

void OnClickDownMove::onPointerUp(const eng::PointerEvent&) { stopSlide(); }

void OnClickMove::onPointerClick(const eng::PointerEvent&) {
    startRoutine(interaction::DelayedMove(this, *this, moveX, moveY));
}

void OnClickMove_ReturnTrip::declare(eng::Fields<OnClickMove_ReturnTrip>& f) {
    MoveSettings::declare(f);
    f.add("returnMove", &OnClickMove_ReturnTrip::returnMove);
    f.add("SoundNumber1", &OnClickMove_ReturnTrip::SoundNumber1, eng::FieldTag::Sound);
    f.add("SoundNumber2", &OnClickMove_ReturnTrip::SoundNumber2, eng::FieldTag::Sound);
}

void OnClickMove_ReturnTrip::onPointerClick(const eng::PointerEvent&) {
    if (!returnMove) {
        startRoutine(interaction::DelayedMove(this, *this, moveX, moveY));
        AudioManager::PlayIfSet(SoundNumber1);
    } else {
        startRoutine(interaction::DelayedMove(this, *this, -moveX, -moveY));
        AudioManager::PlayIfSet(SoundNumber2);
    }
    // The direction flips at the click, not when the move ends.
    returnMove = !returnMove;
}

}  // namespace game
