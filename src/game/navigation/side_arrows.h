// The left and right arrows: walk round the four main views of a floor.
// A press nudges the camera towards the arrow; a click steps to the next
// view behind a fade and the new view slides in; a press released outside
// the arrow glides back. Keys: Left or A, Right or D.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class SideArrow : public eng::Component {
public:
    float smoothMove = 200;  // capture radius round a slot centre, and the slide-in distance
    eng::Object* opposite = nullptr;
    bool upAsTrue = false;
    eng::Object* screenshotAlbumPanel = nullptr;

    void start() override { upAsTrue = false; }
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerClick(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;

    // Where the step puts the camera x (unchanged when no slot captures it).
    float steppedX(float x) const;

protected:
    explicit SideArrow(int direction) : dir_(direction) {}
    template <class T>
    static void declareShared(eng::Fields<T>& f) {
        f.add("smoothMove", &T::smoothMove);
        f.add("upAsTrue", &T::upAsTrue);
        f.add("screenshotAlbumPanel", &T::screenshotAlbumPanel);
    }

private:
    void resetBoth();
    void release();
    void keyStep();
    void sortCamera();
    int capturingSlot(float x) const;
    eng::Routine CameraMoveClick();
    eng::Routine CameraMoveButton();
    eng::Routine SmoothMouseDown();
    eng::Routine SmoothMouseUp();
    eng::Routine SmoothMouseUpAs();
    struct Glide;
    Glide glideTo(float targetX);
    float cameraX();
    float slotCentreOr(float x) const;

    int dir_;                    // -1 left, +1 right
    eng::RoutineId down_ = 0;    // the running press nudge
    bool releasePending_ = false;
};

class ScreenArrow_Left : public SideArrow {
public:
    ScreenArrow_Left() : SideArrow(-1) {}
    static void declare(eng::Fields<ScreenArrow_Left>& f) {
        declareShared(f);
        f.add("RightArrow", &ScreenArrow_Left::opposite);
    }
};

class ScreenArrow_Right : public SideArrow {
public:
    ScreenArrow_Right() : SideArrow(1) {}
    static void declare(eng::Fields<ScreenArrow_Right>& f) {
        declareShared(f);
        f.add("leftArrow", &ScreenArrow_Right::opposite);
    }
};

}  // namespace game
