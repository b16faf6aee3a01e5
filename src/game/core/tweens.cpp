// The hub's relative tweens, direction moves, speed ramp and shakes.
#include <cmath>

#include "engine/random.h"
#include "engine/time.h"
#include "game/core/game_manager.h"

namespace game {

using eng::ObjRef;
using eng::Vec3;

namespace {

constexpr float kPi = 3.14159265358979f;

enum class Prop { Position, Euler, Scale };

// read() and write() must treat the same property for a given Prop, since a tween adds its offset
// to what read() returned and hands the sum to write().
Vec3 read(Object* o, Prop p) {
    switch (p) {
        case Prop::Position: return o->localPosition();
        case Prop::Euler: return o->localEuler();
        default: return o->localScale();
    }
}

void write(Object* o, Prop p, Vec3 v) {
    switch (p) {
        case Prop::Position: o->setLocalPosition(v); break;
        case Prop::Euler: o->setLocalEuler(v); break;
        default: o->setLocalScale(v); break;
    }
}

float linear(float t) { return t; }
// The curves map 0 to 0 and 1 to 1. This one starts fast and slows down: halfway through the time
// it is at about 0.71 of the way, while cubicIn is at 0.125 and cubicOut at 0.875.
float sineOut(float t) { return std::sin(kPi / 2 * t); }
float cubicIn(float t) { return t * t * t; }
float cubicOut(float t) { float u = 1 - t; return 1 - u * u * u; }
// Blends from t * t to the square root of t, with t itself as the weight. It starts slowly, and at
// t = 0.5 it gives 0.125 + 0.354 = 0.479.
float rotateSmooth(float t) { return (1 - t) * t * t + t * std::sqrt(t); }

// Adds a frame to a capped timer. Frame times are floats a hair under the
// true step, so their sum can fall just short of the duration; within a
// microsecond of it counts as there, so a tween lands on the frame it should.
float advanceCapped(double& elapsed, float dt, float lerpTime) {
    elapsed += dt;
    // Storing lerpTime itself makes the caller's ratio exactly 1 and ends its loop after that
    // step.
    if (elapsed >= double(lerpTime) - 1e-6) elapsed = lerpTime;
    return float(elapsed);
}

// One relative tween: property = start + (end - start) * curve(t), t capped at 1.
Routine tween(const eng::Time& clock, ObjRef ref, Prop prop, Vec3 offset, float (*curve)(float), float lerpTime,
              bool colliderFlag, bool endWrite) {
    Object* o = ref.get();
    if (!o) co_return;
    // The start is read once and each step writes a value worked out from it. Two tweens of the
    // same property on one object therefore do not add up: the one that writes last in a frame
    // wins.
    Vec3 start = read(o, prop);
    Vec3 end = start + offset;
    // Clicks come back on at the end of the routine, so a tween stopped halfway leaves them off
    // until something else turns them on.
    if (colliderFlag) o->setClickEnabled(false);
    double elapsed = 0;
    // With a duration of zero or less the loop is skipped, and the property changes only if
    // endWrite is set.
    while (elapsed < lerpTime) {
        // Time is added before the write, so the first step already moves and the last one is made
        // at t = 1.
        float s = eng::clamp01(curve(advanceCapped(elapsed, clock.deltaTime, lerpTime) / lerpTime));
        write(o, prop, start + (end - start) * s);
        co_await eng::nextFrame();
        // The object may have gone during the wait, so the pointer is fetched again before it is
        // used.
        if (!(o = ref.get())) co_return;
    }
    // start + (end - start) can differ from end by a rounding error; this stores the exact sum.
    if (endWrite) write(o, prop, end);
    if (colliderFlag) o->setClickEnabled(true);
}

// Direction of an object turned by its z rotation: its up or right axis.
eng::Vec2 axis(float zDegrees, bool up) {
    // At 0 degrees up is (0, 1) and right is (1, 0); at 90 degrees up is (-1, 0) and right is (0,
    // 1).
    float r = zDegrees * kPi / 180.0f;
    return up ? eng::Vec2{-std::sin(r), std::cos(r)} : eng::Vec2{std::cos(r), std::sin(r)};
}

// z angle part-way from a to b along the shorter way round.
float lerpAngle(float a, float b, float t) {
    // The difference is brought into -180 to 180. From 350 to 10 it is -340 + 540 = 200, less 180
    // = 20, so halfway gives 360 and not 180. fmod keeps the sign of its input, so b - a must not
    // be below -540.
    float d = std::fmod(b - a + 540.0f, 360.0f) - 180.0f;
    return a + d * t;
}

Routine directionMove(const eng::Time& clock, ObjRef ref, float distance, float lerpTime, bool up, float (*curve)(float)) {
    Object* o = ref.get();
    if (!o) co_return;
    Vec3 start = o->localPosition();
    float z0 = o->localEuler().z;
    // The direction swings from the angle at the start towards the angle the object has now, by
    // the fraction of time passed. If it began at 0 and stands at 90 degrees, half the time gives
    // 45 degrees, so an object that turns while moving follows a bend. o is captured by reference,
    // so the pointer fetched after each wait is the one used here.
    auto targetAt = [&](float frac) {
        eng::Vec2 d = axis(lerpAngle(z0, o->localEuler().z, eng::clamp01(frac)), up);
        return Vec3{start.x + d.x * distance, start.y + d.y * distance, start.z};
    };
    Vec3 target = targetAt(0);
    float elapsed = 0;
    while (elapsed < lerpTime) {
        // Without a curve the position is written before the time is added: the first frame stays
        // at the start, and the write after the loop covers the last stretch. With a curve the
        // time comes first, so the full distance is reached inside the loop.
        if (!curve) {
            target = targetAt(elapsed / lerpTime);
            o->setLocalPosition(start + (target - start) * eng::clamp01(elapsed / lerpTime));
            elapsed += clock.deltaTime;
        } else {
            elapsed = std::min(elapsed + clock.deltaTime, lerpTime);
            target = targetAt(elapsed / lerpTime);
            o->setLocalPosition(start + (target - start) * curve(eng::clamp01(elapsed / lerpTime)));
        }
        co_await eng::nextFrame();
        if (!(o = ref.get())) co_return;
    }
    // Also the whole move when lerpTime is zero: the object jumps the full distance along its
    // starting direction.
    o->setLocalPosition(target);
}

}  // namespace

// x and y are offsets from where the object stands when the routine reads it, and z stays. In the
// versions with a last bool, true turns the object's clicks off while it moves.
Routine GameManager::Move(Object* t, float x, float y, float lt) { return tween(time(), t, Prop::Position, {x, y, 0}, linear, lt, false, false); }
Routine GameManager::Move(Object* t, float x, float y, float lt, bool c) { return tween(time(), t, Prop::Position, {x, y, 0}, linear, lt, c, false); }
Routine GameManager::Move_SmoothStep(Object* t, float x, float y, float lt) { return tween(time(), t, Prop::Position, {x, y, 0}, sineOut, lt, false, false); }
Routine GameManager::Move_SmoothStep(Object* t, float x, float y, float lt, bool c) { return tween(time(), t, Prop::Position, {x, y, 0}, sineOut, lt, c, false); }
Routine GameManager::Move_SpeedUp(Object* t, float x, float y, float lt) { return tween(time(), t, Prop::Position, {x, y, 0}, cubicIn, lt, false, false); }
Routine GameManager::Move_SpeedUp(Object* t, float x, float y, float lt, bool c) { return tween(time(), t, Prop::Position, {x, y, 0}, cubicIn, lt, c, false); }
Routine GameManager::Move_EaseOutCubic(Object* t, float x, float y, float lt) { return tween(time(), t, Prop::Position, {x, y, 0}, cubicOut, lt, false, false); }
// The offset is in degrees and is added to the angles as they are, so 270 turns three quarters
// round and not a quarter back.
Routine GameManager::Rotate(Object* t, float x, float y, float z, float lt) { return tween(time(), t, Prop::Euler, {x, y, z}, linear, lt, false, false); }
Routine GameManager::Rotate(Object* t, float x, float y, float z, float lt, bool c) { return tween(time(), t, Prop::Euler, {x, y, z}, linear, lt, c, false); }
Routine GameManager::Rotate_SmoothStep(Object* t, float x, float y, float z, float lt) { return tween(time(), t, Prop::Euler, {x, y, z}, rotateSmooth, lt, false, false); }
Routine GameManager::Rotate_SmoothStep(Object* t, float x, float y, float z, float lt, bool c) { return tween(time(), t, Prop::Euler, {x, y, z}, rotateSmooth, lt, c, false); }
// x and y are added to the scale, not multiplied: 0.2 takes a scale of 0.3 to 0.5.
Routine GameManager::ScaleChange(Object* t, float x, float y, float lt) { return tween(time(), t, Prop::Scale, {x, y, 0}, linear, lt, false, false); }
Routine GameManager::ScaleChange_SmoothStep(Object* t, float x, float y, float lt) { return tween(time(), t, Prop::Scale, {x, y, 0}, sineOut, lt, false, false); }
// The two cubic scale changes write their end value exactly, even with a duration of zero.
Routine GameManager::ScaleChange_EaseOutCubic(Object* t, float x, float y, float lt) { return tween(time(), t, Prop::Scale, {x, y, 0}, cubicOut, lt, false, true); }
Routine GameManager::ScaleChange_EaseInCubic(Object* t, float x, float y, float lt) { return tween(time(), t, Prop::Scale, {x, y, 0}, cubicIn, lt, false, true); }

// The version without easing goes along the object's up axis, the two eased ones along its right
// axis.
Routine GameManager::MoveTowardsDirection(Object* o, float d, float lt) { return directionMove(time(), o, d, lt, true, nullptr); }
Routine GameManager::MoveTowardsDirection_SmoothStep(Object* o, float d, float lt) { return directionMove(time(), o, d, lt, false, sineOut); }
Routine GameManager::MoveTowardsDirection_SpeedUp(Object* o, float d, float lt) { return directionMove(time(), o, d, lt, false, cubicIn); }

Routine GameManager::RotateChangeSpeed(Object* target, float startSpeed, float targetSpeed, float changeTime,
                                       float beforeTime, float afterTime, bool rotateRight) {
    ObjRef ref(target);
    // Speeds come in turns per second, so 0.5 becomes 180 degrees per second.
    float from = startSpeed * 360.0f, to = targetSpeed * 360.0f;
    float sign = rotateRight ? -1.0f : 1.0f;
    // Adds one frame's turn to the current angle, so turns made elsewhere are kept. False means
    // the object is gone and ends the routine.
    auto turn = [&](float degPerSec) {
        Object* o = ref.get();
        if (!o) return false;
        Vec3 e = o->localEuler();
        e.z += sign * degPerSec * time().deltaTime;
        o->setLocalEuler(e);
        return true;
    };
    float elapsed = 0;
    while (elapsed < beforeTime) {
        if (!turn(from)) co_return;
        elapsed += time().deltaTime;
        co_await eng::nextFrame();
    }
    // elapsed runs on from the first phase, so a frame that overshot beforeTime counts towards the
    // ramp. Halfway from 180 to 720 degrees per second the speed is 450.
    while (elapsed < beforeTime + changeTime) {
        float k = changeTime > 0 ? eng::clamp01((elapsed - beforeTime) / changeTime) : 1.0f;
        if (!turn(from + (to - from) * k)) co_return;
        elapsed += time().deltaTime;
        co_await eng::nextFrame();
    }
    elapsed = 0;
    while (elapsed < afterTime) {
        if (!turn(to)) co_return;
        elapsed += time().deltaTime;
        co_await eng::nextFrame();
    }
}

Routine GameManager::StartShake(Object* target, float shakeX, float shakeY, float shakeCycle) {
    ObjRef ref(target);
    for (;;) {
        Object* o = ref.get();
        if (!o) co_return;
        // The resting place is read anew each round: a move made while the object rests is kept,
        // one made while it is displaced is undone. The loop runs until the object is gone or the
        // routine is stopped.
        Vec3 p = o->localPosition();
        float u = eng::random::value(), v = eng::random::value();
        // Maps 0 to 1 onto -shake to +shake: 0.75 with shakeX = 10 gives +5.
        o->setLocalPosition({p.x + u * 2 * shakeX - shakeX, p.y + v * 2 * shakeY - shakeY, p.z});
        co_await eng::wait(shakeCycle);
        if (!(o = ref.get())) co_return;
        o->setLocalPosition(p);
        co_await eng::wait(shakeCycle);
    }
}

Routine GameManager::StartShake(Object* target, float shakeX, float shakeY, float shakeCycle, float lerpTime) {
    ObjRef ref(target);
    Object* o = ref.get();
    if (!o) co_return;
    // Read once for the whole shake, so moves made elsewhere meanwhile are overwritten.
    Vec3 base = o->localPosition();
    double elapsed = 0;
    for (;;) {
        if (elapsed >= lerpTime) { o->setLocalPosition(base); co_return; }
        o->setLocalPosition({base.x + eng::random::range(-shakeX, shakeX), base.y + eng::random::range(-shakeY, shakeY), base.z});
        // The wait is cut to the time left, so the shake does not run over. A cycle of 0.04 and a
        // length of 0.1 give 0.04 displaced, 0.04 at rest and 0.02 displaced, then the object is
        // put back.
        double w = std::min<double>(shakeCycle, lerpTime - elapsed);
        co_await eng::wait(w);
        elapsed += w;
        if (!(o = ref.get())) co_return;
        o->setLocalPosition(base);
        if (elapsed >= lerpTime) co_return;
        w = std::min<double>(shakeCycle, lerpTime - elapsed);
        co_await eng::wait(w);
        elapsed += w;
        if (!(o = ref.get())) co_return;
    }
}

}  // namespace game
