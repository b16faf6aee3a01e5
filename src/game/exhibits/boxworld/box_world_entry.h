// The way into the box world: the right item used on the box's hole.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class MoveWorldInsideTheBox : public eng::Component {
public:
    std::string nowPosition;     // the hole's close-up
    std::string changePosition;  // the box world's view
    std::string itemString;      // the item that lets the player in

    static void declare(eng::Fields<MoveWorldInsideTheBox>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Enter();
};

}  // namespace game
