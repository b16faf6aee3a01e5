// The empty rose glass bottle on "1st Table 2": water makes a rose appear
// in it; anything else gets the bottle's own remark.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class RoseGlassBottle : public eng::Component {
public:
    static constexpr const char* kWater = "Water";
    static constexpr float kTextTime = 3;

    std::string nowPosition;
    eng::Object* rose = nullptr;
    eng::LangText falseText;  // one remark per language

    static void declare(eng::Fields<RoseGlassBottle>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
