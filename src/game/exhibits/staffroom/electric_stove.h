// The staff-only room's electric stove: the power plug goes into its wire,
// a click on the plug switches it on (the stove lights and its close-up
// takes the working form), and water can be poured into the pot on it.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class AuthorizedPersonnelOnlyElectricWire : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;                 // the power plug
    int textNumber = 10;                    // printed while there is no plug
    std::vector<eng::Object*> electricWires = std::vector<eng::Object*>(2);  // [0] unplugged, [1] switched on
    eng::Object* powerPlug = nullptr;       // the plug in the socket
    std::vector<eng::Object*> electricStoveLights = std::vector<eng::Object*>(2);  // [0] unlit, [1] lit
    float electricStoveLightTime = 1;
    std::vector<eng::Object*> electricStoveZooms = std::vector<eng::Object*>(2);   // the stove's close-up, before / after

    static void declare(eng::Fields<AuthorizedPersonnelOnlyElectricWire>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    static constexpr const char* kRoomView = "Authorized Personnel Only";
    static constexpr int kRoomBackground = 7;  // the room's picture in the floor's background list

private:
    eng::Routine OnPowerPlug();
    eng::Routine ElectricStoveOperation();
};

class ElectricStove : public eng::Component {
public:
    static constexpr const char* kWater = "Water";

    std::string nowPosition;
    eng::Object* waterPar = nullptr;  // the pot: water goes in only while it is shown
    eng::Object* water = nullptr;     // the water in the pot
    eng::LangText text;               // printed when there is no pot

    static void declare(eng::Fields<ElectricStove>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
