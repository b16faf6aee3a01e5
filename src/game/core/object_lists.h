// Reading the object lists of scene data: a list may be shorter than a
// component expects, and an entry may be missing.
#pragma once
#include <cstddef>
#include <vector>

#include "engine/object.h"

namespace game {

// Entry i of the list, or null when there is none.
inline eng::Object* at(const std::vector<eng::Object*>& list, long long i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : nullptr;
}

// Shown by its own flag (a missing object is not).
inline bool shown(const eng::Object* o) { return o && o->activeSelf(); }

}  // namespace game
