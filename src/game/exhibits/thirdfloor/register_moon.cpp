// Component types of the third floor's moon exhibits: the egg cup, the crater
// puzzle, the rabbit mortar and its sheep, the moon painting and the sheep's mouth.
#include "engine/registry.h"
#include "game/exhibits/thirdfloor/crater_puzzle.h"
#include "game/exhibits/thirdfloor/egg_cup.h"
#include "game/exhibits/thirdfloor/moon_mortar.h"
#include "game/exhibits/thirdfloor/moon_rabbit_painting.h"
#include "game/exhibits/thirdfloor/sheep_mouth.h"

namespace game {

void registerThirdFloorMoonComponents(eng::ComponentRegistry& r) {
    r.add<EggCup>("EggCup");
    r.add<EggTree>("EggTree");
    r.add<CraterPuzzleObjects>("CraterPuzzleObjects");
    r.add<CraterPuzzleCrater>("CraterPuzzleCrater");
    r.add<MoonMortarRabbit>("MoonMortarRabbit");
    r.add<MoonMortarPowerPlug>("MoonMortarPowerPlug");
    r.add<MoonMortarSheep>("MoonMortarSheep");
    r.add<MoonRabbitPainting>("MoonRabbitPainting");
    r.add<TeethText>("TeethText");
    r.add<TeethShake>("TeethShake");
    r.add<UvulaText>("UvulaText");
    r.add<Uvula>("Uvula");
}

}  // namespace game
