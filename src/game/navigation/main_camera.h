// The main camera's click ripple: a soft ring that grows and fades where
// the pointer went down, in real time so it plays while the game is paused.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace eng {
class Camera;
}

namespace game {

class MainCamera : public eng::Component {
public:
    bool onClickEffect = true;
    eng::Object* clickEffect = nullptr;  // the template copied for each ripple

    static void declare(eng::Fields<MainCamera>& f);
    void awake() override;
    void update() override;

private:
    eng::Routine Ripple(eng::Vec3 at);
    eng::Routine DestroyLater(eng::ObjRef copy, double realSeconds);
    eng::Camera* camera_ = nullptr;
};

}  // namespace game
