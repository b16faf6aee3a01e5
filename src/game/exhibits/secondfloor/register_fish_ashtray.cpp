// Component types of the second floor's fish and ashtray.
#include "engine/registry.h"
#include "game/exhibits/secondfloor/ashtray.h"
#include "game/exhibits/secondfloor/fish_tape.h"

namespace game {

void registerFishAshtrayComponents(eng::ComponentRegistry& r) {
    r.add<FishTape>("FishTape");
    r.add<FishCoffee>("FishCoffee");
    r.add<FishTear>("FishTear");
    r.add<Ashtray>("Ashtray");
}

}  // namespace game
