// Endless motion: a steady turn and a pendulum swing, started at set-up or
// by each click, running until their object is hidden.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// Turns rotateObject by rotateZ every rotateCycle seconds without pause.
class KeepRotate : public eng::Component {
public:
    bool startRotate = false;  // at set-up rather than on click
    bool smoothStep = false;
    eng::Object* rotateObject = nullptr;
    float rotateZ = 0;
    float rotateCycle = 0;
    static void declare(eng::Fields<KeepRotate>& f);
    void start() override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Turn();
};

// Swings rotateObject between its start angle + moveZ and - moveZ, one full
// swing every 2 * time seconds.
class KeepShakeRotate : public eng::Component {
public:
    bool startShake = false;
    bool smoothStep = false;
    eng::Object* rotateObject = nullptr;
    float time = 0;   // seconds per half swing
    float moveZ = 0;  // degrees
    float delayTime = 0;
    static void declare(eng::Fields<KeepShakeRotate>& f);
    void start() override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Swing();
};

}  // namespace game
