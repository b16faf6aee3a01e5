// The little prince box on "1st Table 1": the box lets a sheep rise; the
// sheep's head is sewn shut until an item cuts the stitches; the freed sheep
// tips its head back and a pigeon rises; the pigeon chirps at the first
// click and flies off at the second, uncovering an egg.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"

namespace game {

class TheLittlePrinceBox : public eng::Component {
public:
    std::string nowPosition;
    eng::Object* sheep = nullptr;  // hidden until the box is opened
    float delayTime = 0;
    float sheepMoveY = 0, sheepMoveTime = 0;

    static void declare(eng::Fields<TheLittlePrinceBox>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine SheepComeUp();
};

class TheLittlePrinceBoxSheep : public eng::Component {
public:
    static constexpr int kSewnShutMessage = 4;

    std::string nowPosition;
    eng::Object* stitchMarks = nullptr;
    std::string itemString;            // the item that cuts the stitches (it stays)
    std::vector<eng::Object*> heads;   // [0] upright, [1] tipped back
    float headRotateTime = 0, delayTime = 0;
    eng::Object* pigeon = nullptr;     // hidden until the head tips back
    float pigeonMoveY = 0, pigeonMoveTime = 0;

    static void declare(eng::Fields<TheLittlePrinceBoxSheep>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine CutStitchMarks();
    eng::Routine PigeonComeUp();
};

class TheLittlePrinceBoxPigeon : public eng::Component {
public:
    std::string nowPosition;
    std::vector<eng::Object*> pigeons;  // [0] resting, [1] chirping, [2] flying, [3] landed
    eng::Vec2 targetPos{};              // where the flying pigeon lands (local)
    float flyTime = 0;
    eng::Object* egg = nullptr;
    bool chirping = false;              // once it has chirped; not saved

    static void declare(eng::Fields<TheLittlePrinceBoxPigeon>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Chirping();
    eng::Routine Fly();
};

}  // namespace game
