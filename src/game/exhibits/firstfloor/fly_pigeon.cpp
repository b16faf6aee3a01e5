/*
 * Carries the flight of both pigeon classes in one coroutine and leaves to each class's landed()
 * what is shown at the end. The current view is replaced by kFlyingView for the whole flight and
 * emptied afterwards, before the middle arrows return.
 */
#include "game/core/audio_manager.h"
#include "game/exhibits/firstfloor/fly_pigeon.h"

#include "game/core/game_manager.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {
constexpr int kFlyAcrossSound = 42;
constexpr double kAfterLanding = 0.5;
}  // namespace

eng::Routine FlyPigeon::PigeonFly() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->nowPosition = kFlyingView;
    AudioManager::Play(kFlyAcrossSound);
    gm->ScreenArrowNone();
    eng::Vec2 at = object().localPosition().xy();
    // The move takes an offset, so the local start is subtracted: from (100, 50) to a target of
    // (400, 20) it gets 300 and -30.
    startRoutine(gm->Move(&object(), targetPos.x - at.x, targetPos.y - at.y, flyTime));
    co_await eng::wait(flyTime + kAfterLanding);
    gm->nowPosition.clear();
    gm->ScreenArrowMiddle();
    landed();
    // Its own object is hidden last, when whatever landed() shows is already up.
    GameManager::ActiveOff(&object());
}

void FlyPigeon1::declare(eng::Fields<FlyPigeon1>& f) {
    declareFlight(f);
    f.add("nextPigeon", &FlyPigeon1::nextPigeon, eng::FieldTag::Switched);
}

void FlyPigeon1::landed() { GameManager::ActiveOn(nextPigeon); }

void FlyPigeon2::declare(eng::Fields<FlyPigeon2>& f) {
    declareFlight(f);
    f.add("pigeonZoom", &FlyPigeon2::pigeonZoom, eng::FieldTag::Switched);
    f.add("pigeonCorpse", &FlyPigeon2::pigeonCorpse, eng::FieldTag::Switched);
    f.add("pigeonFeather", &FlyPigeon2::pigeonFeather, eng::FieldTag::Switched);
    f.add("cigaretteButt", &FlyPigeon2::cigaretteButt, eng::FieldTag::Switched);
}

void FlyPigeon2::landed() {
    GameManager::ActiveOn(pigeonZoom);
    GameManager::ActiveOn(pigeonCorpse);
    GameManager::ActiveOn(pigeonFeather);
    GameManager::ActiveOn(cigaretteButt);
}

}  // namespace game
