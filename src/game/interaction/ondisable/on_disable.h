// Behaviours that act at once, each time their object is hidden.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// Shows onObjects, then hides offObjects.
class OnDisableActiveOnOff : public eng::Component {
public:
    std::vector<eng::Object*> onObjects, offObjects;
    static void declare(eng::Fields<OnDisableActiveOnOff>& f);
    void onDisable() override;
};

class OnDisableColliderOn : public eng::Component {
public:
    eng::Object* colliderObject = nullptr;
    static void declare(eng::Fields<OnDisableColliderOn>& f) { f.add("colliderObject", &OnDisableColliderOn::colliderObject); }
    void onDisable() override;
};

}  // namespace game
