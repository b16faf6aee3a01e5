/*
 * Keeps one pointer driven by whatever controllers are open. Buttons and triggers become events at
 * once inside handle(), while the stick and the directional pad only record a direction there.
 * step() later turns that direction into distance, using the time since the push began. All open
 * controllers write the same direction and hold time, so they act as one.
 */
#include "engine/gamepad.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace eng {

namespace {

constexpr float kDeadZone = 0.18f;        // of the stick's travel: a resting stick drifts
constexpr int kTriggerOn = 12000;         // of 32767: a trigger counts as held past this
constexpr float kSlowestScreens = 0.25f;  // screen heights per second, just off centre
constexpr float kFastestScreens = 1.6f;   // ... pushed fully, once accelerated
constexpr double kRampSeconds = 0.6;      // from the start speed to the full speed

float stick(Sint16 v) {
    // The lowest Sint16, -32768, would come out just below -1 without the clamp.
    const float a = std::clamp(float(v) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(a) < kDeadZone) return 0;
    // Travel is measured from the edge of the dead zone, so motion starts at 0 instead of jumping
    // to 0.18; a raw half push of 0.5 gives 0.32 / 0.82, about 0.39.
    return (a - std::copysign(kDeadZone, a)) / (1 - kDeadZone);
}

}  // namespace

// The hold time raises only the top speed, and the square of the push picks a point between
// slowest and top. With a height of 720 and 0.3 s held, top is 0.925 screens: a full push gives
// 666 units per second, a half push about 302.
float Gamepad::speed(float amount, double held, float boundsHeight) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    const float ramp = float(std::clamp(held / kRampSeconds, 0.0, 1.0));
    const float top = kSlowestScreens + (kFastestScreens - kSlowestScreens) * ramp;
    // A gentle push moves finely; a full push moves fast.
    return boundsHeight * (kSlowestScreens + (top - kSlowestScreens) * amount * amount);
}

void Gamepad::open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    // SDL names a device by index when it is added but by instance id when it is removed, so the
    // id is what close() can match.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    for (const Pad& p : pads_)
        if (p.id == id) {
            // SDL counts opens of the same device; this gives back the extra one.
            SDL_GameControllerClose(c);
            return;
        }
    pads_.push_back({id, c});
    const char* name = SDL_GameControllerName(c);
    log::info(std::string("controller connected: ") + (name ? name : "unnamed"));
}

void Gamepad::close(SDL_JoystickID id) {
    for (auto it = pads_.begin(); it != pads_.end(); ++it)
        if (it->id == id) {
            SDL_GameControllerClose(it->controller);
            pads_.erase(it);
            log::info("controller disconnected");
            break;
        }
    // A removed controller sends no event to recentre its stick, so without this moving() would
    // stay true and the pointer would drift on.
    if (pads_.empty()) axisX_ = axisY_ = 0, padX_ = padY_ = 0;
}

bool Gamepad::handle(const SDL_Event& e, const std::function<void(const RawEvent&)>& emit) {
    auto key = [&](bool down, int code) { emit({down ? RawEvent::KeyDown : RawEvent::KeyUp, {}, code}); };
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: open(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: close(e.cdevice.which); return true;
        case SDL_CONTROLLERAXISMOTION:
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX: axisX_ = stick(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_LEFTY: axisY_ = stick(e.caxis.value); break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    // Axis events repeat as the trigger travels; only crossing the threshold emits
                    // a key. Values 11000, 13000, 20000 give one KeyDown, at 13000.
                    if ((e.caxis.value > kTriggerOn) != triggerHeld_) {
                        triggerHeld_ = !triggerHeld_;
                        key(triggerHeld_, key::Space);
                    }
                    break;
                default: break;
            }
            // Back at centre, the next push starts its ramp from the slow speed again.
            if (!moving()) held_ = 0;
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A: emit({down ? RawEvent::PointerDown : RawEvent::PointerUp, pointer_}); break;
                case SDL_CONTROLLER_BUTTON_B: key(down, key::Escape); break;
                case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: key(down, key::Left); break;
                case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: key(down, key::Right); break;
                case SDL_CONTROLLER_BUTTON_START: key(down, key::Menu); break;
                // A release clears only its own direction: with Left pressed, then Right, letting
                // go of Left keeps 1.
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT: padX_ = down ? -1 : (padX_ < 0 ? 0 : padX_); break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: padX_ = down ? 1 : (padX_ > 0 ? 0 : padX_); break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP: padY_ = down ? -1 : (padY_ < 0 ? 0 : padY_); break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN: padY_ = down ? 1 : (padY_ > 0 ? 0 : padY_); break;
                default: break;
            }
            if (!moving()) held_ = 0;
            return true;
        }
        default: return false;
    }
}

bool Gamepad::moving() const { return axisX_ != 0 || axisY_ != 0 || padX_ != 0 || padY_ != 0; }

bool Gamepad::step(double dt, const std::function<void(const RawEvent&)>& emit) {
    // Some direction is non-zero past this point, so the division by len below is sound.
    if (!moving() || dt <= 0) return false;
    // The directional pad overrides the stick on each axis separately.
    float dx = padX_ != 0 ? float(padX_) : axisX_, dy = padY_ != 0 ? float(padY_) : axisY_;
    const float amount = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
    // Uncapped, unlike amount: a pad diagonal has length 1.414, so each axis gets 0.707 of the
    // speed and diagonals are no faster.
    const float len = std::sqrt(dx * dx + dy * dy);
    held_ += dt;
    const float v = speed(amount, held_, bounds_.y) * float(dt);
    // The last reachable position is one unit inside the bounds, 1279 for a width of 1280; clamp
    // needs bounds of at least 1.
    Vec2 next{std::clamp(pointer_.x + dx / len * v, 0.0f, bounds_.x - 1), std::clamp(pointer_.y + dy / len * v, 0.0f, bounds_.y - 1)};
    // Pushing against an edge emits nothing, though held_ has already grown.
    if (next.x == pointer_.x && next.y == pointer_.y) return false;
    pointer_ = next;
    emit({RawEvent::PointerMove, pointer_});
    return true;
}

}  // namespace eng
