// A lock of digit wheels that each advance by one on a click: the next
// digit's object slides into the wheel's window.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class MatchPasswordClick : public eng::Component {
public:
    std::string nowPosition;
    std::vector<eng::Object*> numbers;  // digits 0..9 of this wheel; one is shown
    float moveY = -28.8f;
    float moveTime = 0.3f;
    std::vector<eng::Object*> answers;  // the right digit of every wheel
    std::vector<eng::Object*> buttons;  // every wheel of the lock
    float clearDelayTime = 0;
    eng::Object* ifOnClear = nullptr;  // must be shown too (unset: no such condition)
    // Kept for the scene: the view change after an opened wheel lock is left
    // to the exhibit's own components.
    float zoomTime = 0, fadeInTime = 0, zoomDelayTime = 0, fadeOutTime = 0;
    std::string changeNowPosition;

    static void declare(eng::Fields<MatchPasswordClick>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    // The digit shown: the highest index whose object is shown, 0 if none is.
    int shownDigit() const;

private:
    eng::Routine Open();
};

}  // namespace game
