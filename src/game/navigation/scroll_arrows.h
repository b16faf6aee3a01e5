// Scroll arrows pan the camera sideways inside a wide view. The continuous
// pair scrolls while held (pointer or Left/Right key); the stepped pair
// moves one step per use.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

// Base of the continuous pair. dir_ chooses the key and the limit to test while moveSpeed does the
// moving, so their signs must agree: a left arrow needs a negative speed, or it never heads for
// minX.
class ScrollArrow : public eng::Component {
public:
    eng::Object* scrollShadow = nullptr;
    float moveSpeed = 0;  // camera units per second, signed
    // Both limits apply to either arrow, because Scroll clamps to the full range; minX must not
    // exceed maxX, as std::clamp requires.
    float minX = 0, maxX = 0;
    // The opposite arrow, made visible again by Scroll if its alpha is 0.
    eng::Object* anotherArrow = nullptr;
    bool isMouseDown = false, isKeydown = false;

    // A release that came while the arrow was disabled is never seen here, so old holds are
    // dropped.
    void onEnable() override { isMouseDown = isKeydown = false; }
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;

protected:
    explicit ScrollArrow(int direction) : dir_(direction) {}
    // T is the concrete class, since Fields is typed by component; the members themselves live in
    // this base.
    template <class T>
    static void declareShared(eng::Fields<T>& f) {
        f.add("scrollShadow", &T::scrollShadow);
        f.add("moveSpeed", &T::moveSpeed);
        f.add("minX", &T::minX);
        f.add("maxX", &T::maxX);
        f.add("anotherArrow", &T::anotherArrow);
    }

private:
    void begin();
    void end();
    eng::Routine Scroll();
    int dir_;  // -1 left, +1 right
    // The running Scroll, or 0 when there is none.
    eng::RoutineId scroll_ = 0;
};

class ScreenArrowScroll_Left : public ScrollArrow {
public:
    ScreenArrowScroll_Left() : ScrollArrow(-1) {}
    static void declare(eng::Fields<ScreenArrowScroll_Left>& f) { declareShared(f); }
};

class ScreenArrowScroll_Right : public ScrollArrow {
public:
    ScreenArrowScroll_Right() : ScrollArrow(1) {}
    static void declare(eng::Fields<ScreenArrowScroll_Right>& f) { declareShared(f); }
};

// Base of the stepped pair. A step adds moveX over moveTime, and its sign must match dir_, which
// picks the key and the limit.
class StepScrollArrow : public eng::Component {
public:
    float minX = 0, maxX = 0;  // the limit on this arrow's side
    float moveX = 0;           // camera x of one step, signed
    // Also how long scrollFade stays up and blocks the next step.
    float moveTime = 0.5f;
    eng::Object* scrollShadow = nullptr;
    eng::Object* scrollFade = nullptr;  // shown during a step
    eng::Object* anotherArrow = nullptr;

    void update() override;
    void onPointerClick(const eng::PointerEvent&) override;

protected:
    explicit StepScrollArrow(int direction) : dir_(direction) {}
    template <class T>
    static void declareShared(eng::Fields<T>& f) {
        f.add("moveX", &T::moveX);
        f.add("moveTime", &T::moveTime);
        f.add("scrollShadow", &T::scrollShadow);
        f.add("scrollFade", &T::scrollFade);
        f.add("anotherArrow", &T::anotherArrow);
    }

private:
    void tryStep();
    eng::Routine Move();
    eng::Routine Move_SmoothStep(eng::Object* o, float x, float y, float lerpTime);
    int dir_;
};

class ScreenArrowScroll_Left_ver2 : public StepScrollArrow {
public:
    ScreenArrowScroll_Left_ver2() : StepScrollArrow(-1) {}
    static void declare(eng::Fields<ScreenArrowScroll_Left_ver2>& f) {
        declareShared(f);
        // Only minX is declared, because with dir_ -1 the step code never reads maxX.
        f.add("minX", &ScreenArrowScroll_Left_ver2::minX);
    }
};

class ScreenArrowScroll_Right_ver2 : public StepScrollArrow {
public:
    ScreenArrowScroll_Right_ver2() : StepScrollArrow(1) {}
    static void declare(eng::Fields<ScreenArrowScroll_Right_ver2>& f) {
        declareShared(f);
        // The mirror case: with dir_ 1 only maxX is read, and minX keeps its 0 unused.
        f.add("maxX", &ScreenArrowScroll_Right_ver2::maxX);
    }
};

}  // namespace game
