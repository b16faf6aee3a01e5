// The tree's actors: the squirrel that hops round the trunk and carries the
// acorn, and the hanging acorn that drops to the ground or on the squirrel.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class WorldInsideTheBoxManager;

class WorldInsideTheBoxSquirrel : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    std::string nowPosition;
    float moveX = 200, moveTime = 1, jumpCount = 3, jumpY = 30;  // one crossing

    static void declare(eng::Fields<WorldInsideTheBoxSquirrel>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    void FlipSquirrelAcorn();
    eng::Routine MoveSide(float dx);   // MoveRight / MoveLeft
    eng::Routine MoveRight2();          // back to the right, picking up the acorn
};

class WorldInsideTheBoxAcorn : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    std::string nowPosition;
    float dropY1 = -300, dropY2 = -200;  // to the ground; onto the squirrel
    float dropTime = 0.5f;
    float bounceX1 = 40, bounceY1 = 60, bounceTime1 = 0.25f;
    float bounceX2 = 40, bounceY2 = -80, bounceTime2 = 0.25f;

    static void declare(eng::Fields<WorldInsideTheBoxAcorn>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    eng::Routine AcornSuccess();
    eng::Routine AcornFail();

private:
    void SquirrelDie();
};

}  // namespace game
