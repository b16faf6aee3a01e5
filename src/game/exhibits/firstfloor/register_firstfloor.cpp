// Component types of the vending machine, little prince box, pigeons, dress painting, bust and rose bottle.
#include "engine/registry.h"
#include "game/exhibits/firstfloor/bust.h"
#include "game/exhibits/firstfloor/dress_painting.h"
#include "game/exhibits/firstfloor/fly_pigeon.h"
#include "game/exhibits/firstfloor/little_prince_box.h"
#include "game/exhibits/firstfloor/rose_glass_bottle.h"
#include "game/exhibits/firstfloor/vending_machine.h"

namespace game {

// Adds thirteen component classes to the given registry, each under a string equal to its class
// name. FlyPigeon has no line of its own because it is abstract, with landed() left pure virtual;
// only its two subclasses can be created. A further concrete pigeon would need both its own
// landed() and its own line here.
void registerFirstFloorExhibitComponents(eng::ComponentRegistry& r) {
    r.add<VendingMachineManager>("VendingMachineManager");
    r.add<VendingMachineCoinSlot>("VendingMachineCoinSlot");
    r.add<VendingMachineCoinReturnButton>("VendingMachineCoinReturnButton");
    r.add<VendingMachineButton>("VendingMachineButton");
    r.add<VendingMachineTextButton>("VendingMachineTextButton");
    r.add<TheLittlePrinceBox>("TheLittlePrinceBox");
    r.add<TheLittlePrinceBoxSheep>("TheLittlePrinceBoxSheep");
    r.add<TheLittlePrinceBoxPigeon>("TheLittlePrinceBoxPigeon");
    r.add<FlyPigeon1>("FlyPigeon1");
    r.add<FlyPigeon2>("FlyPigeon2");
    r.add<DressPainting>("DressPainting");
    r.add<Bust>("Bust");
    r.add<RoseGlassBottle>("RoseGlassBottle");
}

}  // namespace game
