// Component types of the vending machine, little prince box, pigeons, dress painting, bust and rose bottle.
#include "engine/registry.h"

namespace game {

void registerFirstFloorExhibitComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
