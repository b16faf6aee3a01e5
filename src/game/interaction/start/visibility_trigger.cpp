#include "game/interaction/start/visibility_trigger.h"

#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"

namespace game {

void VisibilityTrigger::awake() { watchVisibility(); }

void VisibilityTrigger::start() { mainCam_ = scene().mainCamera(); }

// Drawn by some camera: wait until the main camera itself shows it.
void VisibilityTrigger::onBecameVisible() {
    if (done_ || waitRoutine_ != 0) return;
    eng::RoutineId id = startRoutine(WaitUntilMainCameraSees());
    if (scene().routines().alive(id)) waitRoutine_ = id;  // it may have ended in its first step
}

void VisibilityTrigger::onBecameInvisible() {
    if (waitRoutine_ == 0) return;
    stopRoutine(waitRoutine_);
    waitRoutine_ = 0;
}

bool VisibilityTrigger::mainCameraSees() {
    if (!mainCam_) mainCam_ = scene().mainCamera();  // woken before the scene named its camera
    if (!mainCam_ || !mainCam_->sees(object())) return false;
    // Under the black of a view change the player sees nothing yet.
    return !nav::screenFading();
}

eng::Routine VisibilityTrigger::WaitUntilMainCameraSees() {
    while (!mainCameraSees()) co_await eng::nextFrame();
    waitRoutine_ = 0;
    if (!done_) {
        done_ = true;
        startRoutine(Act());
    }
}

}  // namespace game
