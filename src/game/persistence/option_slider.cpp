/*
 * Converts between a pointer position on a track, a value and a handle position. A press or drag
 * goes through follow to setValue, which clamps, moves the handle and notifies the listener;
 * setSliderValue takes the same path without notifying, so a value set from code reaches no volume
 * method.
 */
#include "game/persistence/option_slider.h"

#include <algorithm>
#include <cmath>

#include "game/persistence/options_panel.h"

namespace game {

void OptionSlider::declare(eng::Fields<OptionSlider>& f) {
    f.add("value", &OptionSlider::value);
    f.add("minValue", &OptionSlider::minValue);
    f.add("maxValue", &OptionSlider::maxValue);
    f.add("trackWidth", &OptionSlider::trackWidth);
    f.add("handle", &OptionSlider::handle);
    f.add("listener", &OptionSlider::listener);
    f.add("volume", &OptionSlider::volume);
}

void OptionSlider::setValue(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // The bounds are sorted first because clamp needs low before high; NaN or infinity falls to
    // the lower bound.
    value = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    placeHandle();
    if (!notify || !listener) return;
    if (auto* ui = listener->get<AudioVolumeUI>()) {
        if (volume == "master") ui->MasterVolume(value);
        else if (volume == "bgm") ui->BGMVolume(value);
        else if (volume == "sfx") ui->SFXVolume(value);
    }
}

void OptionSlider::follow(const eng::PointerEvent& e) {
    if (trackWidth <= 0 || maxValue == minValue) return;
    float x = object().worldToLocal(e.world).x;
    // Local x is 0 at the track's centre, hence the half: on a 600 wide track from -20 to 0, x 150
    // gives 0.75 and the value -5.
    float t = std::clamp(x / trackWidth + 0.5f, 0.0f, 1.0f);
    setValue(minValue + t * (maxValue - minValue), true);
}

void OptionSlider::placeHandle() {
    // Equal bounds would divide by zero below, so the handle stays where it is.
    if (!handle || maxValue == minValue) return;
    float t = (value - minValue) / (maxValue - minValue);
    eng::Vec3 p = handle->localPosition();
    handle->setLocalPosition({(t - 0.5f) * trackWidth, p.y, p.z});
}

float sliderValue(const eng::Object* slider) {
    const OptionSlider* s = slider ? slider->get<OptionSlider>() : nullptr;
    return s ? s->value : 0.0f;
}

void setSliderValue(eng::Object* slider, float v) {
    if (auto* s = slider ? slider->get<OptionSlider>() : nullptr) s->setValue(v, false);
}

}  // namespace game
