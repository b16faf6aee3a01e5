// The maintenance door's lock: six spokes, each at one of six positions, and
// four buttons that turn fixed groups of them one sixth of a turn clockwise.
// Turns ordered while a spoke still moves join its movement; the lock opens
// when every spoke shows its goal and has stopped: the camera steps back to
// the door, the door slides up, and the camera returns to the CCTV room.
// A give-up button (shown once the fish plaque's pattern has been seen) turns
// the spokes to the goal after a confirming second click.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class PatternRotorManager : public eng::Component {
public:
    static constexpr int kSpokes = 6;
    static constexpr float kStepAngle = -60;  // one position, clockwise

    std::vector<eng::Object*> spokes = std::vector<eng::Object*>(kSpokes);
    std::vector<int> state = std::vector<int>(kSpokes, 0);
    float rotateTime = 1;
    std::vector<int> goal;
    std::vector<eng::Object*> patternRotors = std::vector<eng::Object*>(2);  // [0] the lock, [1] opened
    std::vector<eng::Object*> doors = std::vector<eng::Object*>(3);  // [0] sliding door, [1] closed, [2] open
    float doorMoveTime = 1.5f;
    int doorSfxNumber = 0;
    eng::Object* ifOnClear = nullptr;   // the lock opens only while this is shown
    eng::Object* giveUpButton = nullptr;
    bool isGiveUpClear = false;

    static void declare(eng::Fields<PatternRotorManager>& f);
    void start() override;

    static const std::vector<int>& group(int buttonId);  // the spokes a button turns (none for others)
    void Press(int buttonId);
    void GiveUp();
    bool CheckClear() const;
    bool moving() const;      // some spoke still turns
    bool opening() const { return clearCo_ != 0; }

private:
    void StartOrExtendRotate(int i, float angle, float time);
    void Solved();
    void UpdateRotationWatch(bool cleared);
    void StartClearOnce();
    double lastEnd() const;
    eng::Routine RotateAndSnap(int i, float angle, float duration);
    eng::Routine Watch();
    eng::Routine Clear();

    std::array<eng::RoutineId, kSpokes> rotCo_{};
    std::array<double, kSpokes> endTime_{};
    std::array<float, kSpokes> lastDuration_{}, lastAngle_{};
    eng::RoutineId rotationWatchCo_ = 0, clearCo_ = 0;
    bool opened_ = false;  // the opening has run: it runs once
};

class PatternRotorButton : public eng::Component {
public:
    static constexpr int kSound = 17;
    std::string nowPosition;
    eng::Object* manager = nullptr;
    int buttonId = 1;
    eng::Object* shadow = nullptr;  // the pressed look

    static void declare(eng::Fields<PatternRotorButton>& f);
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    PatternRotorManager* live() const;  // the manager, while this button answers
};

class PatternRotorGiveUp : public eng::Component {
public:
    eng::Object* manager = nullptr;
    int armText = 6, doneText = 7;  // printed on arming and on giving up
    eng::Object* shadow = nullptr;  // shown while armed

    static void declare(eng::Fields<PatternRotorGiveUp>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Arm();
};

}  // namespace game
