// Component types of the doll cupboard, door lock, whizzer board and grandfather clock.
#include "engine/registry.h"

namespace game {

void registerStorageExhibitComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
