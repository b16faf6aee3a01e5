// Inside the moon sheep's open mouth: every tooth types its letter into the
// message line and the uvula wipes it. The phrase typed whole, and nothing
// before it, opens the way: the view returns to the mortar, where the sheep
// rises out of the plain. Teeth and uvula wobble when clicked.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class TeethText : public eng::Component {
public:
    static constexpr const char* kPhrase = "A BLUE OWL SINGS";
    static constexpr const char* kMortarView = "Rabbit Mortar";

    std::string nowPosition;
    std::string addText;  // what this tooth types
    std::string text;     // the line after the last click
    eng::Object* clear = nullptr;  // shown once solved; then the teeth stop typing
    float delayTime1 = 0, delayTime2 = 0;
    std::vector<eng::Object*> sheeps = std::vector<eng::Object*>(2);  // [0] hidden by the solution, [1] rises
    float sheepMoveY = 0;
    float sheepMoveTime = 0;
    eng::Object* mortar = nullptr;   // the mortar's click area
    eng::Object* keyCard = nullptr;  // shown at the end

    static void declare(eng::Fields<TeethText>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Clear();
};

class TeethShake : public eng::Component {
public:
    bool nextTooth_UpTrue_DownFalse = true;
    std::string nowPosition;
    float moveZ = 0;  // set at set-up from the row

    static void declare(eng::Fields<TeethShake>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Shake();
};

class UvulaText : public eng::Component {
public:
    std::string nowPosition;
    eng::Object* clear = nullptr;

    static void declare(eng::Fields<UvulaText>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class Uvula : public eng::Component {
public:
    std::string nowPosition;
    std::vector<float> leftMoves = std::vector<float>(3);
    std::vector<float> rightMoves = std::vector<float>(2);
    std::vector<float> moveTimes = std::vector<float>(5);

    static void declare(eng::Fields<Uvula>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Swing();
};

}  // namespace game
