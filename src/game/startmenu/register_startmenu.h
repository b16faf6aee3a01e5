// Registration hook of the start menu's component types.
#pragma once

namespace eng {
class ComponentRegistry;
}

namespace game {

void registerStartMenuComponents(eng::ComponentRegistry& r);

}  // namespace game
