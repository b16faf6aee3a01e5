// The dress painting at the end of the first-floor corridor: it takes one
// item and hands over another, then colours in, its spider climbs away and
// its painted pigeon moves.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class DressPainting : public eng::Component {
public:
    static constexpr float kSpiderClimb = 380;

    std::string nowPosition;
    std::string needItemString;           // the item the painting takes
    eng::LangText itemName;               // the item it gives: [0] its key, [i] its name in language i
    eng::Object* itemImage = nullptr;     // the given item's inventory picture
    std::vector<eng::Object*> colorPaints;
    float delayTime1 = 0;
    std::vector<eng::Object*> spiders;    // [0] climbs, [1] goes with it, [2] shown at the end
    float spiderMoveTime = 0;
    std::vector<eng::Object*> pigeons;    // [0] hidden, [1] shown at the end

    static void declare(eng::Fields<DressPainting>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    // The trade; false when the inventory was full and nothing changed hands.
    bool GetItem();

private:
    eng::Routine Painting();
};

}  // namespace game
