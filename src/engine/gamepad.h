// A game controller as the player's hands: the left stick (or the
// directional pad) moves a visible pointer, with acceleration, and the
// buttons stand for the keys and clicks the game already answers to:
//   A               a click where the pointer is
//   B               Escape (closes what is open, else Back)
//   shoulders       the side arrows (Left, Right)
//   Start           Menu (opens the options)
//   a held trigger  Space (shows the clickable spots while held)
// Controllers may come and go while the game runs. The pad turns SDL's
// controller events into the raw events of engine/input.h; it knows nothing
// of the game.
#pragma once
#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"

namespace eng {

class Gamepad {
public:
    // Where the pointer starts and how far it may go, in the same units as
    // the window's pointer events; `emit` receives the raw events.
    void setBounds(Vec2 size) { bounds_ = size; }
    void setPointer(Vec2 p) { pointer_ = p; }  // the mouse moved: the pad's pointer follows it
    Vec2 pointer() const { return pointer_; }

    // One SDL event; true when it was a controller's (handled here).
    bool handle(const SDL_Event& e, const std::function<void(const RawEvent&)>& emit);
    // Moves the pointer for `dt` seconds of stick or pad; true when it moved
    // (a PointerMove was emitted).
    bool step(double dt, const std::function<void(const RawEvent&)>& emit);
    // Whether a stick or the pad is held off centre (the loop must keep stepping).
    bool moving() const;
    int connected() const { return int(pads_.size()); }

    // The pointer's speed in units per second for a stick pushed `amount` (0..1) for `held` seconds.
    static float speed(float amount, double held, float boundsHeight);

private:
    struct Pad {
        SDL_JoystickID id;
        SDL_GameController* controller;
    };
    std::vector<Pad> pads_;
    Vec2 bounds_{1280, 720};
    Vec2 pointer_{640, 360};
    float axisX_ = 0, axisY_ = 0;  // the left stick, -1..1
    int padX_ = 0, padY_ = 0;      // the directional pad, -1, 0, 1
    double held_ = 0;              // how long the pointer has been pushed
    bool triggerHeld_ = false;
    void open(int deviceIndex);
    void close(SDL_JoystickID id);
};

}  // namespace eng
