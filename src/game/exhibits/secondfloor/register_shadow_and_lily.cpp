// Component types of the second floor's shadow hall and glass lily.
#include "engine/registry.h"
#include "game/exhibits/secondfloor/flower_and_butterfly.h"
#include "game/exhibits/secondfloor/shadow_exhibit.h"

namespace game {

void registerShadowAndLilyComponents(eng::ComponentRegistry& r) {
    r.add<ElectricWire>("ElectricWire");
    r.add<ZoomShadowExhibit1>("ZoomShadowExhibit1");
    r.add<ShadowExhibitDrag>("ShadowExhibitDrag");
    r.add<ShadowExhibitEazyMode>("ShadowExhibitEazyMode");
    r.add<LightSizeUp>("LightSizeUp");
    r.add<FlowerAndButterfly>("FlowerAndButterfly");
}

}  // namespace game
