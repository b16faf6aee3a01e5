// A horizontal slider of the options panel: press or drag along its track
// to set a value between minValue and maxValue; the handle follows. The
// volume sliders pass each new value to the panel's AudioVolumeUI.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class OptionSlider : public eng::Component {
public:
    float value = 0;
    float minValue = -20, maxValue = 0;
    float trackWidth = 600;         // world units, centred on the object
    eng::Object* handle = nullptr;  // moved along local x
    eng::Object* listener = nullptr;  // the object with AudioVolumeUI
    std::string volume;             // "master", "bgm" or "sfx"

    static void declare(eng::Fields<OptionSlider>& f);
    void awake() override { placeHandle(); }
    void onPointerDown(const eng::PointerEvent& e) override { follow(e); }
    void onDrag(const eng::PointerEvent& e) override { follow(e); }

    // Sets the value (clamped); `notify` tells the listener as a player's move does.
    void setValue(float v, bool notify);

private:
    void follow(const eng::PointerEvent& e);
    void placeHandle();
};

// The value of a slider object; 0 without one.
float sliderValue(const eng::Object* slider);
void setSliderValue(eng::Object* slider, float v);

}  // namespace game
