// Component types of the coffee dripper, washbasin mirror, washstand, skeleton and electric stove.
#include "engine/registry.h"

namespace game {

void registerStaffRoomExhibitComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
