/*
 * Keeps objects moving by chaining timed GameManager rotations: a loop starts one, waits exactly
 * its duration and starts the next. In both components a flag picks the trigger, start() when it
 * is set and a click when it is clear. The loops return by themselves only when the GameManager or
 * the target is gone.
 */
#include "game/interaction/keep/keep_motion.h"

#include "game/core/game_manager.h"

namespace game {

void KeepRotate::declare(eng::Fields<KeepRotate>& f) {
    f.add("startRotate", &KeepRotate::startRotate);
    f.add("smoothStep", &KeepRotate::smoothStep);
    f.add("rotateObject", &KeepRotate::rotateObject);
    f.add("rotateZ", &KeepRotate::rotateZ);
    f.add("rotateCycle", &KeepRotate::rotateCycle);
}

void KeepRotate::start() {
    if (startRotate) startRoutine(Turn());
}

void KeepRotate::onPointerClick(const eng::PointerEvent&) {
    if (!startRotate) startRoutine(Turn());
}

eng::Routine KeepRotate::Turn() {
    eng::ObjRef target(rotateObject);
    for (;;) {
        // Fetched anew each round, because the instance may have changed or gone during the wait.
        GameManager* gm = GameManager::instance;
        if (!gm || !target) co_return;
        if (smoothStep) startRoutine(gm->Rotate_SmoothStep(target.get(), 0, 0, rotateZ, rotateCycle));
        else startRoutine(gm->Rotate(target.get(), 0, 0, rotateZ, rotateCycle));
        co_await eng::wait(rotateCycle);
    }
}

void KeepShakeRotate::declare(eng::Fields<KeepShakeRotate>& f) {
    f.add("startShake", &KeepShakeRotate::startShake);
    f.add("smoothStep", &KeepShakeRotate::smoothStep);
    f.add("rotateObject", &KeepShakeRotate::rotateObject);
    f.add("time", &KeepShakeRotate::time);
    f.add("moveZ", &KeepShakeRotate::moveZ);
    f.add("delayTime", &KeepShakeRotate::delayTime);
}

void KeepShakeRotate::start() {
    if (startShake) startRoutine(Swing());
}

void KeepShakeRotate::onPointerClick(const eng::PointerEvent&) {
    if (!startShake) startRoutine(Swing());
}

eng::Routine KeepShakeRotate::Swing() {
    eng::ObjRef target(rotateObject);
    // Capturing by reference holds across the waits, since target lives in the coroutine's frame
    // together with this lambda. A false result tells Swing() to end.
    auto turn = [&](float angle, float seconds) {
        GameManager* gm = GameManager::instance;
        if (!gm || !target) return false;
        if (smoothStep) startRoutine(gm->Rotate_SmoothStep(target.get(), 0, 0, angle, seconds));
        else startRoutine(gm->Rotate(target.get(), 0, 0, angle, seconds));
        return true;
    };
    co_await eng::wait(delayTime);
    // The first turn goes from the middle to one side, half the width in half the time. With moveZ
    // = 10 the offsets from the start angle then run 10, -10, 10, which is why the loop turns by
    // twice moveZ.
    if (!turn(moveZ, time * 0.5f)) co_return;
    co_await eng::wait(time * 0.5f);
    for (;;) {
        if (!turn(-2 * moveZ, time)) co_return;
        co_await eng::wait(time);
        if (!turn(2 * moveZ, time)) co_return;
        co_await eng::wait(time);
    }
}

}  // namespace game
