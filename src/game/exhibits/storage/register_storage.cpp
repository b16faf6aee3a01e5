// Component types of the doll cupboard, door lock, whizzer board and grandfather clock.
#include "engine/registry.h"
#include "game/exhibits/storage/doll_cupboard.h"
#include "game/exhibits/storage/door_lock.h"
#include "game/exhibits/storage/grandfather_clock.h"
#include "game/exhibits/storage/whizzer_board.h"

namespace game {

// Each type is registered under a string equal to its class name. The string is separate from the
// C++ name, so renaming a class leaves its key as it was. Managers and the parts that feed them
// need an entry each.
void registerStorageExhibitComponents(eng::ComponentRegistry& r) {
    r.add<DollCupboardPasswordManager>("DollCupboardPasswordManager");
    r.add<DollCupboardMatchPassword>("DollCupboardMatchPassword");
    r.add<DoorLockButtonManager>("DoorLockButtonManager");
    r.add<DoorLockButton>("DoorLockButton");
    r.add<ActivePlanchette>("ActivePlanchette");
    r.add<WhizzerBoard>("WhizzerBoard");
    r.add<GrandFatherClockChimeTubeManager>("GrandFatherClockChimeTubeManager");
    r.add<GrandFatherClockChimeTube>("GrandFatherClockChimeTube");
}

}  // namespace game
