// View names that sequences set in code rather than through a scene field:
// the elevator ride's ends and the transient names a sequence holds while it
// runs, so that no view-bound click answers. A sequence that sets a new name
// in code adds it here; the scene check counts these as views of the world.
#pragma once
#include <string>
#include <vector>

namespace game {

const std::vector<std::string>& sequenceViews();
// A name a sequence holds only while it runs (not a place the player stands).
bool isTransientView(const std::string& name);

}  // namespace game
