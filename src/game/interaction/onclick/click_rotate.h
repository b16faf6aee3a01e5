// Click behaviours that turn an object.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "game/interaction/shared.h"

namespace game {

class OnClickRotate : public eng::Component, public interaction::RotateSettings {
public:
    int sfxNumber = 0;
    static void declare(eng::Fields<OnClickRotate>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

// A key turned once: its click area stays off afterwards.
class OnClickRotate_Key : public eng::Component {
public:
    eng::Object* rotateObject = nullptr;
    float rotateX = 0, rotateY = 0, rotateZ = 0;
    float rotateTime = 0;
    int sfxNumber = 0;
    static void declare(eng::Fields<OnClickRotate_Key>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
