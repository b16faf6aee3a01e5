// What the pointer can act on: the test behind the hand cursor and the
// hot-spot marks.
#pragma once
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"

namespace game::feedback {

// An object answers a click when it is active, its click area is enabled and
// one of its running components handles a press, release, click or drag. A
// bare click area (the fade overlay, a panel's backdrop) only swallows clicks.
bool reactsToClick(const eng::Object* o);

// The object a click at this screen point would reach, when it reacts; else null.
eng::Object* reactingTargetAt(const eng::Scene& scene, eng::Vec2 screenPx);

// The reacting click areas of the view the camera shows, each one the
// topmost somewhere on its area (so nothing that a blocker or a nearer area
// covers wholly), leaving out the interface that rides on the camera (the
// arrows, the inventory bar, the icons and panels).
std::vector<eng::Object*> viewTargets(const eng::Scene& scene);

// Where a target's click area lies: its centre and its size in world units.
void clickBox(const eng::Object& o, eng::Vec2& centre, eng::Vec2& size);

// Remembers what the pointer's target depended on, so that a per-frame
// caller looks again only when the pointer moved or the scene changed.
class TargetWatch {
public:
    bool changed(const eng::Scene& scene, eng::Vec2 pointer);
    void reset() { valid_ = false; }

private:
    bool valid_ = false;
    eng::Vec2 pointer_{};
    uint64_t render_ = 0, transforms_ = 0, clicks_ = 0;
};

}  // namespace game::feedback
