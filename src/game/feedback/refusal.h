// The short answer of last resort: a click with an item that does not fit,
// or on something locked, that no component answered with a message or a
// thought bubble of its own, gets one of a few generic lines. Components
// ask for it while they handle the click; the hub settles it once a frame,
// after every click of the frame has been delivered, so that an object whose
// other component took the item (or printed its own hint) stays quiet.
#pragma once
#include <string>

namespace game {

namespace refusal {
constexpr int kWrongItem = 680;               // "That doesn't fit here."
constexpr int kLocked = 681;                  // "It won't budge. It's locked."
constexpr int kKeypadWithoutEyepiece = 682;   // the storage keypad before its eyepiece is in
constexpr int kNotYet = 683;                  // the right item before what it needs is in place
constexpr float kSeconds = 3;
}  // namespace refusal

class Refusals {
public:
    // A component that got a click it cannot take. The wrong-item answer
    // needs an item in hand (a bare click on an exhibit does something else
    // or nothing); any other message stands on its own and outranks it.
    void ask(int messageNumber, const std::string& held);
    void accept() { accepted_ = true; }   // some component took the click
    void answered() { answered_ = true; } // a message or a bubble was given
    // Once a frame, after the clicks: the message to print now, or 0. An item
    // answer lapses when the hand changed in the meantime (the item was used).
    int settle(const std::string& heldNow);
    void forgetAnswers() { answered_ = false; }  // after the refusal itself was printed

private:
    int pending_ = 0;
    bool needsItem_ = false;
    std::string held_;
    bool accepted_ = false, answered_ = false;
};

}  // namespace game
