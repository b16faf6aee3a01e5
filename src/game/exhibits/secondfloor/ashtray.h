// The glass ashtray on "2nd Table 2": the cigarette butt dropped into it makes
// a flame flare up and die down; once the butt lies in it, a click looks at it
// from above ("Ashtray"), where the heat has opened a burnt note.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class Ashtray : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;
    int emptyTextNumber = 0;  // printed on a click with nothing selected before the butt is in (0: none)
    eng::Object* cigaretteButt = nullptr;
    float cigaretteButtStartPos = 0, cigaretteButtTargetPos = 0;  // local y
    float cigaretteDelayTime = 0.3f, cigaretteMoveTime = 0.4f;
    eng::Object* fire = nullptr;
    eng::Vec2 fireStartPos{}, fireTargetPos{};
    eng::Vec2 fireStartScale{0.1f, 0.1f}, fireTargetScale{1, 1};
    float fireOnTime = 0.4f, fireDelayTime = 0.5f, fireOffTime = 0.6f;
    int fireSfxNumber = 0;
    std::string changeNowPosition;

    static void declare(eng::Fields<Ashtray>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    static constexpr float kCloseUpFade = 0.15f;

private:
    eng::Routine Light();
    eng::Routine CloseUp();
    void PlaceFire(eng::Vec2 pos, eng::Vec2 scale);
};

}  // namespace game
