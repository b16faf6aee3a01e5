/*
 * Plays a scripted scene in a mirror when the right item is used on it. A click in the matching
 * view either starts PlayCinematic or prints a message. The scene is one long coroutine that
 * starts its blinks and most of its fades as parallel routines and keeps step with them by
 * computed waits, so BlinkEffect and EyeClosedTime must agree on how a blink is timed. FaceChange
 * and FaceReset take turns on the same two faces, and currentBlink records which overlay frame is
 * up.
 */
#include "game/exhibits/staffroom/washbasin_mirror.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/interaction/shared.h"

namespace game {

using eng::Object;

void WashbasinMirror::declare(eng::Fields<WashbasinMirror>& f) {
    f.add("nowPosition", &WashbasinMirror::nowPosition, eng::FieldTag::View);
    f.add("itemString", &WashbasinMirror::itemString, eng::FieldTag::Item);
    f.add("textNumber", &WashbasinMirror::textNumber, eng::FieldTag::Message);
    f.add("screenshotIcons", &WashbasinMirror::screenshotIcons);
    f.add("mirrors", &WashbasinMirror::mirrors);
    f.add("faces", &WashbasinMirror::faces);
    f.add("ghost", &WashbasinMirror::ghost);
    f.add("daffodil", &WashbasinMirror::daffodil);
    f.add("eggs", &WashbasinMirror::eggs);
    f.add("eggZooms", &WashbasinMirror::eggZooms);
    f.add("shadowExhibitEazyModeButton", &WashbasinMirror::shadowExhibitEazyModeButton);
    f.add("blinkEffect", &WashbasinMirror::blinkEffect);
    f.add("delayTime1", &WashbasinMirror::delayTime1);
    f.add("faceFadeTime", &WashbasinMirror::faceFadeTime);
    f.add("firstFaceDelyaTime", &WashbasinMirror::firstFaceDelyaTime);
    f.add("faceDelyaTime", &WashbasinMirror::faceDelyaTime);
    f.add("scaleTime1", &WashbasinMirror::scaleTime1);
    f.add("blinkTime1", &WashbasinMirror::blinkTime1);
    f.add("closedHold1", &WashbasinMirror::closedHold1);
    f.add("scaleTime2", &WashbasinMirror::scaleTime2);
    f.add("blinkTime2", &WashbasinMirror::blinkTime2);
    f.add("closedHold2", &WashbasinMirror::closedHold2);
    f.add("scaleTime3", &WashbasinMirror::scaleTime3);
    f.add("blinkTime3", &WashbasinMirror::blinkTime3);
    f.add("closedHold3", &WashbasinMirror::closedHold3);
    f.add("delayTime2", &WashbasinMirror::delayTime2);
    f.add("delayTime3", &WashbasinMirror::delayTime3);
    f.add("ghostFadeTime", &WashbasinMirror::ghostFadeTime);
    f.add("ghostSfxDelayTime", &WashbasinMirror::ghostSfxDelayTime);
    f.add("ghostSFx", &WashbasinMirror::ghostSFx);
    f.add("delayTime4", &WashbasinMirror::delayTime4);
    f.add("daffodilFadeTime", &WashbasinMirror::daffodilFadeTime);
    f.add("delayTime5", &WashbasinMirror::delayTime5);
    f.add("fadeInTime", &WashbasinMirror::fadeInTime);
    f.add("fadeDelayTime", &WashbasinMirror::fadeDelayTime);
    f.add("fadeOutTime", &WashbasinMirror::fadeOutTime);
}

void WashbasinMirror::awake() {
    if (!ghostSFx.empty()) ghostClip_ = eng::Audio::global().clip(ghostSFx, false);
}

void WashbasinMirror::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    Object* before = at(mirrors, 0);
    if (!before || !before->activeSelf()) return;  // broken: nothing more to see
    // An empty hand is ruled out first, because it would otherwise equal an empty itemString and
    // start the scene without an item.
    const std::string& held = gm->inventory.inventorySelectString;
    if (!held.empty() && held == itemString) startRoutine(PlayCinematic());
    else gm->TextPrint(gm->message(textNumber), 3);
}

float WashbasinMirror::EyeClosedTime(float s, float b, float h) const {
    size_t n = blinkEffect.size();
    float e = s + h / 2;
    // BlinkEffect shows frame 1 at s and the last frame n - 2 steps later. With n = 4, s = 1, b =
    // 0.6 and h = 0.4 a step is 0.1, the last frame appears at 1.2 and the result is 1.4, while
    // the eye stays closed until 1.7. With a single frame the division would be by zero.
    if (n > 1) e += b / (2.0f * float(n - 1)) * float(n - 2);
    return e;
}

void WashbasinMirror::SetBlinkFrame(int i) {
    if (i == currentBlink) return;
    if (currentBlink >= 0) GameManager::ActiveOff(at(blinkEffect, size_t(currentBlink)));
    if (i >= 0) GameManager::ActiveOn(at(blinkEffect, size_t(i)));
    currentBlink = i;
}

eng::Routine WashbasinMirror::BlinkEffect(float s, float b, float h) {
    GameManager* gm = GameManager::instance;
    Object* open = at(blinkEffect, 0);
    if (!gm || !open) co_return;
    int last = int(blinkEffect.size()) - 1;
    // ScaleChange adds to the scale: 1.7 - 0.7 brings the open eye to 1 here, and the call at the
    // end takes it back to 1.7.
    open->setLocalScale({1.7f, 1.7f, 1});
    open->setActive(true);
    // Set by hand because the frame was switched on directly; SetBlinkFrame(1) relies on it to
    // switch frame 0 off.
    currentBlink = 0;
    co_await eng::waitFor(startRoutine(gm->ScaleChange(open, -0.7f, -0.7f, s)));
    // Closing takes last steps and reopening last - 1, so four frames with b = 0.6 use five steps
    // of 0.1. A lone open frame has no steps and just scales down and up.
    float step = last > 0 ? b / (2.0f * float(last)) : 0;
    for (int i = 1; i <= last; ++i) {
        SetBlinkFrame(i);
        co_await eng::wait(step);
    }
    if (h > 0) co_await eng::wait(h);
    for (int i = last - 1; i >= 1; --i) {
        SetBlinkFrame(i);
        co_await eng::wait(step);
    }
    SetBlinkFrame(0);
    co_await eng::waitFor(startRoutine(gm->ScaleChange(open, 0.7f, 0.7f, s)));
    open->setActive(false);
    open->setLocalScale({1, 1, 1});
    currentBlink = -1;
}

void WashbasinMirror::FaceChange() {
    GameManager* gm = GameManager::instance;
    Object* other = at(faces, 1);
    // Made clear before it is switched on, so the face does not flash up at full strength ahead of
    // its fade.
    if (other && other->sprite()) other->sprite()->setColor({1, 1, 1, 0});
    GameManager::ActiveOn(other);
    startRoutine(gm->ObjectFadeIn(other, faceFadeTime));
    startRoutine(gm->ObjectFadeOut(at(faces, 0), faceFadeTime));
}

// Undoes FaceChange in one cut with no fade, which is why PlayCinematic calls it while the eye is
// closed.
void WashbasinMirror::FaceReset() {
    Object* reflection = at(faces, 0);
    if (reflection && reflection->sprite()) reflection->sprite()->setAlpha(1);
    GameManager::ActiveOff(at(faces, 1));
}

eng::Routine WashbasinMirror::PlayCinematic() {
    GameManager* gm = GameManager::instance;
    // 1. The item in; no photos while the scene plays.
    gm->useItem();
    gm->ScreenArrowNone();
    AudioManager::Play(5);
    interaction::collidersOff(screenshotIcons);
    GameManager::ActiveOn(at(mirrors, 1));
    // With mirrors[0] hidden, onPointerClick turns further clicks away, so the scene cannot be
    // started twice.
    GameManager::ActiveOff(at(mirrors, 0));
    co_await eng::wait(delayTime1);
    // 2-9. Three faces, each change hidden behind a closing eye.
    FaceChange();
    co_await eng::wait(faceFadeTime + firstFaceDelyaTime);
    float e1 = EyeClosedTime(scaleTime1, blinkTime1, closedHold1);
    startRoutine(BlinkEffect(scaleTime1, blinkTime1, closedHold1));
    co_await eng::wait(e1);
    FaceReset();
    // Waits out the rest of the blink, then delayTime2: with s = 1, b = 0.6, h = 0.4 and e1 = 1.4
    // the rest is 3 - 1.4 = 1.6.
    co_await eng::wait(2 * scaleTime1 + blinkTime1 + closedHold1 - e1 + delayTime2);
    FaceChange();
    co_await eng::wait(faceFadeTime + faceDelyaTime);
    float e2 = EyeClosedTime(scaleTime2, blinkTime2, closedHold2);
    startRoutine(BlinkEffect(scaleTime2, blinkTime2, closedHold2));
    co_await eng::wait(e2);
    FaceReset();
    co_await eng::wait(2 * scaleTime2 + blinkTime2 + closedHold2 - e2 + delayTime3);
    FaceChange();
    co_await eng::wait(faceFadeTime + faceDelyaTime);
    startRoutine(BlinkEffect(scaleTime3, blinkTime3, closedHold3));
    // No FaceReset follows this blink: behind the closed eye the first two faces go off and the
    // last one comes on to stay.
    co_await eng::wait(EyeClosedTime(scaleTime3, blinkTime3, closedHold3));
    // 10-13. The last face, the ghost and the daffodil.
    GameManager::ActiveOff(at(faces, 0));
    GameManager::ActiveOff(at(faces, 1));
    GameManager::ActiveOn(at(faces, 2));
    if (ghost && ghost->sprite()) ghost->sprite()->setAlpha(0);
    GameManager::ActiveOn(ghost);
    // The other half of the hold, so the ghost begins to show just as the eye is about to reopen.
    co_await eng::wait(closedHold3 / 2);
    startRoutine(gm->ObjectFadeIn_SmoothStep(ghost, ghostFadeTime));
    co_await eng::wait(ghostSfxDelayTime);
    if (ghostClip_ && AudioManager::instance) AudioManager::instance->SFXPlay(ghostClip_);
    // The time already spent before the sound is taken off, so the fade and its pause last
    // ghostFadeTime + delayTime4 in all: 2 and 1 with a sound delay of 0.5 give 0.5 + 2.5 = 3.
    co_await eng::wait(ghostFadeTime + delayTime4 - ghostSfxDelayTime);
    if (daffodil && daffodil->sprite()) daffodil->sprite()->setAlpha(0);
    GameManager::ActiveOn(daffodil);
    startRoutine(gm->ObjectFadeIn_SmoothStep(daffodil, daffodilFadeTime));
    co_await eng::wait(daffodilFadeTime + delayTime5);
    // 14-17. The white flash, behind which the mirror breaks.
    co_await eng::waitFor(startRoutine(gm->WhiteFadeIn(fadeInTime)));
    // The swaps come after the white fade has finished, so the change of mirror, eggs and zooms is
    // not seen happening.
    GameManager::ActiveOn(at(mirrors, 2));
    GameManager::ActiveOff(at(mirrors, 1));
    GameManager::ActiveOff(at(eggs, 0));
    GameManager::ActiveOn(at(eggs, 1));
    GameManager::ActiveOff(at(eggZooms, 0));
    GameManager::ActiveOn(at(eggZooms, 1));
    GameManager::ActiveOn(shadowExhibitEazyModeButton);
    AudioManager::Play(19);
    co_await eng::wait(fadeDelayTime);
    co_await eng::waitFor(startRoutine(gm->WhiteFadeOut(fadeOutTime)));
    // Pairs with the collidersOff at the start; an early exit added above would have to do this
    // and bring the arrow back too.
    interaction::collidersOn(screenshotIcons);
    gm->ScreenArrowBottom();
}

}  // namespace game
