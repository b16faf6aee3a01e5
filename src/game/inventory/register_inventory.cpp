// Component types of the inventory bar and the item components.
#include "engine/registry.h"
#include "game/inventory/inventory_components.h"
#include "game/inventory/item_components.h"

namespace game {

void registerInventoryComponents(eng::ComponentRegistry& r) {
    r.add<InventoryScript>("InventoryScript");
    r.add<InventoryMove>("InventoryMove");
    r.add<InventoryWindow>("InventoryWindow");
    r.add<GetItem>("GetItem");
    r.add<UseItem>("UseItem");
    r.add<RemoveItem>("RemoveItem");
    r.add<RetireItem>("RetireItem");
    r.add<ItemMove>("ItemMove");
}

}  // namespace game
