// Component types of Bacchus and the loupe box sliding tiles.
#include "engine/registry.h"

namespace game {

void registerBacchusLoupeComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
