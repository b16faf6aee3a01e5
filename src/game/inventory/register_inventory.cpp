// Component types of the inventory bar and the item components.
#include "engine/registry.h"

namespace game {

void registerInventoryComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
