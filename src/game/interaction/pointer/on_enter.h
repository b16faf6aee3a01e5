// Behaviours that follow the pointer over their object's click area.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// Shows image while the pointer is over the object.
class OnEnterActiveImage : public eng::Component {
public:
    eng::Object* image = nullptr;
    static void declare(eng::Fields<OnEnterActiveImage>& f) { f.add("image", &OnEnterActiveImage::image); }
    void onPointerEnter(const eng::PointerEvent&) override;
    void onPointerExit(const eng::PointerEvent&) override;
};

// Shows onObjects while the pointer is over the object.
class OnEnterObjectOnExitOnOff : public eng::Component {
public:
    std::vector<eng::Object*> onObjects;
    static void declare(eng::Fields<OnEnterObjectOnExitOnOff>& f) { f.add("onObjects", &OnEnterObjectOnExitOnOff::onObjects); }
    void onPointerEnter(const eng::PointerEvent&) override;
    void onPointerExit(const eng::PointerEvent&) override;
};

}  // namespace game
