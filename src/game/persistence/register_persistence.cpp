// Component types of save slot, options, start menu and options panel.
#include "engine/registry.h"

namespace game {

void registerPersistenceComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
