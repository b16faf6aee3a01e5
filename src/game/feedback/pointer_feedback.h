// Showing the player what can be clicked: the hand cursor over anything that
// reacts (desktop), the hot-spot marks while Space is held, and the touch
// build's button that shows them for a few seconds.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "game/feedback/click_targets.h"

namespace game {

// The mouse pointer turns into a hand over a click area that reacts. Looks
// again only when the pointer moved or the scene changed; off in the touch
// build, which has no pointer to hover.
class PointerCursor : public eng::Component {
public:
    eng::Object* steamManager = nullptr;  // active in the desktop build

    static void declare(eng::Fields<PointerCursor>& f);
    void update() override;
    void onDisable() override;

private:
    feedback::TargetWatch watch_;
};

// Rings at every reacting click area of the view. Shown while the hot-spot
// key is held (it lets go of the marks the moment the player does, so none
// is ever left over the game), or for a few seconds after ShowFor().
class HotSpotDisplay : public eng::Component {
public:
    static constexpr int kKey = ' ';  // Space
    std::vector<eng::Object*> marks;  // the rings, hidden; one per target, the rest stay hidden
    float minSize = 120, maxSize = 320;  // ring diameter in world units
    float sizeFactor = 1.1f;             // of the smaller side of the click area

    static void declare(eng::Fields<HotSpotDisplay>& f);
    void update() override;
    void onDisable() override { Hide(); }

    void ShowFor(float seconds);  // real seconds: the marks also show while the game is paused
    bool shown() const { return shown_; }
    const std::vector<eng::Object*>& marked() const { return marked_; }

private:
    void Place();
    void Hide();
    feedback::TargetWatch watch_;
    double showUntil_ = -1;
    bool shown_ = false;
    std::vector<eng::Object*> marked_;
};

// The touch build's hot-spot button; the desktop build has the key instead.
class HotSpotButton : public eng::Component {
public:
    eng::Object* display = nullptr;       // the object with the HotSpotDisplay
    eng::Object* steamManager = nullptr;  // active in the desktop build: the button hides itself
    float showTime = 3;

    static void declare(eng::Fields<HotSpotButton>& f);
    void onEnable() override;
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
