// The painting of the moon rabbit at the end of the third corridor: its sky
// has a round empty place; the Full moon fills it and the painting gives the
// Moonstone in return.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class MoonRabbitPainting : public eng::Component {
public:
    std::string nowPosition;
    std::string needItemString;        // the item the painting takes
    eng::LangText itemName;            // the item it gives: [0] its key, [i] its name in language i
    eng::Object* itemImage = nullptr;  // the given item's inventory picture
    std::vector<eng::Object*> onObjects, offObjects;

    static void declare(eng::Fields<MoonRabbitPainting>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
