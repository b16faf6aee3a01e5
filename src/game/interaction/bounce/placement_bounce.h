// The short drop and bounce with which an object settles into place when it
// first appears. It always ends exactly where the scene put it.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// Rises by bounceY, falls back, rebounds a quarter of the height and falls again.
class PlacementBounce : public eng::Component {
public:
    bool colliderOff = false;
    eng::Object* bounceObject = nullptr;
    float bounceY = 0;
    float bounceTime = 0.3f;
    static void declare(eng::Fields<PlacementBounce>& f);
    void start() override;

private:
    eng::Routine Bounce();
};

// The same on its own object, with its own drop and rebound heights and times.
class PlacementBounceCustom : public eng::Component {
public:
    bool colliderOff = false;
    float bounceY1 = 0, bounceY2 = 0;
    float bounceTime1 = 0, bounceTime2 = 0;
    static void declare(eng::Fields<PlacementBounceCustom>& f);
    void start() override;

private:
    eng::Routine Bounce();
};

}  // namespace game
