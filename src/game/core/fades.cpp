// The hub's fades: one sprite or label, the full-screen overlays, and music.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

using eng::Color;
using eng::ObjRef;

namespace {

bool hasColour(Object* o, bool text) { return o && (text ? o->text() != nullptr : o->sprite() != nullptr); }

// Does not check its target: callers must have passed hasColour with the same text flag first.
void setColour(Object* o, bool text, Color c) {
    if (text) o->text()->setColor(c);
    else o->sprite()->setColor(c);
}

// Linear fade that paints the target white with a rising or falling alpha.
Routine linearWhiteFade(const eng::Time& clock, ObjRef ref, bool text, bool in, float lerpTime, bool colliderFlag) {
    // The raw pointer is good only until the next suspension, so it is fetched again from ref
    // after each wait.
    Object* o = ref.get();
    if (!hasColour(o, text)) co_return;
    setColour(o, text, {1, 1, 1, in ? 0.0f : 1.0f});
    float elapsed = 0;
    // Clicks are off while the fade runs and are switched on at its end, after a fade out too,
    // whatever their state was before.
    if (colliderFlag) o->setClickEnabled(false);
    for (;;) {
        // Tested before the step, so the final alpha stays up for one frame before clicks return
        // and the routine ends.
        if (elapsed >= lerpTime) {
            if (colliderFlag) o->setClickEnabled(true);
            co_return;
        }
        elapsed += clock.deltaTime;
        float a = elapsed / lerpTime;
        setColour(o, text, {1, 1, 1, in ? a : 1.0f - a});
        co_await eng::nextFrame();
        // The target was destroyed during the wait, so there is nothing left to paint.
        if (!(o = ref.get())) co_return;
    }
}

// Eased fade that keeps the sprite's own colour.
Routine smoothFade(const eng::Time& clock, ObjRef ref, bool in, float duration, bool colliderFlag) {
    Object* o = ref.get();
    if (!hasColour(o, false)) co_return;
    Color c = o->sprite()->color();
    // A fade in runs from 0 to full alpha whatever the sprite had, while a fade out starts at its
    // present alpha. The colour is read once, so a change made by others during the fade is
    // painted over.
    Color from{c.r, c.g, c.b, in ? 0.0f : c.a}, to{c.r, c.g, c.b, in ? 1.0f : 0.0f};
    float p = 0, elapsed = 0;
    if (colliderFlag) o->setClickEnabled(false);
    for (;;) {
        if (p >= 1) {
            if (colliderFlag) o->setClickEnabled(true);
            co_return;
        }
        elapsed += clock.deltaTime;
        // A duration of 0 or less jumps to the end colour in the first step and avoids dividing by
        // zero.
        p = duration > 0 ? elapsed / duration : 1.0f;
        // Smoothstep: slow at both ends, so p = 0.25 gives 0.1875 - 0.03125 = 0.156. The curve
        // falls again beyond p = 1, hence the fixed 1 for a last frame that overshoots.
        float s = p < 1 ? 3 * p * p - 2 * p * p * p : 1.0f;
        o->sprite()->setColor({from.r, from.g, from.b, from.a + (to.a - from.a) * s});
        co_await eng::nextFrame();
        if (!(o = ref.get())) co_return;
    }
}

}  // namespace

// These wrappers only pick the fade's direction and target kind. The forms without a bool pass
// false, which leaves the target's click state untouched.
Routine GameManager::ObjectFadeIn(Object* t, float lt) { return linearWhiteFade(time(), t, false, true, lt, false); }
Routine GameManager::ObjectFadeIn(Object* t, float lt, bool c) { return linearWhiteFade(time(), t, false, true, lt, c); }
Routine GameManager::ObjectFadeOut(Object* t, float lt) { return linearWhiteFade(time(), t, false, false, lt, false); }
Routine GameManager::ObjectFadeOut(Object* t, float lt, bool c) { return linearWhiteFade(time(), t, false, false, lt, c); }
Routine GameManager::TextFadeIn(Object* t, float lt) { return linearWhiteFade(time(), t, true, true, lt, false); }
Routine GameManager::TextFadeOut(Object* t, float lt) { return linearWhiteFade(time(), t, true, false, lt, false); }
Routine GameManager::ObjectFadeIn_SmoothStep(Object* t, float d) { return smoothFade(time(), t, true, d, false); }
Routine GameManager::ObjectFadeIn_SmoothStep(Object* t, float d, bool c) { return smoothFade(time(), t, true, d, c); }
Routine GameManager::ObjectFadeOut_SmoothStep(Object* t, float d) { return smoothFade(time(), t, false, d, false); }
Routine GameManager::ObjectFadeOut_SmoothStep(Object* t, float d, bool c) { return smoothFade(time(), t, false, d, c); }

Routine GameManager::ObjectFadeIn_ControlAlpha(Object* target, float targetAlpha, float lerpTime) {
    ObjRef ref(target);
    Object* o = ref.get();
    if (!hasColour(o, false)) co_return;
    // Touches alpha alone, so the sprite keeps its tint, unlike ObjectFadeIn, which paints it
    // white.
    o->sprite()->setAlpha(0);
    float elapsed = 0;
    while (elapsed < lerpTime) {
        // Capping elapsed at lerpTime keeps the last step from passing targetAlpha. With a
        // lerpTime of 0 or less the loop is skipped and the line after it sets the alpha at once.
        elapsed = std::min(elapsed + time().deltaTime, lerpTime);
        o->sprite()->setAlpha(targetAlpha * eng::clamp01(elapsed / lerpTime));
        co_await eng::nextFrame();
        if (!(o = ref.get())) co_return;
    }
    o->sprite()->setAlpha(targetAlpha);
}

Routine GameManager::ObjectFadeOut_ControlAlpha(Object* target, float factor, float lerpTime, bool activeOnOff) {
    ObjRef ref(target);
    Object* o = ref.get();
    if (!hasColour(o, false)) co_return;
    float a0 = eng::clamp01(o->sprite()->color().a);
    // factor scales the present alpha and is not a target itself: alpha 0.8 with factor 0.5 ends
    // at 0.4.
    float goal = eng::clamp01(a0 * eng::clamp01(factor));
    // The tolerance is relative, about 8e-7 for an alpha of 0.8. The tiny floor keeps it above
    // zero when both alphas are 0, so that the strict comparison below still sees them as equal.
    float tol = std::max(1e-6f * std::max(std::fabs(a0), std::fabs(goal)), 8 * std::numeric_limits<float>::denorm_min());
    if (lerpTime <= 0 || std::fabs(goal - a0) < tol) {
        o->sprite()->setAlpha(goal);
        co_return;
    }
    float elapsed = 0;
    while (elapsed < lerpTime) {
        elapsed = std::min(elapsed + time().deltaTime, lerpTime);
        o->sprite()->setAlpha(a0 + (goal - a0) * elapsed / lerpTime);
        co_await eng::nextFrame();
        if (!(o = ref.get())) co_return;
    }
    o->sprite()->setAlpha(goal);
    // Passing true keeps the object active after the fade; false switches it off.
    if (!activeOnOff) o->setActive(false);
}

// Full-screen overlays ------------------------------------------------------

Routine GameManager::ScreenFadeIn(Object* overlay, float t) {
    // This is a plain function, not a coroutine, so the set-up below takes effect at the call
    // itself. Without a usable overlay it returns an empty Routine.
    if (!overlay || !overlay->sprite()) return {};
    overlay->sprite()->setColor({1, 1, 1, 0});
    overlay->setActive(true);
    overlay->setClickEnabled(true);  // swallows every click while shown
    return linearWhiteFade(time(), overlay, false, true, t, false);
}

Routine GameManager::ScreenFadeOut(Object* overlay, float t, const char* offName) {
    if (!overlay || !overlay->sprite()) return {};
    overlay->sprite()->setColor({1, 1, 1, 1});
    overlay->setClickEnabled(true);
    ObjRef ref(overlay);
    // The overlay is switched off by this timer, not by the end of the fade routine. The timer
    // holds an ObjRef, so an overlay destroyed in the meantime is skipped, and each overlay passes
    // its own timer name.
    invoke(offName, t, [ref] { if (Object* o = ref.get()) o->setActive(false); });
    return linearWhiteFade(time(), overlay, false, false, t, false);
}

Routine GameManager::FadeIn(float t) { return ScreenFadeIn(fade, t); }
Routine GameManager::FadeOut(float t) { return ScreenFadeOut(fade, t, "FadeOutActiveOffFade"); }
Routine GameManager::WhiteFadeIn(float t) { return ScreenFadeIn(whiteFade, t); }
Routine GameManager::WhiteFadeOut(float t) { return ScreenFadeOut(whiteFade, t, "WhiteFadeOutActiveOffFade"); }
Routine GameManager::RedFadeIn(float t) { return ScreenFadeIn(redFade, t); }
Routine GameManager::RedFadeOut(float t) { return ScreenFadeOut(redFade, t, "RedFadeOutActiveOffFade"); }
void GameManager::FadeOutActiveOffFade() { ActiveOff(fade); }
void GameManager::WhiteFadeOutActiveOffFade() { ActiveOff(whiteFade); }
void GameManager::RedFadeOutActiveOffFade() { ActiveOff(redFade); }

// Music ------------------------------------------------------------------

float GameManager::musicLevelNow() const {
    float dB = 0;
    if (AudioManager::instance) dB = AudioManager::instance->mixerLevel("BGMVolume");
    return dB < 0 ? dB / 2 : dB;
}

Routine GameManager::MusicLevel(float from, float to, float duration) {
    float elapsed = 0, p = 0;
    // The body runs at least once, so even a duration of 0 writes the end level. Clamping p makes
    // the last write land on that level however long the frame was.
    do {
        elapsed += time().deltaTime;
        p = duration > 0 ? elapsed / duration : 1.0f;
        if (AudioManager::instance) AudioManager::instance->BGMSoundVolume(from + (to - from) * eng::clamp01(p));
        co_await eng::nextFrame();
    } while (p < 1);
}

Routine GameManager::BGMFadeOut(float t, float restorationTime) {
    // Must be read before the ramp starts, since it is the level to restore. A call made while the
    // music is already lowered would restore that lower level.
    float l0 = musicLevelNow();
    co_await eng::waitFor(startRoutine(MusicLevel(l0, -20, t)));
    co_await eng::wait(restorationTime);
    // The level jumps back in one step; BGMFadeInOut is the one that ramps back.
    if (AudioManager::instance) AudioManager::instance->BGMSoundVolume(l0);
}

Routine GameManager::BGMFadeIn(float t) {
    // Read first because the ramp's first write drops the music to near -20 before it climbs back
    // to this level.
    float l0 = musicLevelNow();
    co_await eng::waitFor(startRoutine(MusicLevel(-20, l0, t)));
}

Routine GameManager::BGMFadeInOut(float t, float waitTime, float restorationTime) {
    float l0 = musicLevelNow();
    co_await eng::waitFor(startRoutine(MusicLevel(l0, -20, t)));
    co_await eng::wait(waitTime);
    // A level of 0 thus goes 0 to -20 over t, rests for waitTime, then climbs back to 0 over
    // restorationTime.
    co_await eng::waitFor(startRoutine(MusicLevel(-20, l0, restorationTime)));
}

}  // namespace game
