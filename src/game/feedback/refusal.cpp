/*
 * Holds at most one refusal at a time: ask() files it, accept() and answered() veto it, and
 * settle() returns it or 0 and clears the state for the next round.
 */
#include "game/feedback/refusal.h"

namespace game {

void Refusals::ask(int messageNumber, const std::string& held) {
    bool needsItem = messageNumber == refusal::kWrongItem;
    if (needsItem && held.empty()) return;
    if (pending_ != 0 && !needsItem_) return;  // a specific answer is already waiting
    if (pending_ != 0 && needsItem) return;
    pending_ = messageNumber;
    needsItem_ = needsItem;
    held_ = held;
}

int Refusals::settle(const std::string& heldNow) {
    int n = pending_;
    bool quiet = !accepted_ && !answered_ && (!needsItem_ || heldNow == held_);
    pending_ = 0;
    needsItem_ = accepted_ = answered_ = false;
    held_.clear();
    return quiet ? n : 0;
}

}  // namespace game
