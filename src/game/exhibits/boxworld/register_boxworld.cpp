// Component types of the world inside the box and its actors.
#include "engine/registry.h"

namespace game {

void registerBoxWorldComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
