// Click behaviours that move things: held-button motion, a one-way move
// and a move that goes out and back on alternate clicks.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "game/interaction/shared.h"

namespace game {

// While pressed, slides moveObject towards its limits every frame.
class OnClickDownMove : public eng::Component {
public:
    bool up = false, down = false, right = false, left = false;
    eng::Object* moveObject = nullptr;
    float moveX = 0, moveY = 0;  // speed factors
    float maxX = 0, maxY = 0;    // upper limits forward, lower limits backward

    static void declare(eng::Fields<OnClickDownMove>& f);
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;

private:
    eng::Routine Slide(bool forward);
    void stopSlide();
    eng::RoutineId running_ = 0;
};

class OnClickMove : public eng::Component, public interaction::MoveSettings {
public:
    static void declare(eng::Fields<OnClickMove>& f) { MoveSettings::declare(f); }
    void onPointerClick(const eng::PointerEvent&) override;
};

class OnClickMove_ReturnTrip : public eng::Component, public interaction::MoveSettings {
public:
    bool returnMove = false;  // the next click moves back
    int SoundNumber1 = 0, SoundNumber2 = 0;

    static void declare(eng::Fields<OnClickMove_ReturnTrip>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
