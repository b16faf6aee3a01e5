// A mouse hole with a hand that reaches in: the hand takes the cheese (and
// the reward behind it), is given items, and is pulled back out.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class MouseHole : public eng::Component {
public:
    static constexpr float kReachX = -40.2f, kReachY = -80.8f;  // the hand inside the hole (local)

    std::string nowPosition;
    eng::Object* cheese = nullptr;
    eng::Object* reward = nullptr;
    eng::Object* hand = nullptr;
    eng::Vec2 reachPosition{kReachX, kReachY};  // where the hand goes in, in its parent's frame

    static void declare(eng::Fields<MouseHole>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Reach();
};

class MouseHoleHand : public eng::Component {
public:
    static constexpr float kOutX = 194, kOutY = 178;  // the hand pulled out (local)

    std::string nowPosition;
    eng::Object* mouseHole = nullptr;
    std::vector<std::string> itemStrings;  // the two items the hand takes
    std::vector<eng::Object*> item;         // shown when the matching item is given
    eng::Vec2 outPosition{kOutX, kOutY};    // where it is pulled back out to

    static void declare(eng::Fields<MouseHoleHand>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    // Withdrawn (the player left the close-up): held out again, it comes from outside the
    // hole, takes clicks, and the hole answers again.
    void onDisable() override;
};

}  // namespace game
