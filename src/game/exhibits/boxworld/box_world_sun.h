// The box world's sun: clicking it brings nightfall, which ends the attempt —
// solved when the vine stands, otherwise the whole box world is put back.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class WorldInsideTheBoxManager;

class WorldInsideTheBoxSun : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    std::string nowPosition;
    float sunMoveTime = 2;
    float skyMoveTime = 1.5f;
    float skyBounceY = 40, skyBounceTime = 0.2f;
    float foxMoveTime = 1;
    std::vector<eng::Object*> boxs;      // the box in the storage room: unsolved, solved
    std::vector<eng::Object*> boxZooms;  // the box in its close-up: unsolved, solved

    static void declare(eng::Fields<WorldInsideTheBoxSun>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    // Moves o by (dx, dy) in an arc: fast sideways, slowly down at first.
    eng::Routine Sun_Move(eng::Object* o, float dx, float dy, float t);

private:
    eng::Routine Nightfall(bool solved);
};

}  // namespace game
