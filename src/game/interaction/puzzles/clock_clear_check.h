// A clock whose hands must be set to given angles; checked each time a hand is let go.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class ClockClearCheck : public eng::Component {
public:
    std::vector<eng::Object*> hands;
    std::vector<float> answerZ;  // degrees, compared with the 0..360 the hands report
    float gap = 0;
    float delayTime = 0;
    std::vector<eng::Object*> clearOnObjects, clearOffObjects;
    eng::Object* lockClear = nullptr;  // when set, must be shown for the check

    static void declare(eng::Fields<ClockClearCheck>& f);
    void onPointerUp(const eng::PointerEvent&) override;
    bool handsRight() const;

private:
    eng::Routine Check();
};

}  // namespace game
