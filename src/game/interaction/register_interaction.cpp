// Component types of the reusable click, start, enable, pointer, motion, drag, bounce, lock and small-puzzle components.
#include "engine/registry.h"

namespace game {

void registerInteractionComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
