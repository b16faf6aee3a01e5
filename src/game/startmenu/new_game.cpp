// The new-game introduction: captions over black while the lift is heard
// coming down, then the storage room fades in, the cage door and the
// elevator doors close behind the player, and the game saves.
#include "engine/scene.h"
#include "engine/text.h"
#include "engine/time.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/persistence/autosave.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/options_panel.h"
#include "game/startmenu/game_play.h"
#include "game/navigation/fixed_jumps.h"

namespace game {

namespace {

double sfxLength(int n) { return AudioManager::instance ? AudioManager::instance->sfxLength(n) : 0; }
void playMusic(int n) {
    if (AudioManager* a = AudioManager::instance) a->BGMPlay(n);
}

void setLocalX(eng::Object* o, float x) {
    if (!o) return;
    eng::Vec3 p = o->localPosition();
    o->setLocalPosition({x, p.y, p.z});
}

}  // namespace

eng::Routine GamePlay::NewGame() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    startRoutine(gm->FadeIn(2));
    startRoutine(gm->BGMFadeOut(2, 0.1f));
    co_await eng::wait(2);
    co_await eng::waitFor(startRoutine(NewGameFromBlack()));
}

eng::Routine GamePlay::NewGameFromBlack() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    if (AudioManager* a = AudioManager::instance) a->StopBGM();
    gm->CameraMove(jumps::kNewGameArrival.dx, jumps::kNewGameArrival.dy);
    co_await eng::wait(startDelayTime);

    co_await eng::waitFor(startRoutine(NewGameText()));
    co_await eng::wait(bgmDelayTime1);

    // The storage room, still under black: the lift stands open.
    gameObjectsSwitch();
    gm->ScreenArrowNone();
    gm->nowPosition = kIntroView;
    eng::Object* cageClosed = at(cageDoors, 0);
    eng::Object* cageOpen = at(cageDoors, 1);
    const eng::Vec3 closedPos = cageClosed ? cageClosed->localPosition() : eng::Vec3{};
    const eng::Vec3 openPos = cageOpen ? cageOpen->localPosition() : eng::Vec3{};
    GameManager::ActiveOff(cageClosed);
    GameManager::ActiveOn(cageOpen);
    setLocalX(at(elevatorDoors, 0), -kElevatorHalf - kDoorTravel);
    setLocalX(at(elevatorDoors, 1), kElevatorHalf + kDoorTravel);
    playMusic(1);
    co_await eng::wait(bgmDelayTime2);

    co_await eng::waitFor(startRoutine(gm->FadeOut(3)));

    // The cage door comes down...
    AudioManager::Play(27);
    co_await eng::waitFor(startRoutine(gm->Move_SmoothStep(cageOpen, 0, closedPos.y - openPos.y, 1.25f)));
    GameManager::ActiveOn(cageClosed);
    GameManager::ActiveOff(cageOpen);
    if (cageOpen) cageOpen->setLocalPosition(openPos);
    co_await eng::wait(1);

    // ...and the elevator closes.
    AudioManager::Play(36);
    startRoutine(gm->Move_SmoothStep(at(elevatorDoors, 0), kDoorTravel, 0, 1.2f));
    startRoutine(gm->Move_SmoothStep(at(elevatorDoors, 1), -kDoorTravel, 0, 1.2f));
    co_await eng::wait(1.45);

    gm->ScreenArrowMiddle();
    gm->nowPosition.clear();
    saveGame(false);  // silent unless it fails; from here on progress is kept
}

eng::Routine GamePlay::NewGameText() {
    GameManager* gm = GameManager::instance;
    eng::Object* label = gm ? gm->middleText : nullptr;
    if (!label || !label->text()) co_return;
    const float d2 = textFadeOutTime + text_TextDelayTime1;
    const float d3 = textFadeOutTime + text_TextDelayTime2;
    const float d4 = d3 + textDelayTimePlus;
    // Caption k fades in, stays, and its fade-out starts; then the pause after it.
    const float pauseAfter[7] = {d3, d2, d2, d3, d2, d2, d4};
    listenForSkips(true);
    bool skipped = false;
    for (int k = 0; k < 8 && skip_ != Skip::Whole; ++k) {
        if (k == 4) story_ = startRoutine(NewGameSfx());
        const float fadeIn = skip_ == Skip::Line ? kSkippedFadeIn : textFadeInTime;
        skip_ = Skip::None;
        label->text()->setText(eng::expandLineBreaks(caption(k)));
        eng::RoutineId fade = startRoutine(gm->TextFadeIn(label, fadeIn));
        co_await eng::waitFor(startRoutine(WaitUnlessSkipped(fadeIn + textDelayTime)));
        if (skip_ == Skip::None) {
            stopRoutine(fade);
            fade = startRoutine(gm->TextFadeOut(label, textFadeOutTime));
            co_await eng::waitFor(startRoutine(WaitUnlessSkipped(k < 7 ? pauseAfter[k] : textFadeOutTime)));
        }
        if (skip_ != Skip::None) {
            // Cut at once: the next caption (or the arrival) follows.
            stopRoutine(fade);
            label->text()->setColor({1, 1, 1, 0});
            skipped = true;
        }
    }
    listenForSkips(false);
    label->text()->setText("");
    if (skipped && scene().routines().alive(story_)) {
        // The lift is not heard arriving once the player has gone on to the arrival.
        stopRoutine(story_);
        if (AudioManager* a = AudioManager::instance) a->StopAllSFX();
    }
}

eng::Routine GamePlay::WaitUnlessSkipped(double seconds) {
    const double until = time().time + seconds;
    while (time().time < until - 1e-9 && skip_ == Skip::None) co_await eng::nextFrame();
}

void GamePlay::listenForSkips(bool on) {
    listening_ = on;
    skip_ = Skip::None;
    pressedAt_ = -1;
    escapeAt_ = -1e9;
    GameManager* gm = GameManager::instance;
    if (!skipHint || !gm) return;
    if (on && skipHint->text())
        skipHint->text()->setText((isDesktop(gm->steamManager) ? skipHintText : skipHintTouchText).at(gm->languageNumber));
    skipHint->setActive(on);
}

// A click or tap counts when it is let go; a press held long enough skips the
// rest at once, without waiting for the release.
void GamePlay::update() {
    if (!listening_ || skip_ == Skip::Whole) return;
    const eng::Input& in = scene().input();
    const double now = time().unscaledTime;
    if (in.pointerPressedThisFrame()) pressedAt_ = now;
    if (pressedAt_ >= 0 && in.pointerHeld() && now - pressedAt_ >= kHoldToSkip) {
        skip_ = Skip::Whole;
        pressedAt_ = -1;
    } else if (pressedAt_ >= 0 && in.pointerReleasedThisFrame()) {
        skip_ = Skip::Line;
        pressedAt_ = -1;
    }
    if (in.keyPressed(eng::key::Escape)) {
        skip_ = now - escapeAt_ <= kSecondEscape ? Skip::Whole : Skip::Line;
        escapeAt_ = now;
    }
}

// Heard in the dark: the lift rides down, its doors and the cage open, and
// footsteps walk out.
eng::Routine GamePlay::NewGameSfx() {
    co_await eng::wait(sfxTimeControl);
    AudioManager::Play(77);
    co_await eng::wait(sfxLength(77) + sfxDelayTime1);
    AudioManager::Play(36);
    co_await eng::wait(sfxDelayTime2 + 1.2);
    AudioManager::Play(27);
    co_await eng::wait(sfxDelayTime3 + 1.25);
    AudioManager::Play(85);
    co_await eng::wait(sfxLength(85) + 1.75);
}

}  // namespace game
