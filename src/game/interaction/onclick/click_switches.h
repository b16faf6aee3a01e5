// Click behaviours that switch objects, click areas and transparency.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// Shows its objects while pressed; hides them on release wherever the pointer is.
class OnClickObjectDownOnUpOff : public eng::Component {
public:
    std::vector<eng::Object*> onObjects;
    static void declare(eng::Fields<OnClickObjectDownOnUpOff>& f) { f.add("onObjects", &OnClickObjectDownOnUpOff::onObjects); }
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
};

// After the delay: objects on, off; click areas on, off; opaque, clear; sound.
class OnClickObjectOnOff : public eng::Component {
public:
    std::vector<eng::Object*> activeOnObjects, activeOffObjects;
    std::vector<eng::Object*> colliderOnObjects, colliderOffObjects;
    std::vector<eng::Object*> transparencyOnObjects, transparencyOffObjects;
    int sfxNumber = 0;
    float delayTime = 0;

    static void declare(eng::Fields<OnClickObjectOnOff>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Switch();
};

}  // namespace game
