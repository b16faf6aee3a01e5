/*
 * Turns the events queued since the last frame into state that stays put while the frame runs.
 * beginFrame replays the queue in arrival order and empties it; endFrame then drops the one-frame
 * edges, while held keys, the held pointer and its position carry over. Without endFrame, an old
 * press would still read as new in the next frame.
 */
#include "engine/input.h"

namespace eng {

int key::fromName(const std::string& n) {
    if (n == "Left") return Left;
    if (n == "Right") return Right;
    if (n == "Up") return Up;
    if (n == "Down") return Down;
    if (n == "Escape") return Escape;
    if (n == "A") return A;
    if (n == "S") return S;
    if (n == "D") return D;
    if (n == "F11") return F11;
    if (n == "Return") return Return;
    if (n == "Alt") return LeftAlt;
    if (n == "Space") return Space;
    if (n == "Menu") return Menu;
    return 0;
}

void Input::beginFrame() {
    pointerEvents_.clear();
    for (const RawEvent& e : queue_) {
        switch (e.kind) {
            case RawEvent::PointerMove:
                pointer_ = e.pos;
                pointerEvents_.push_back(e);
                break;
            case RawEvent::PointerDown:
                pointer_ = e.pos;
                held_ = true;
                pressed_ = true;
                pointerEvents_.push_back(e);
                break;
            case RawEvent::PointerUp:
                pointer_ = e.pos;
                held_ = false;
                released_ = true;
                pointerEvents_.push_back(e);
                break;
            case RawEvent::KeyDown:
                // A further down for a key already held, as key repeat sends, is not a new press,
                // so keysHeld_ is checked before the insert.
                if (!keysHeld_.count(e.keyCode)) keysDown_.insert(e.keyCode);
                keysHeld_.insert(e.keyCode);
                break;
            case RawEvent::KeyUp:
                keysHeld_.erase(e.keyCode);
                keysUp_.insert(e.keyCode);
                break;
        }
    }
    queue_.clear();
}

void Input::endFrame() {
    pressed_ = released_ = false;
    keysDown_.clear();
    keysUp_.clear();
}

}  // namespace eng
