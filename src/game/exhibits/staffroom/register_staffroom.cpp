// Component types of the coffee dripper, washbasin mirror, washstand, skeleton and electric stove.
#include "engine/registry.h"
#include "game/exhibits/staffroom/coffee_dripper.h"
#include "game/exhibits/staffroom/electric_stove.h"
#include "game/exhibits/staffroom/skeleton.h"
#include "game/exhibits/staffroom/washbasin_mirror.h"
#include "game/exhibits/staffroom/washstand.h"

namespace game {

// Each string is the name its type is registered under, so a renamed class can keep its old
// string. SkeletonSlide is not listed, being the shared base of SkeletonHead and
// SkeletonChestPocket, which are registered themselves.
void registerStaffRoomExhibitComponents(eng::ComponentRegistry& r) {
    r.add<CoffeeDripper>("CoffeeDripper");
    r.add<CoffeeLiquid>("CoffeeLiquid");
    r.add<WashbasinMirror>("WashbasinMirror");
    r.add<WashstandFaucet>("WashstandFaucet");
    r.add<GoInArm>("GoInArm");
    r.add<SkeletonHead>("SkeletonHead");
    r.add<SkeletonChestPocket>("SkeletonChestPocket");
    r.add<AuthorizedPersonnelOnlyElectricWire>("AuthorizedPersonnelOnlyElectricWire");
    r.add<ElectricStove>("ElectricStove");
}

}  // namespace game
