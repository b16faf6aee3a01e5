// An object that acts once, the first time the main camera really shows it:
// whatever way the player arrives (the arrows, Back, a jump, a continued
// game). Drawn by another camera only, or while the screen is faded to
// black, it keeps waiting; turned away before that, the wait is dropped and
// starts again when it is drawn again. The action's lasting effect is in the
// objects it shows and hides, which the save slot keeps.
#pragma once
#include "engine/camera.h"
#include "engine/component.h"

namespace game {

class VisibilityTrigger : public eng::Component {
public:
    void awake() override;
    void start() override;
    void onBecameVisible() override;
    void onBecameInvisible() override;

    bool done() const { return done_; }
    bool waiting() const { return waitRoutine_ != 0; }

protected:
    virtual eng::Routine Act() = 0;  // run once, on the first real sight

private:
    eng::Routine WaitUntilMainCameraSees();
    bool mainCameraSees();

    eng::Camera* mainCam_ = nullptr;
    bool done_ = false;
    eng::RoutineId waitRoutine_ = 0;
};

}  // namespace game
