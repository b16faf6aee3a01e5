// The elevator between the third floor and the CCTV room of the fourth:
// the ride up starts when the security card is used on the card reader,
// the ride down when the player backs out of the CCTV room. Each ride is a
// timed sequence of doors, fades and sounds that a skip can cut short.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "game/navigation/fixed_jumps.h"

namespace game {

enum class ElevatorRoutineType { None = 0, GoTo4 = 1, GoTo3 = 2 };

class ElevatorManager : public eng::Component {
public:
    std::string nowPosition;  // the card-reader view
    std::string itemString;   // the security card
    eng::Object* skipButton = nullptr;
    float skipFadeTime = 1;
    std::vector<eng::Object*> cardReaderlights;  // red, green of one reader; red, green of the other
    int sfxNumber = 37;
    float delayTime1 = 1, delayTime2 = 1;
    std::vector<eng::Object*> elevatorDoors;  // left, right
    float elevatorDoorMoveX = 335, elevatorDoorMoveTime = 1.2f;
    float delayTime3 = 0.5f;
    eng::Object* cageDoor = nullptr;
    float cageDoorClosePosY = -4, cageDoorOpenPosY = 602, cageElevatorDoorMoveTime = 1.25f;
    float delayTime4 = 0.25f;
    float fadeInTime1 = 2.5f, sfxPlayDelayTime = 1, delayTime5 = 1.75f;
    eng::Object* character = nullptr;
    float fadeOutTime1 = 3, delayTime6 = 1, delayTime7 = 1, fadeInTime2 = 4, delayTime8 = 1, fadeOutTime2 = 3;

    eng::RoutineId playingRoutine = 0;
    ElevatorRoutineType currentRoutineType = ElevatorRoutineType::None;
    bool watchedGoTo4Full = false, watchedGoTo3Full = false;

    static void declare(eng::Fields<ElevatorManager>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    void Goto4Floor();
    void Goto3Floor();
    void SkipGoto4Floor();
    void SkipGoto3Floor();
    bool IsGoingTo4() const { return currentRoutineType == ElevatorRoutineType::GoTo4; }
    bool IsGoingTo3() const { return currentRoutineType == ElevatorRoutineType::GoTo3; }

    void SetDoorsOpen();
    void SetDoorsClose();
    void SetCardReaderLightRed();
    void SetCardReaderLightGreen();

    eng::Routine ElevatorDoorsOpen();
    eng::Routine ElevatorDoorsClose();
    eng::Routine CageDoorOpen();
    eng::Routine CageDoorClose();

private:
    eng::Routine Goto4FloorCoroutine();
    eng::Routine Goto3FloorCoroutine();
    eng::Routine SlideDoors(float dx);
    void skipTo(const jumps::Place& to);
    void setDoors(float leftX, float rightX, float cageY);
    eng::Object* door(int i) const;
};

// The skip button shown during a ride: the first click arms it, a later
// click while armed skips the ride.
class ElevatorSkipButton : public eng::Component {
public:
    eng::Object* manager = nullptr;
    eng::Object* shadow = nullptr;
    eng::LangText text1, text2;
    eng::LangText touchText1;  // the touch build's text1 (a tap, not a click); empty: text1

    static void declare(eng::Fields<ElevatorSkipButton>& f);
    void onEnable() override;
    void onPointerClick(const eng::PointerEvent&) override;
    void Skip();

private:
    eng::Routine Arm();
};

// A staircase in a main view: moves the camera to another floor behind a fade.
class StairTransition : public eng::Component {
public:
    float fadeInTime = 0.5f, fadeOutTime = 0.5f;
    int moveX = 0, moveY = 0;
    float sfxDelayTime1 = 1;
    int sfxNumber = 0;
    float sfxDelayTime2 = 0;

    static void declare(eng::Fields<StairTransition>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Walk();
};

}  // namespace game
