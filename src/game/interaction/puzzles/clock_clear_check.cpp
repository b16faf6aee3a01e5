/*
 * Checks the clock after a release: onPointerUp starts Check, which waits, asks handsRight about
 * every hand and, if all fit, plays a sound and switches the clear objects.
 */
#include "game/interaction/puzzles/clock_clear_check.h"

#include "game/core/audio_manager.h"
#include "game/interaction/shared.h"

namespace game {

void ClockClearCheck::declare(eng::Fields<ClockClearCheck>& f) {
    f.add("hands", &ClockClearCheck::hands);
    f.add("answerZ", &ClockClearCheck::answerZ);
    f.add("gap", &ClockClearCheck::gap);
    f.add("delayTime", &ClockClearCheck::delayTime);
    f.add("clearOnObjects", &ClockClearCheck::clearOnObjects, eng::FieldTag::Switched);
    f.add("clearOffObjects", &ClockClearCheck::clearOffObjects, eng::FieldTag::Switched);
    f.add("lockClear", &ClockClearCheck::lockClear);
}

void ClockClearCheck::onPointerUp(const eng::PointerEvent&) {
    if (lockClear && !lockClear->activeSelf()) return;
    startRoutine(Check());
}

// No wrap-around: 359 is not near 0.
bool ClockClearCheck::handsRight() const {
    if (hands.empty()) return false;
    for (size_t i = 0; i < hands.size(); ++i) {
        // A missing hand or a hand without an answer counts as wrong, so answerZ must be at least
        // as long as hands.
        if (!hands[i] || i >= answerZ.size()) return false;
        float z = hands[i]->localEuler().z;
        // Both limits are included: an answer of 90 with a gap of 5 accepts 85 to 95.
        if (z < answerZ[i] - gap || z > answerZ[i] + gap) return false;
    }
    return true;
}

eng::Routine ClockClearCheck::Check() {
    co_await eng::wait(delayTime);
    // The angles are read after the wait, so a hand moved in the meantime is judged by its new
    // position.
    if (!handsRight()) co_return;
    AudioManager::Play(67);
    interaction::showAll(clearOnObjects);
    interaction::hideAll(clearOffObjects);
}

}  // namespace game
