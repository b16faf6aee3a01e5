// The two eye-blink overlays: frames shown one after another, the first
// scaled in at the start and out at the end.
#include "game/core/game_manager.h"

namespace game {

// Bundles what the shared routines need to drive either overlay. The pointers aim at GameManager's
// own members, so a Blink copied into a coroutine still updates the real frame list and index.
struct GameManager::Blink {
    std::vector<Object*>* frames;
    int* current;
    float startScale;  // frame 0 starts this big and shrinks to 1
};

GameManager::Blink GameManager::eyes() { return {&blinkEffect, &currentBlink, 1.7f}; }
GameManager::Blink GameManager::screenEyes() { return {&screenBlinkEffect, &screenCurrentBlink, 1.9f}; }

// Hides the frame recorded in current, shows idx and records it. An idx outside the list, such as
// -1, just hides the current frame. Asking for the recorded index does nothing, even if that frame
// was switched by other means.
void GameManager::SetFrame(Blink& b, int idx) {
    auto& f = *b.frames;
    if (idx == *b.current) return;
    if (*b.current >= 0 && size_t(*b.current) < f.size()) ActiveOff(f[size_t(*b.current)]);
    if (idx >= 0 && size_t(idx) < f.size()) ActiveOn(f[size_t(idx)]);
    *b.current = idx;
}

Routine GameManager::BlinkFull(Blink b, float scaleTime, float blinkTime, float closedHold) {
    auto& f = *b.frames;
    if (f.empty() || !f[0]) co_return;
    int last = int(f.size()) - 1;
    // ScaleChange is relative: with a startScale of 1.7, shrink is 0.7, so -0.7 brings frame 0
    // from 1.7 to 1 and +0.7 takes it back out.
    float shrink = b.startScale - 1.0f;
    f[0]->setLocalScale({b.startScale, b.startScale, 1});
    f[0]->setActive(true);
    *b.current = 0;
    co_await eng::waitFor(startRoutine(ScaleChange(f[0], -shrink, -shrink, scaleTime)));
    // The closed frame is reached in last steps, so half of blinkTime goes to closing. Four frames
    // and a blinkTime of 0.6 give last = 3 and a step of 0.1 s.
    float step = last > 0 ? blinkTime / (2.0f * float(last)) : 0;
    for (int i = 1; i <= last; ++i) {
        SetFrame(b, i);
        co_await eng::wait(step);
    }
    if (closedHold > 0) co_await eng::wait(closedHold);
    for (int i = last - 1; i >= 0; --i) {
        SetFrame(b, i);
        // Frame 0 gets no wait because its scale-out follows at once.
        if (i > 0) co_await eng::wait(step);
    }
    co_await eng::waitFor(startRoutine(ScaleChange(f[0], shrink, shrink, scaleTime)));
    f[0]->setActive(false);
    f[0]->setLocalScale({1, 1, 1});
    *b.current = -1;
}

Routine GameManager::BlinkCloseHalf(Blink b, float scaleTime, float closeTime) {
    auto& f = *b.frames;
    if (f.empty() || !f[0]) co_return;
    int last = int(f.size()) - 1;
    float shrink = b.startScale - 1.0f;
    f[0]->setLocalScale({b.startScale, b.startScale, 1});
    f[0]->setActive(true);
    *b.current = 0;
    co_await eng::waitFor(startRoutine(ScaleChange(f[0], -shrink, -shrink, scaleTime)));
    // All of closeTime goes to closing here: four frames and 0.6 s give three waits of 0.2 s. The
    // index ends at -1 with the last frame still active, so SetFrame will not hide that frame by
    // itself.
    float step = last > 0 ? closeTime / float(last) : 0;
    for (int i = 1; i <= last; ++i) {
        SetFrame(b, i);
        co_await eng::wait(step);
    }
    *b.current = -1;  // the closed frame stays shown
}

Routine GameManager::BlinkOpenHalf(Blink b, float openTime, float scaleTime) {
    auto& f = *b.frames;
    if (f.empty() || !f[0]) co_return;
    int last = int(f.size()) - 1;
    float shrink = b.startScale - 1.0f;
    f[0]->setLocalScale({1, 1, 1});
    *b.current = last;
    // Recording last as the current frame just before this call is what makes SetFrame hide the
    // closed frame left by BlinkCloseHalf.
    SetFrame(b, last - 1);
    // Four frames wait after frames 2 and 1, so an openTime of 0.6 gives 0.3 s each. With two
    // frames there is no wait and openTime has no effect.
    float step = last - 1 > 0 ? openTime / float(last - 1) : 0;
    if (last - 1 > 0) co_await eng::wait(step);
    for (int i = last - 2; i >= 0; --i) {
        SetFrame(b, i);
        if (i > 0) co_await eng::wait(step);
    }
    co_await eng::waitFor(startRoutine(ScaleChange(f[0], shrink, shrink, scaleTime)));
    f[0]->setActive(false);
    f[0]->setLocalScale({1, 1, 1});
    *b.current = -1;
}

Routine GameManager::BlinkEffect(float s, float t, float h) { return BlinkFull(eyes(), s, t, h); }
Routine GameManager::BlinkCloseEffect(float s, float t) { return BlinkCloseHalf(eyes(), s, t); }
Routine GameManager::BlinkOpenEffect(float t, float s) { return BlinkOpenHalf(eyes(), t, s); }
Routine GameManager::ScreenBlinkEffect(float s, float t, float h) { return BlinkFull(screenEyes(), s, t, h); }
Routine GameManager::ScreenBlinkCloseEffect(float s, float t) { return BlinkCloseHalf(screenEyes(), s, t); }
Routine GameManager::ScreenBlinkOpenEffect(float t, float s) { return BlinkOpenHalf(screenEyes(), t, s); }

void GameManager::SetBlinkFrame(int idx) { Blink b = eyes(); SetFrame(b, idx); }
void GameManager::ScreenSetBlinkFrame(int idx) { Blink b = screenEyes(); SetFrame(b, idx); }
// Switches the last frame directly and leaves currentBlink alone, so SetFrame does not learn of
// it. BlinkOpen is the counterpart.
void GameManager::BlinkClose() { if (!blinkEffect.empty()) ActiveOn(blinkEffect.back()); }
void GameManager::BlinkOpen() { if (!blinkEffect.empty()) ActiveOff(blinkEffect.back()); }
void GameManager::ScreenBlinkClose() { if (!screenBlinkEffect.empty()) ActiveOn(screenBlinkEffect.back()); }
void GameManager::ScreenBlinkOpen() { if (!screenBlinkEffect.empty()) ActiveOff(screenBlinkEffect.back()); }

// Seconds until the last frame appears. With four frames, scaleTime 0.2 and blinkTime 0.6, that is
// 0.2 plus two steps of 0.1, or 0.4. A single frame counts as closed once it has scaled in.
float GameManager::BlinkEffectClosedTime(float scaleTime, float blinkTime) const {
    size_t n = blinkEffect.size();
    if (n <= 1) return scaleTime;
    return scaleTime + blinkTime / (2.0f * float(n - 1)) * float(n - 2);
}

float GameManager::BlinkEffectTotalTime(float scaleTime, float blinkTime, float closedHold) const {
    return 2 * scaleTime + blinkTime + closedHold;
}

}  // namespace game
