// A locked door's handle: without the right key it only jiggles. Opening
// the door with the key is left to the door's own components.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class LockDoorHandle : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;  // the key that opens the door
    eng::Object* doorknob = nullptr;
    int sfxNumber = 0, textNumber = 0;
    float rotateZ = 0;  // degrees

    static void declare(eng::Fields<LockDoorHandle>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Jiggle();
};

}  // namespace game
