// Component types of the laboratory's whiteboard, flower pot, elixir station and capsule.
#include "engine/registry.h"
#include "game/exhibits/fourthfloor/capsule.h"
#include "game/exhibits/fourthfloor/elixir.h"
#include "game/exhibits/fourthfloor/flower_sort.h"
#include "game/exhibits/fourthfloor/whiteboard.h"

namespace game {

// Pairs each component class with its name in the registry passed in, and keeps no state itself.
// Managers are entered beside the pieces that use them, since whiteboard pieces such as the
// magnets and the screen's click areas find their manager with get<>() on a linked object. Class
// name and string are equal in each pair, but nothing ties them together when one is changed.
void registerLabExhibitComponents(eng::ComponentRegistry& r) {
    r.add<WhiteboardMagnetManager>("WhiteboardMagnetManager");
    r.add<WhiteboardMagnet>("WhiteboardMagnet");
    r.add<MagnetIfCleared>("MagnetIfCleared");
    r.add<RollDownScreenManager>("RollDownScreenManager");
    r.add<RollDownScreenUp>("RollDownScreenUp");
    r.add<RollDownScreenDown>("RollDownScreenDown");
    r.add<ElixirHintZoom>("ElixirHintZoom");
    r.add<ElixirHintZoomOut>("ElixirHintZoomOut");
    r.add<FlowerSortPuzzleManager>("FlowerSortPuzzleManager");
    r.add<FlowerSortPuzzleSlot>("FlowerSortPuzzleSlot");
    r.add<FlowerSortPuzzleStart>("FlowerSortPuzzleStart");
    r.add<ElixirCompoundingManager>("ElixirCompoundingManager");
    r.add<ElixirIngredient>("ElixirIngredient");
    r.add<Elixir>("Elixir");
    r.add<CapsuleEnding>("CapsuleEnding");
    r.add<CapsuleHuman>("CapsuleHuman");
    r.add<EyeLids>("EyeLids");
}

}  // namespace game
