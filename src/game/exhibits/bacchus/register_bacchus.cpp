// Component types of Bacchus and the loupe box sliding tiles.
#include "engine/registry.h"
#include "game/exhibits/bacchus/bacchus_inputs.h"
#include "game/exhibits/bacchus/bacchus_puzzle.h"
#include "game/exhibits/bacchus/loupe_box.h"

namespace game {

// Ties each class to a name string spelled like the class, so the registry can know the type by
// that name. The string is separate from the C++ identifier: renaming a class doesn't change the
// name it is registered under.
void registerBacchusLoupeComponents(eng::ComponentRegistry& r) {
    r.add<BacchusPuzzleManager>("BacchusPuzzleManager");
    r.add<BacchusFace>("BacchusFace");
    r.add<BacchusFlowerManager>("BacchusFlowerManager");
    r.add<BacchusFlower>("BacchusFlower");
    r.add<BacchusWineGlass>("BacchusWineGlass");
    r.add<BacchusBottle>("BacchusBottle");
    r.add<BacchusFruit>("BacchusFruit");
    r.add<BacchusNipple>("BacchusNipple");
    r.add<LoupeBoxPuzzleManager>("LoupeBoxPuzzleManager");
    r.add<LoupeBoxPuzzleSlidingTile>("LoupeBoxPuzzleSlidingTile");
}

}  // namespace game
