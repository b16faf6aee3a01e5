// Pointer and keyboard state for one frame. The window (or the script
// driver) queues raw events; the scene folds them in at the start of a frame.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/math.h"

namespace eng {

// Keys the game listens to; values are SDL key codes so the window can pass them straight on.
namespace key {
constexpr int Left = 0x40000050, Right = 0x4000004F, Up = 0x40000052, Down = 0x40000051;
constexpr int Escape = 27, A = 'a', S = 's', D = 'd', F11 = 0x40000044, Return = 13, KeypadEnter = 0x40000058;
constexpr int LeftAlt = 0x400000E2, RightAlt = 0x400000E6;
constexpr int Space = ' ';
constexpr int Menu = 0x40000065;  // the keyboard's menu key (SDL's "Application"), and a controller's Start
int fromName(const std::string& name);  // "Left", "Escape", "A" ...; 0 if unknown
}  // namespace key

struct RawEvent {
    enum Kind : uint8_t { PointerMove, PointerDown, PointerUp, KeyDown, KeyUp } kind;
    Vec2 pos{};
    int keyCode = 0;
};

class Input {
public:
    void queue(const RawEvent& e) { queue_.push_back(e); }
    void beginFrame();  // consumes the queue
    void endFrame();

    Vec2 pointer() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    bool pointerPressedThisFrame() const { return pressed_; }
    bool pointerReleasedThisFrame() const { return released_; }
    bool keyPressed(int k) const { return keysDown_.count(k) > 0; }
    bool keyReleased(int k) const { return keysUp_.count(k) > 0; }
    bool keyHeld(int k) const { return keysHeld_.count(k) > 0; }

    // Pointer events in the order they happened this frame, for the dispatcher.
    const std::vector<RawEvent>& pointerEvents() const { return pointerEvents_; }

private:
    std::vector<RawEvent> queue_;
    std::vector<RawEvent> pointerEvents_;
    Vec2 pointer_{};
    bool held_ = false, pressed_ = false, released_ = false;
    std::set<int> keysDown_, keysUp_, keysHeld_;
};

}  // namespace eng
