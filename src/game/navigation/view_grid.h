// The camera grid: every view is a 3840 x 2160 cell, and each floor is a
// row of four main views. Small helpers shared by the navigation pieces.
#pragma once
#include <string>
#include <vector>

#include "engine/object.h"
#include "game/core/object_lists.h"

namespace eng {
class Scene;
}

namespace game::nav {

constexpr float kCellWidth = 3840;
constexpr float kCellHeight = 2160;
constexpr int kSlots = 4;  // main views on a floor

inline float slotX(int slot) { return float(slot) * kCellWidth; }

// The main camera's scene object (null when the scene has no camera).
eng::Object* cameraObject(eng::Scene& scene);

// Entry i of a scene-set list; a missing entry is a scene-data fault that is
// logged (naming `what`) and answered with null, so the caller skips it.
eng::Object* entry(const std::vector<eng::Object*>& list, int i, const std::string& what);

// Switches an object off and at once on again: ends every routine on it.
void restart(eng::Object* o);

}  // namespace game::nav
