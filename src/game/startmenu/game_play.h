// The title screen's Play button: a quick start to a chosen view (for
// testing a room), the continue of the saved game, or the new-game
// introduction — captions over black with a sound story, then the arrival
// in the storage room through the closing cage door and elevator doors,
// ending with the first save.
//
// The routines run on this component, so the button must stay active
// while they play: never list it in offObjects.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class GamePlay : public eng::Component {
public:
    // Quick start.
    bool fast = false;
    std::string fastNowPosition;  // "" is none (a main view of a floor) already: no set-up step needed
    float fastMovePosX = 0, fastMovePosY = 0;  // view cells from the title screen
    int fastArrow_Bottom1_Middle2_Top3_None4 = 0;  // any other code leaves the arrows

    // Switched whenever a game begins (all of onObjects first).
    std::vector<eng::Object*> onObjects, offObjects;

    // The eight captions, each given per language; where a language has
    // none, message textMessages[k] of the message tables is shown.
    std::vector<eng::LangText> texts = std::vector<eng::LangText>(8);
    std::vector<int> textMessages{40, 41, 42, 43, 44, 45, 46, 47};

    // Caption timing (seconds).
    float startDelayTime = 1.5f;
    float textFadeInTime = 1.5f, textDelayTime = 2.5f, textFadeOutTime = 1.5f;
    float text_TextDelayTime1 = 0.5f, text_TextDelayTime2 = 1.5f, textDelayTimePlus = 1.0f;
    // Sound story timing.
    float sfxDelayTime1 = 0.3f, sfxDelayTime2 = 0.4f, sfxDelayTime3 = 0.3f, sfxTimeControl = 0.5f;
    // Music timing.
    float bgmDelayTime1 = 1.0f, bgmDelayTime2 = 1.0f;

    // The small hint under the captions, its text for a mouse and for a touch screen.
    eng::Object* skipHint = nullptr;
    eng::LangText skipHintText, skipHintTouchText;

    std::vector<eng::Object*> cageDoors = std::vector<eng::Object*>(2);      // [0] drawn closed, [1] open (moved)
    std::vector<eng::Object*> elevatorDoors = std::vector<eng::Object*>(2);  // left and right leaves

    static constexpr float kDoorTravel = 335;
    static constexpr float kElevatorHalf = 167.5f;  // a closed leaf's distance from the middle
    static constexpr const char* kIntroView = "Start Production";
    // During the captions a click, a tap or Escape goes on to the next one; holding
    // the pointer down this long, or a second Escape this soon, goes on to the arrival.
    static constexpr double kHoldToSkip = 0.6, kSecondEscape = 0.5;
    static constexpr float kSkippedFadeIn = 0.3f;  // a caption reached by a click comes in quickly

    static void declare(eng::Fields<GamePlay>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    void update() override;  // the player's skips while the captions run

    // Caption k in the current language.
    std::string caption(int k) const;

    eng::Routine Fast();
    eng::Routine LoadGame();
    eng::Routine NewGame();

private:
    eng::Routine NewGameFromBlack();  // the new game once the screen is black
    eng::Routine NewGameText();
    eng::Routine NewGameSfx();
    eng::Routine WaitUnlessSkipped(double seconds);
    void gameObjectsSwitch();
    void listenForSkips(bool on);

    enum class Skip { None, Line, Whole };
    bool listening_ = false;
    Skip skip_ = Skip::None;
    double pressedAt_ = -1, escapeAt_ = -1e9;  // real time of a press and of the last Escape
    eng::RoutineId story_ = 0;                  // the sound story, while it plays
};

}  // namespace game
