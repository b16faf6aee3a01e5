// The staff lounge's coffee dripper: a paper cup, a filter and ground coffee
// go in, then the hot water brews: the grounds sink, coffee pours into the
// cup for three seconds and a finished coffee takes the cup's place.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class CoffeeDripper : public eng::Component {
public:
    std::string nowPosition;
    // [0] paper cup, [1] coffee filter, [2] ground coffee, [3] the item that brews.
    std::vector<std::string> itemStrings = std::vector<std::string>(4);
    eng::Object* paperCup = nullptr;
    eng::Object* coffeeFilter = nullptr;
    eng::Object* groundCoffee = nullptr;
    eng::Object* coffee = nullptr;        // the finished cup
    eng::Object* coffeeLiquid = nullptr;  // the pour (carries CoffeeLiquid)

    static void declare(eng::Fields<CoffeeDripper>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    static constexpr const char* kBrewingView = "Make Coffee";  // no click answers to it

private:
    void OnItem(eng::Object* placed);
    eng::Routine MakeCoffee();
};

// The pour: two frames shown in turn for as long as the object is shown.
class CoffeeLiquid : public eng::Component {
public:
    std::vector<eng::Object*> liquids = std::vector<eng::Object*>(2);
    float time = 0.1f;  // seconds per frame

    static void declare(eng::Fields<CoffeeLiquid>& f);
    void start() override;

private:
    eng::Routine Pour();
};

}  // namespace game
