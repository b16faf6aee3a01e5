// The rabbit and its mortar on the moon: the power plug tucked beside it
// slides out at the first click; then a coffee bean dropped in is pounded
// into ground coffee, which comes out onto a dish. Beside it the moon sheep
// rises after the sheep's mouth is solved and gives up the key card.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class MoonMortarRabbit : public eng::Component {
public:
    static constexpr float kBeanDropY = 255;  // local y the bean falls from

    std::string nowPosition;
    std::string itemString;  // the coffee bean
    std::vector<eng::Object*> powerPlugs = std::vector<eng::Object*>(2);  // [0] tucked in, [1] slid out
    std::vector<eng::Object*> coffees = std::vector<eng::Object*>(3);     // bean, grounds moving, grounds at rest
    float moveTime = 1;
    eng::Object* rabbitBody = nullptr;
    eng::Object* rabbitHead = nullptr;
    std::vector<eng::Object*> rabbitArms = std::vector<eng::Object*>(2);
    float bodyZ = -15, headZ = -15, armZ = -45;
    float downTime1 = 0.25f, downDelayTime1 = 0.75f, upTime1 = 0.75f, upDelayTime1 = 0.25f;
    int poundCount = 0;
    float downTime2 = 0, downDelayTime2 = 0, upTime2 = 0, upDelayTime2 = 0;
    float groundCoffeeDelayTime = 0;

    static void declare(eng::Fields<MoonMortarRabbit>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    void ColliderOffOn();

private:
    eng::Routine MovePowerPlugs();
    eng::Routine OnCoffeBean();
    eng::Routine Pound(float downTime, float downDelayTime, float upTime, float upDelayTime);
    eng::Routine PoundMortarOnce();
    eng::Routine MakeGroundCoffee();
    eng::Routine ColliderOffOnRoutine();
    void pose(float sign, float time);  // -1 down, +1 up
};

// The plug's own click area: it only keeps the mortar from taking the same click.
class MoonMortarPowerPlug : public eng::Component {
public:
    eng::Object* mortar = nullptr;  // carries the MoonMortarRabbit

    static void declare(eng::Fields<MoonMortarPowerPlug>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class MoonMortarSheep : public eng::Component {
public:
    static constexpr float kRiseFromY = 38;  // local y the sheep comes up from

    std::string nowPosition;
    std::vector<eng::Object*> sheeps = std::vector<eng::Object*>(2);    // [0] coming out, [1] out
    float sheepMoveTime = 0;
    std::vector<eng::Object*> keyCards = std::vector<eng::Object*>(3);  // edge in the wool, card out, marker
    float keyCardMoveTime = 0;

    static void declare(eng::Fields<MoonMortarSheep>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine ComeOutSheep();
    eng::Routine ComeOutKeyCard();
};

}  // namespace game
