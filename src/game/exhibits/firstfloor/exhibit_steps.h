// Small steps the first-floor and vending-machine exhibits share: the object
// list helpers of game/core/object_lists.h and the exhibits' own clips.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/object.h"
#include "game/core/object_lists.h"

namespace game::firstfloor {

// The hub stands in `view`.
bool atView(const std::string& view);

// A clip under the assets folder ("" loads nothing).
eng::AudioClip* loadClip(const std::string& path);
void playClip(eng::AudioClip* clip);

}  // namespace game::firstfloor
