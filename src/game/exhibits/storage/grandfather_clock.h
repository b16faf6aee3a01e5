// The grandfather clock's chime tubes. Struck with the hammer, each tube plays
// its note and a note symbol floats up. The clock listens for two melodies in
// the last notes played: the first sets the pendulum swinging; the second,
// heard once the pendulum swings, the drawer is closed and the washbasin
// mirror is broken, opens the drawer.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class GrandFatherClockChimeTubeManager : public eng::Component {
public:
    std::vector<int> answer1, answer2;            // the two melodies as tube numbers
    std::vector<int> inputAnswer1, inputAnswer2;  // run-time windows of the last notes
    float noteMoveY = 0, noteTime = 0;
    std::vector<eng::Object*> pendulums;  // [0] still, [1] swinging
    std::vector<eng::Object*> doors;      // [0] the closed drawer, [1] the door that slides away
    std::vector<eng::Object*> zooms;      // [0] switched on, [1] switched off at the opening
    eng::Object* cheese = nullptr;
    eng::Object* brokenWashbasinMirror = nullptr;
    float doorMoveTime = 0;

    static void declare(eng::Fields<GrandFatherClockChimeTubeManager>& f);
    void awake() override;

    // A struck tube: feeds the melody the clock is listening for.
    void Strike(int tube);
    void InputAnswer1(int n);
    void InputAnswer2(int n);
    bool ClearCheck1() const;
    bool ClearCheck2() const;

private:
    eng::Routine Clear1();
    eng::Routine Clear2();
    eng::Routine ClearStart();
};

class GrandFatherClockChimeTube : public eng::Component {
public:
    eng::Object* chimeTubeManager = nullptr;
    std::string nowPosition;
    std::string itemString;  // the striking item
    int ChimeTubeNumber = 0;
    int sfxNumber = 0;
    eng::Object* note = nullptr;  // the floating note's template, a child of the tube

    static void declare(eng::Fields<GrandFatherClockChimeTube>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine MakeNote(eng::Object* templ, eng::Object* parent, float rise, float time);
};

}  // namespace game
