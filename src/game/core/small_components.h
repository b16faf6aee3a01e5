// Small components of the game core.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

// Keeps the picture at 16:9 on any screen: black bars above and below on a
// taller screen, left and right on a wider one.
class CameraResolution : public eng::Component {
public:
    void awake() override { apply(); }
    void update() override;  // follows window resizes
    void apply();
    // The viewport (fractions of the screen) for a screen of w x h.
    static void viewportFor(float w, float h, float& x, float& y, float& vw, float& vh);

private:
    float lastW_ = 0, lastH_ = 0;
};

// Plays a thought bubble when the object is clicked without the item it takes.
class ThoughtSpeechBubble : public eng::Component {
public:
    bool self = false;
    std::string itemString;
    int selfBubbleImageNumber = 0;
    std::vector<eng::Object*> Bubbles;
    static void declare(eng::Fields<ThoughtSpeechBubble>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

// Maintenance button: writes a log line, nothing else.
class ClearAchievementStatus : public eng::Component {
public:
    std::vector<std::string> achievements;
    static void declare(eng::Fields<ClearAchievementStatus>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
