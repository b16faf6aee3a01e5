// Bacchus: a secret combination of four things (flower, wine glass, fruit,
// bottle), each one of four variants. Clicking the face submits what the
// player has set; a wrong try ages the face and shows right / similar /
// wrong counts in a bubble, the seventh wrong try fails with a scare and a
// new combination, the right one shows the clear face and lowers the filter.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/routine.h"

namespace game {

// The combination and what the player has set. Everything here is run-time.
class BacchusPuzzleManager : public eng::Component {
public:
    int flowerAnswer = 0, wineGlassAnswer = 0, fruitAnswer = 0, bottleAnswer = 0;
    int flowerInput = 3, wineGlassInput = 3, fruitInput = 3, bottleInput = 3;

    static void declare(eng::Fields<BacchusPuzzleManager>&) {}
    void awake() override;

    // A new combination from the game's random source, drawn flower, glass, fruit, bottle.
    void ResetAnswer();
    std::array<int, 4> answers() const { return {flowerAnswer, wineGlassAnswer, fruitAnswer, bottleAnswer}; }
    std::array<int, 4> inputs() const { return {flowerInput, wineGlassInput, fruitInput, bottleInput}; }
};

struct BacchusCounts {
    int right = 0, similar = 0, wrong = 0;
};

// Right: the input is its own thing's answer. Similar: otherwise it is the
// answer of one of the other three things. Wrong: neither.
BacchusCounts bacchusCounts(const std::array<int, 4>& answers, const std::array<int, 4>& inputs);

// The face: submit, bubble, clear and fail.
class BacchusFace : public eng::Component {
public:
    eng::Object* puzzleManager = nullptr;  // holds the BacchusPuzzleManager
    std::string nowPosition;
    std::vector<eng::Object*> faces;  // ageing steps 0..6, one shown
    eng::Object* failFace = nullptr;
    eng::Object* clearFace = nullptr;  // shown: solved for good
    eng::Object* bubble = nullptr;
    std::vector<eng::Object*> bubbleSigns;
    std::vector<eng::Object*> RightNumberImages, SimilarNumberImages, WrongNumbersImages;  // digits 0..4
    int rightNumber = 0, similarNumber = 0, wrongNumber = 0;  // the last counts
    std::vector<eng::Object*> selectObjects;  // click areas off during the scare
    eng::Object* coffeeFilter = nullptr;
    float coffeeFilterMoveTime = 1.0f;
    int failSfxNumber = 0;
    float failDelayTime1 = 1.0f, screenBloodDelayTime = 0.4f, failDelayTime2 = 1.0f, bloodFadeOutTime = 1.5f;
    std::vector<eng::Object*> screenBloods;  // three, shown in order

    static void declare(eng::Fields<BacchusFace>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    bool ClearCheck() const;
    int ReturnOnFaceNumber() const;  // last shown face, -1 if none
    void ChangeFace(eng::Object* beforeFace, eng::Object* afterFace);
    void CompareCorrectAnswerInput();
    void OffAllNumberImage();
    void SelectObjectsColliderOff();
    void SelectObjectsColliderOn();

    eng::Routine OnBubble();
    eng::Routine Clear();
    eng::Routine PuzzleFail();
};

// The manager a Bacchus component names in its scene data.
BacchusPuzzleManager* bacchusManager(eng::Object* o);
// True when the exhibit is solved (the clear face is shown).
bool bacchusSolved(const eng::Object* clearFace);

}  // namespace game
