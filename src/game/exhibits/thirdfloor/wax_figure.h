// The four wax figures of "3rd Exhibition Hall 2": each arm goes down,
// out, up, out and down again at a click. With the cord plugged in and all
// eight arms in the photograph's poses the monocle drops from the second
// figure's eye and swings on its chain.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// Arm poses: 0 down, 1 out on the way up, 2 up, 3 out on the way down.
enum WaxPose { kWaxDown = 0, kWaxOutRising = 1, kWaxUp = 2, kWaxOutFalling = 3 };

class WaxFigureManager : public eng::Component {
public:
    // The poses the photograph shows, figures 0 to 3 left to right: (left arm, right arm).
    // An arm out counts in either of its two states.
    static constexpr std::array<std::array<int, 2>, 4> kRequired{
        {{kWaxUp, kWaxDown}, {kWaxOutRising, kWaxOutRising}, {kWaxDown, kWaxUp}, {kWaxUp, kWaxOutRising}}};
    static constexpr const char* kView = "3rd Exhibition Hall 2";
    static constexpr const char* kClearView = "3rd Exhibition Hall 2 Clear";

    std::vector<int> waxFigureLeftArmNumbers, waxFigureRightArmNumbers;
    std::vector<eng::Object*> monocles = std::vector<eng::Object*>(2);  // [0] in the eye, [1] falling
    eng::Object* electricWire = nullptr;

    static void declare(eng::Fields<WaxFigureManager>& f);
    void awake() override;

    bool Posed();       // every arm as the photograph shows it
    bool ClearCheck();  // posed, with the cord in
    eng::Routine Clear();  // started on the arm that solved it

    void join(class WaxFigure* arm) { arms_.push_back(arm); }

private:
    std::vector<class WaxFigure*> arms_;
};

class WaxFigure : public eng::Component {
public:
    eng::Object* waxFigureManager = nullptr;  // carries WaxFigureManager
    std::string nowPosition;
    int waxFigureNumber = 0;
    bool leftArm = false, rightArm = false;
    std::vector<eng::Object*> arms = std::vector<eng::Object*>(3);  // [0] down, [1] out, [2] up
    eng::Object* monocleImage = nullptr;                              // shown: the arms answer

    static void declare(eng::Fields<WaxFigure>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

    // The remembered pose follows the arm's picture, which the save slot
    // keeps (a continued game starts with every pose remembered as down).
    void Sync();

private:
    WaxFigureManager* manager() const;
    int* pose();
    void ChangeArm();
};

// Hidden while its first "off" arm is shown: swaps the off arms for the on arms.
class WaxFigureArmsAutoSort : public eng::Component {
public:
    std::vector<eng::Object*> offArms, onArms;

    static void declare(eng::Fields<WaxFigureArmsAutoSort>& f);
    void onDisable() override;
};

// The fallen monocle: it drops a quarter turn and swings on its chain,
// each half swing smaller by `reboundRatio`, down to `minAmplitude`, for ever.
class WaxFigureMonocleRotate : public eng::Component {
public:
    float fallTime = 0.9f;
    bool resetToZeroOnEnable = true;
    float baseZ = 90, firstOvershootDeg = 60, reboundRatio = 0.75f, swingSpeed = 1.6f, minAmplitude = 4;

    static void declare(eng::Fields<WaxFigureMonocleRotate>& f);
    void awake() override;
    void start() override;
    // Off screen it holds still (nothing is drawn for it) and goes on where it was.
    void onBecameVisible() override { onScreen_ = true; }
    void onBecameInvisible() override { onScreen_ = false; }

    // The angle `tau` into the swing (tau grows by frame time × swingSpeed).
    float swingAngle(float tau) const;

private:
    eng::Routine Swing();
    void setZ(float z);
    bool onScreen_ = false;
};

}  // namespace game
