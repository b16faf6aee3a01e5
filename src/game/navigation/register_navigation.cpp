// Component types of views, camera moves, screen arrows, the Back table, elevator and stairs.
#include "engine/registry.h"

namespace game {

void registerNavigationComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
