/*
 * Plays out one short event per trigger, each written as an Act coroutine. Most wait, move an
 * object through the GameManager's motion routines and then switch it off. A motion is followed
 * either by a wait of matching length or by waitFor on the routine itself, and the hiding comes
 * after it. WindowGhost alone also takes over the view, the music and the red overlay, and gives
 * the view back before its last rise.
 */
#include "game/exhibits/thirdfloor/visibility_triggers.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {
constexpr float kRedAlpha = 0.5f;
}

void WindowGhost::declare(eng::Fields<WindowGhost>& f) {
    f.add("delayTime1", &WindowGhost::delayTime1);
    f.add("downTargetY", &WindowGhost::downTargetY);
    f.add("downTargetMoveTime", &WindowGhost::downTargetMoveTime);
    f.add("downSfx", &WindowGhost::downSfx, eng::FieldTag::Clip);
    f.add("downSfxGapTime", &WindowGhost::downSfxGapTime);
    f.add("reboundY", &WindowGhost::reboundY);
    f.add("reboundTime", &WindowGhost::reboundTime);
    f.add("delayTime2", &WindowGhost::delayTime2);
    f.add("redFadeOutTime", &WindowGhost::redFadeOutTime);
    f.add("upMoveY", &WindowGhost::upMoveY);
    f.add("upMoveTime", &WindowGhost::upMoveTime);
    f.add("upMoveDelayTime", &WindowGhost::upMoveDelayTime);
}

void WindowGhost::awake() {
    // The override replaces the base version, so the base set-up runs only because it is called
    // here.
    VisibilityTrigger::awake();
    clip_ = firstfloor::loadClip(downSfx);
}

// Drops the ghost, lets it bounce once, then lifts it away in three steps. With the default times,
// sound and red start 0.2 s into the 0.6 s drop.
eng::Routine WindowGhost::Act() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    eng::Object* self = &object();
    gm->nowPosition = kGhostView;
    gm->ScreenArrowNone();
    co_await eng::wait(delayTime1);
    // The motion takes an offset, not a target: from y 800 to the default 223 it is given -577.
    startRoutine(gm->Move_SpeedUp(self, 0, downTargetY - self->localPosition().y, downTargetMoveTime));
    co_await eng::wait(downSfxGapTime);
    if (AudioManager::instance) AudioManager::instance->StopBGM();
    firstfloor::playClip(clip_);
    if (gm->redFade && gm->redFade->sprite()) {
        eng::Color c = gm->redFade->sprite()->color();
        // Alpha is cleared before the overlay is switched on, so that it does not appear for a
        // moment at its previous strength.
        gm->redFade->sprite()->setColor({c.r, c.g, c.b, 0});
        GameManager::ActiveOn(gm->redFade);
        // The fade gets what is left of the drop, 0.6 - 0.2 = 0.4 s by default, so the red is full
        // as the ghost lands. The other branch waits just as long to keep the timing.
        co_await eng::waitFor(
            startRoutine(gm->ObjectFadeIn_ControlAlpha(gm->redFade, kRedAlpha, downTargetMoveTime - downSfxGapTime)));
    } else {
        co_await eng::wait(downTargetMoveTime - downSfxGapTime);
    }
    co_await eng::waitFor(startRoutine(gm->Move_EaseOutCubic(self, 0, reboundY, reboundTime)));
    // Undoes the bounce in half its time: 20 up in 0.2 s, 20 down in 0.1 s, back at downTargetY.
    co_await eng::waitFor(startRoutine(gm->Move_SpeedUp(self, 0, -reboundY, reboundTime * 0.5f)));
    co_await eng::wait(delayTime2);
    // Not awaited, so the red fades while the ghost is already rising.
    if (gm->redFade) startRoutine(gm->ObjectFadeOut_ControlAlpha(gm->redFade, 0, redFadeOutTime, false));
    for (int step = 0; step < 3; ++step) {
        // Music and view return as the last third of the rise begins, not after it, so the player
        // need not wait for the ghost to vanish.
        if (step == 2) {
            if (AudioManager::instance) AudioManager::instance->BGMPlay(1);
            // The view is handed back only if nothing else took it meanwhile.
            if (gm->nowPosition == kGhostView) {
                gm->nowPosition.clear();
                gm->ScreenArrowMiddle();
            }
        }
        startRoutine(gm->Move_SmoothStep(self, 0, upMoveY / 3, upMoveTime));
        // The pause is left out after the last step. By default the rise takes 0.7 + 0.7 + 0.5 =
        // 1.9 s, in steps of 200.
        co_await eng::wait(step == 2 ? upMoveTime : upMoveTime + upMoveDelayTime);
    }
    GameManager::ActiveOff(self);
}

void WindowGhost_ver2::declare(eng::Fields<WindowGhost_ver2>& f) {
    f.add("delayTime1", &WindowGhost_ver2::delayTime1);
    f.add("upMoveY", &WindowGhost_ver2::upMoveY);
    f.add("upMoveTime", &WindowGhost_ver2::upMoveTime);
    f.add("upMoveDelayTime", &WindowGhost_ver2::upMoveDelayTime);
}

eng::Routine WindowGhost_ver2::Act() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    co_await eng::wait(delayTime1);
    for (int step = 0; step < 3; ++step) {
        startRoutine(gm->Move_SmoothStep(&object(), 0, upMoveY / 3, upMoveTime));
        // Unlike WindowGhost, the pause also follows the last step, so the object goes off 3 x 0.7
        // = 2.1 s after the rise begins by default.
        co_await eng::wait(upMoveTime + upMoveDelayTime);
    }
    GameManager::ActiveOff(&object());
}

void WindowRabbit::declare(eng::Fields<WindowRabbit>& f) {
    f.add("rabbit", &WindowRabbit::rabbit, eng::FieldTag::Switched);
    f.add("waitTime", &WindowRabbit::waitTime);
    f.add("moveX", &WindowRabbit::moveX);
    f.add("moveTime", &WindowRabbit::moveTime);
}

// Moves and hides the separate rabbit object, not the one that carries this trigger. Without a
// rabbit it ends at once.
eng::Routine WindowRabbit::Act() {
    GameManager* gm = GameManager::instance;
    if (!gm || !rabbit) co_return;
    co_await eng::wait(waitTime);
    co_await eng::waitFor(startRoutine(gm->Move_SmoothStep(rabbit, moveX, 0, moveTime)));
    GameManager::ActiveOff(rabbit);
}

void WindowRabbit2::declare(eng::Fields<WindowRabbit2>& f) {
    f.add("rabbit", &WindowRabbit2::rabbit, eng::FieldTag::Switched);
    f.add("waitTime", &WindowRabbit2::waitTime);
    f.add("moveY", &WindowRabbit2::moveY);
    f.add("moveTime", &WindowRabbit2::moveTime);
}

eng::Routine WindowRabbit2::Act() {
    GameManager* gm = GameManager::instance;
    if (!gm || !rabbit) co_return;
    co_await eng::wait(waitTime);
    // Waiting for the motion to finish keeps the rabbit from being hidden on the way.
    co_await eng::waitFor(startRoutine(gm->Move(rabbit, 0, moveY, moveTime)));
    GameManager::ActiveOff(rabbit);
}

void SpiderWebSpider::declare(eng::Fields<SpiderWebSpider>& f) {
    f.add("moveY", &SpiderWebSpider::moveY);
    f.add("moveTime", &SpiderWebSpider::moveTime);
}

// Starts without a delay and moves the trigger's own object, which is then hidden.
eng::Routine SpiderWebSpider::Act() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    co_await eng::waitFor(startRoutine(gm->Move(&object(), 0, moveY, moveTime)));
    GameManager::ActiveOff(&object());
}

void FishTapePatternRotorHint::declare(eng::Fields<FishTapePatternRotorHint>& f) {
    f.add("cctvGhost", &FishTapePatternRotorHint::cctvGhost, eng::FieldTag::Switched);
    f.add("cctvBlood", &FishTapePatternRotorHint::cctvBlood, eng::FieldTag::Switched);
    f.add("patternRotorGiveUpButton", &FishTapePatternRotorHint::patternRotorGiveUpButton, eng::FieldTag::Switched);
}

eng::Routine FishTapePatternRotorHint::Act() {
    GameManager::ActiveOn(patternRotorGiveUpButton);
    GameManager::ActiveOff(cctvGhost);
    GameManager::ActiveOn(cctvBlood);
    // There is nothing to wait for, but a co_return or co_await is what makes this body a
    // coroutine, as its return type needs.
    co_return;
}

}  // namespace game
