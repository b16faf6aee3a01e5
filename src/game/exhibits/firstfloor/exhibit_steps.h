// Small steps the first-floor and vending-machine exhibits share: reading
// object lists safely, testing what is shown, playing numbered effects and
// the exhibits' own clips.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"

namespace game::firstfloor {

inline eng::Object* at(const std::vector<eng::Object*>& v, size_t i) { return i < v.size() ? v[i] : nullptr; }
inline bool shown(const eng::Object* o) { return o && o->activeSelf(); }

// A clip under the assets folder ("" loads nothing).
eng::AudioClip* loadClip(const std::string& path);
void playClip(eng::AudioClip* clip);

}  // namespace game::firstfloor
